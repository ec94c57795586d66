// The application configuration, fixed at build time.
#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <stdexcept>

#include "velloran/capabilities.hpp"
#include "velloran/config.hpp"
#include "velloran/packed.hpp"

namespace velloran {
namespace config {
namespace {

[[noreturn]] void fail(std::string_view what, std::string_view value) {
  throw std::runtime_error(std::string(what) + " does not parse: \"" + std::string(value) + "\"");
}

bool all_digits(std::string_view s) {
  return !s.empty() && s.find_first_not_of("0123456789") == std::string_view::npos;
}

int to_int(std::string_view digits, std::string_view what, std::string_view whole) {
  if (!all_digits(digits) || digits.size() > 9) fail(what, whole);
  if (digits.size() > 1 && digits[0] == '0') fail(what, whole);  // no leading zeros
  int v = 0;
  for (char c : digits) v = v * 10 + (c - '0');
  return v;
}

}  // namespace

AppConfig app_config() {
  AppConfig c;
  c.product_name = "Velloran";
  c.description = "Velloran desktop front end";
  c.package_name = "velloran";
  c.version = "0.1.0";
  c.identifier = "com.developmentQorvane.dev";
  c.frontend_dist = "../out";
  c.dev_url = "http://localhost:3000/";
#ifdef VELLORAN_DEV_SERVER
  c.use_dev_server = true;
#endif
  c.icons = {"icons/32x32.png", "icons/128x128.png", "icons/128x128@2x.png", "icons/icon.icns",
             "icons/icon.ico"};
  c.csp = false;
  c.global_bridge = true;

  WindowConfig& w = c.window;
  w.label = "main";
  w.entry = "index.html";
  w.title = "OstrikOneV0.0.1";
  w.width = 800;
  w.height = 600;
  w.resizable = w.maximizable = w.minimizable = w.closable = true;
  w.decorations = w.shadow = w.visible = w.focus = true;
  w.centered = false;
  w.file_drop = true;
  w.link_preview = true;
  w.zoom_hotkeys = false;
  w.incognito = false;  // the interface's session lives in the web view's storage
  return c;
}

Url parse_url(std::string_view text) {
  Url u;
  const auto colon = text.find("://");
  if (colon == std::string_view::npos) fail("url", text);
  u.scheme = std::string(text.substr(0, colon));
  if (u.scheme != "http" && u.scheme != "https") fail("url", text);
  std::string_view rest = text.substr(colon + 3);
  const auto slash = rest.find('/');
  const std::string_view authority = rest.substr(0, slash);
  u.path = slash == std::string_view::npos ? "/" : std::string(rest.substr(slash));
  const auto port_colon = authority.rfind(':');
  std::string_view host = authority;
  u.port = u.scheme == "https" ? 443 : 80;
  if (port_colon != std::string_view::npos) {
    host = authority.substr(0, port_colon);
    u.port = to_int(authority.substr(port_colon + 1), "url", text);
    if (u.port < 1 || u.port > 65535) fail("url", text);
  }
  if (host.empty() ||
      host.find_first_not_of("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789.-") !=
          std::string_view::npos) {
    fail("url", text);
  }
  u.host = std::string(host);
  if (u.path.find_first_of(" \t\r\n\"<>\\") != std::string::npos) fail("url", text);
  return u;
}

Version parse_version(std::string_view text) {
  Version v;
  const auto a = text.find('.');
  const auto b = a == std::string_view::npos ? a : text.find('.', a + 1);
  if (b == std::string_view::npos) fail("version", text);
  v.major = to_int(text.substr(0, a), "version", text);
  v.minor = to_int(text.substr(a + 1, b - a - 1), "version", text);
  v.patch = to_int(text.substr(b + 1), "version", text);
  return v;
}

void check_entry_page(std::string_view entry) {
  if (entry.empty() || entry.front() == '/' || entry.find("://") != std::string_view::npos ||
      entry.find('\\') != std::string_view::npos || entry.find_first_of("?#") != std::string_view::npos) {
    fail("entry page", entry);
  }
  std::string_view rest = entry;
  while (!rest.empty()) {
    const auto slash = rest.find('/');
    const auto part = rest.substr(0, slash);
    if (part.empty() || part == "." || part == "..") fail("entry page", entry);
    rest = slash == std::string_view::npos ? std::string_view() : rest.substr(slash + 1);
  }
}

void check(const AppConfig& config) {
  parse_version(config.version);
  check_entry_page(config.window.entry);
  const Url dev = parse_url(config.dev_url);
  if (dev.scheme != "http") fail("development server url", config.dev_url);
  if (config.window.label.empty()) fail("window label", config.window.label);
  if (config.window.width <= 0 || config.window.height <= 0) fail("window size", "");
}

std::filesystem::path user_data_folder(std::string_view identifier, const char* xdg_data_home,
                                       const char* home) {
  std::filesystem::path base;
  if (xdg_data_home != nullptr && xdg_data_home[0] == '/') {
    base = xdg_data_home;  // a relative value is invalid by the XDG rules: ignored
  } else if (home != nullptr && home[0] != '\0') {
    base = std::filesystem::path(home) / ".local" / "share";
  } else {
    return {};
  }
  return base / std::string(identifier);
}

}  // namespace config

namespace {

const char* home_folder() {
  if (const char* home = std::getenv("HOME"); home != nullptr && home[0] != '\0') return home;
  // No HOME (a service, a stripped environment): the password database still knows.
  if (const passwd* pw = ::getpwuid(::getuid()); pw != nullptr) return pw->pw_dir;
  return nullptr;
}

}  // namespace

Context build_context() {
  Context ctx;
  ctx.config = config::app_config();
  config::check(ctx.config);
  capabilities::check_catalogue();
  ctx.config.data_folder =
      config::user_data_folder(ctx.config.identifier, std::getenv("XDG_DATA_HOME"), home_folder());
  ctx.icon = packed_icon();
  static const assets::Store store(assets::packed_table());
  ctx.assets = &store;
  return ctx;
}

}  // namespace velloran
