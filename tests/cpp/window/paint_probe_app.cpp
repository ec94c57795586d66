// The first-paint benchmark's probe: the program as shipped (backend road, start-up, the
// interface's own store) plus a page probe that tells, through the page title, when the page
// reached each stage of its first paint. The window's events go to stderr
// ("event: title probe origin=... dcl=..."), as in the facilities program.
#include <iostream>
#include <mutex>

#include "app.hpp"
#include "launcher/launcher.hpp"
#include "platform/platform.hpp"

namespace {

// Times are milliseconds after the navigation started (performance.now()), except `origin`,
// which is that start in milliseconds since the epoch.
constexpr const char* kProbe = R"JS((() => {
  if (window.top !== window || window.__velloranProbe) return;
  window.__velloranProbe = true;
  const at = {};
  const mark = (name) => { if (!(name in at)) at[name] = performance.now(); };
  document.addEventListener('DOMContentLoaded', () => mark('dcl'));
  const report = () => {
    const nav = performance.getEntriesByType('navigation')[0];
    if (nav) { at.response = nav.responseEnd; }
    for (const p of performance.getEntriesByType('paint')) at[p.name === 'first-contentful-paint' ? 'fcp' : p.name] = p.startTime;
    const fields = Object.entries(at).map(([k, v]) => `${k}=${Number(v).toFixed(1)}`);
    document.title = `probe origin=${performance.timeOrigin.toFixed(1)} ${fields.join(' ')}`;
  };
  const watch = new MutationObserver(() => {
    const root = document.getElementById('root');
    if (root && root.firstElementChild) mark('render');
    if (!document.querySelector('input[autocomplete="username"]')) return;
    watch.disconnect();
    mark('signin');
    requestAnimationFrame(() => {
      mark('frame');
      // The frame after next starts once the form's frame has been painted.
      requestAnimationFrame(() => requestAnimationFrame(() => mark('painted')));
      document.fonts.ready.then(() => { mark('fonts'); setTimeout(report, 500); });
    });
  });
  watch.observe(document, { childList: true, subtree: true });
})();)JS";

}  // namespace

int main() {
  using namespace velloran;
  window::Hooks hooks;
  hooks.page_probe = kProbe;
  hooks.event = [](std::string_view what, std::string_view detail) {
    static std::mutex mu;
    std::lock_guard lock(mu);
    std::cerr << "event: " << what << " " << detail << std::endl;
  };
  auto platform = platform::make_native_platform();
  if (const int code = launcher::prepare_backend(*platform, std::cout, std::cerr); code != 0) return code;
  return window::start_and_run(*platform, build_context, window::run_gtk_app, hooks, std::cout, std::cerr);
}
