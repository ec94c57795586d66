#pragma once
// Toolkit-free decisions of the desktop window: origins, where a new window goes, save names,
// the web view's data folders and the console line of the setup hook. No GTK here, so the unit
// tests link it alone.
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace velloran::window {

// The app scheme that serves the asset store. Pages live on one origin: velloran://localhost.
inline constexpr std::string_view kScheme = "velloran";
inline constexpr std::string_view kHost = "localhost";
inline constexpr std::string_view kAppOrigin = "velloran://localhost";

// Name of our desktop layer, as the setup hook and the bridge report it.
inline constexpr std::string_view kDesktopLayer = "WebKitGTK";

// "🪟 WebKitGTK ready, window created\n"
std::string window_ready_line();

// Where the window first goes: the entry page of the store, or the development server.
std::string entry_uri(std::string_view entry_page, std::string_view dev_server_url);

// Origin ("scheme://host[:port]") of an absolute URI, lower-cased; for blob: URIs the origin
// of the document that made the blob. Nothing for URIs without an authority (data:, about:).
std::optional<std::string> origin_of(std::string_view uri);

// True when the URI belongs to one of the given origins (the app origin, and in development
// builds the dev server).
bool is_own_origin(std::string_view uri, std::string_view app_origin,
                   std::string_view dev_origin = {});

enum class NewWindowRoute {
  own_window,       // a window of the program, sharing the web view's storage and session
  default_browser,  // an outside http(s) address: the user's browser
  refuse,           // anything else (file:, data:, other schemes): nothing happens
};

// window.open(uri) and target=_blank links. An empty URI or about:blank is a window the
// opener writes itself.
NewWindowRoute route_new_window(std::string_view uri, std::string_view app_origin,
                                std::string_view dev_origin = {});

// A file name the save dialog can propose: the last component of what the page suggested,
// without control characters; "download" when nothing usable is left.
std::string save_name(std::string_view suggested);

struct DataFolders {
  std::filesystem::path data;   // local storage, IndexedDB, cookies
  std::filesystem::path cache;  // HTTP cache
};

// Per-user folders of the web view, fixed for an identifier so storage survives restarts:
// $XDG_DATA_HOME/<id> (else ~/.local/share/<id>) and $XDG_CACHE_HOME/<id> (else ~/.cache/<id>).
// Relative XDG values are ignored, as the XDG rules say. Nothing without any usable home.
using EnvLookup = std::function<std::optional<std::string>(const char*)>;
std::optional<DataFolders> data_folders(std::string_view identifier, const EnvLookup& env);

}  // namespace velloran::window
