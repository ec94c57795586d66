/*
 * Turns plain strings into the window's decisions and keeps no state between calls. The URI checks
 * build on each other: the scheme is read first, the origin adds the authority, and the routing of
 * new windows compares that origin with ours. A URI that yields no origin never counts as our own.
 */
#include "shell_core.hpp"

#include <algorithm>
#include <cctype>

namespace velloran::window {
namespace {

std::string lower(std::string_view s) {
  std::string out(s);
  std::transform(out.begin(), out.end(), out.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return out;
}

std::optional<std::string> scheme_of(std::string_view uri) {
  const auto colon = uri.find(':');
  if (colon == std::string_view::npos || colon == 0) return std::nullopt;
  for (std::size_t i = 0; i < colon; ++i) {
    const auto c = static_cast<unsigned char>(uri[i]);
    const bool ok = std::isalpha(c) || (i > 0 && (std::isdigit(c) || c == '+' || c == '-' || c == '.'));
    if (!ok) return std::nullopt;
  }
  return lower(uri.substr(0, colon));
}

}  // namespace

std::string window_ready_line() {
  return "\xF0\x9F\xAA\x9F " + std::string(kDesktopLayer) + " ready, window created\n";
}

std::string entry_uri(std::string_view entry_page, std::string_view dev_server_url) {
  if (!dev_server_url.empty()) return std::string(dev_server_url);
  std::string page(entry_page);
  // Drops one slash, since the return adds its own: "/index.html" and "index.html" give the same
  // URI.
  if (!page.empty() && page.front() == '/') page.erase(0, 1);
  return std::string(kAppOrigin) + "/" + page;
}

std::optional<std::string> origin_of(std::string_view uri) {
  auto scheme = scheme_of(uri);
  if (!scheme) return std::nullopt;
  if (*scheme == "blob") return origin_of(uri.substr(5));
  auto rest = uri.substr(scheme->size() + 1);
  if (rest.substr(0, 2) != "//") return std::nullopt;
  rest.remove_prefix(2);
  const auto authority = rest.substr(0, rest.find_first_of("/?#"));
  // A user part ("x@host") hides the real host from a quick reader; no origin of ours has one.
  if (authority.empty() || authority.find('@') != std::string_view::npos) return std::nullopt;
  return *scheme + "://" + lower(authority);
}

bool is_own_origin(std::string_view uri, std::string_view app_origin, std::string_view dev_origin) {
  const auto origin = origin_of(uri);
  if (!origin) return false;
  return *origin == lower(app_origin) || (!dev_origin.empty() && *origin == lower(dev_origin));
}

NewWindowRoute route_new_window(std::string_view uri, std::string_view app_origin,
                                std::string_view dev_origin) {
  // Must come before the origin checks: neither value has an origin, so both would end in refuse.
  if (uri.empty() || lower(uri) == "about:blank") return NewWindowRoute::own_window;
  if (is_own_origin(uri, app_origin, dev_origin)) return NewWindowRoute::own_window;
  const auto scheme = scheme_of(uri);
  // Needs an origin too, so "http:page" or an address with a user part is refused.
  if ((scheme == "http" || scheme == "https") && origin_of(uri)) return NewWindowRoute::default_browser;
  return NewWindowRoute::refuse;
}

std::string save_name(std::string_view suggested) {
  const auto slash = suggested.find_last_of("/\\");
  if (slash != std::string_view::npos) suggested.remove_prefix(slash + 1);
  std::string out;
  for (const char c : suggested) {
    // Without the cast, bytes of UTF-8 letters would be negative where char is signed, and be
    // dropped.
    if (static_cast<unsigned char>(c) >= 0x20 && c != 0x7F) out.push_back(c);
  }
  const auto first = out.find_first_not_of(' ');
  out = first == std::string::npos ? std::string() : out.substr(first, out.find_last_not_of(' ') - first + 1);
  // Tested after trimming, so " .. " is caught as well.
  if (out.empty() || out == "." || out == "..") return "download";
  return out;
}

std::optional<DataFolders> data_folders(std::string_view identifier, const EnvLookup& env) {
  const auto absolute = [&](const char* name) -> std::optional<std::filesystem::path> {
    auto v = env(name);
    if (!v || v->empty()) return std::nullopt;
    std::filesystem::path p(*v);
    if (!p.is_absolute()) return std::nullopt;
    return p;
  };
  const auto home = absolute("HOME");
  auto data = absolute("XDG_DATA_HOME");
  auto cache = absolute("XDG_CACHE_HOME");
  // HOME only fills gaps: with both XDG values absolute it may be missing, with one unusable it is
  // required.
  if (!data && home) data = *home / ".local" / "share";
  if (!cache && home) cache = *home / ".cache";
  if (!data || !cache) return std::nullopt;
  const std::string id(identifier);
  return DataFolders{*data / id, *cache / id};
}

}  // namespace velloran::window
