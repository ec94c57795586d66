// The window tests' program: the shell's own start-up and window, serving the test pages
// instead of the interface, with the facilities reporting to stderr ("event: <what> <detail>").
//   VELLORAN_TEST_ENTRY  page to open (default index.html)
//   VELLORAN_TEST_SAVE   "cancel", or a folder the save dialog answers with
#include <cstdlib>
#include <iostream>
#include <mutex>

#include "app.hpp"
#include "platform/platform.hpp"
#include "velloran/asset_store.hpp"
#include "velloran/asset_table.hpp"

namespace velloran::window_test {
const assets::Table& facility_table();
}

int main() {
  using namespace velloran;
  static const assets::Store store(window_test::facility_table());

  window::Hooks hooks;
  hooks.assets = &store;
  hooks.print_dialog = false;
  hooks.default_browser = false;
  hooks.event = [](std::string_view what, std::string_view detail) {
    static std::mutex mu;
    std::lock_guard lock(mu);
    std::cerr << "event: " << what << " " << detail << std::endl;
  };
  if (const char* save = std::getenv("VELLORAN_TEST_SAVE")) {
    if (std::string_view(save) == "cancel") {
      hooks.save = window::SaveAnswer::cancel;
    } else {
      hooks.save = window::SaveAnswer::to_folder;
      hooks.save_folder = save;
    }
  }
  const char* entry = std::getenv("VELLORAN_TEST_ENTRY");
  const auto build = [entry] {
    Context context = build_context();
    if (entry) context.config.window.entry = entry;
    return context;
  };

  auto platform = platform::make_native_platform();
  return window::start_and_run(*platform, build, window::run_gtk_app, hooks, std::cout, std::cerr);
}
