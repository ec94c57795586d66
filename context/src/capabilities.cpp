// The resolved capability set: window "main", local pages only, the core default sets.
#include "velloran/capabilities.hpp"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <vector>

#include "velloran/context.hpp"

namespace velloran {
namespace capabilities {
namespace {

constexpr std::array<Command, 88> kGranted{{
    // app (7)
    {"app", "version"}, {"app", "name"}, {"app", "identifier"}, {"app", "bundle_type"},
    {"app", "framework_version"}, {"app", "register_listener"}, {"app", "remove_listener"},
    // event (4)
    {"event", "emit"}, {"event", "emit_to"}, {"event", "listen"}, {"event", "unlisten"},
    // image (5)
    {"image", "new"}, {"image", "from_bytes"}, {"image", "from_path"}, {"image", "rgba"},
    {"image", "size"},
    // menu (22)
    {"menu", "new"}, {"menu", "append"}, {"menu", "prepend"}, {"menu", "insert"},
    {"menu", "remove"}, {"menu", "remove_at"}, {"menu", "items"}, {"menu", "get"},
    {"menu", "popup"}, {"menu", "create_default"}, {"menu", "set_as_app_menu"},
    {"menu", "set_as_window_menu"}, {"menu", "set_as_windows_menu"}, {"menu", "set_as_help_menu"},
    {"menu", "text"}, {"menu", "set_text"}, {"menu", "is_enabled"}, {"menu", "set_enabled"},
    {"menu", "set_accelerator"}, {"menu", "is_checked"}, {"menu", "set_checked"},
    {"menu", "set_icon"},
    // path (8)
    {"path", "resolve_directory"}, {"path", "resolve"}, {"path", "normalize"}, {"path", "join"},
    {"path", "dirname"}, {"path", "extname"}, {"path", "basename"}, {"path", "is_absolute"},
    // resources (1)
    {"resources", "close"},
    // tray (11)
    {"tray", "new"}, {"tray", "get_by_id"}, {"tray", "remove_by_id"}, {"tray", "set_icon"},
    {"tray", "set_menu"}, {"tray", "set_tooltip"}, {"tray", "set_title"}, {"tray", "set_visible"},
    {"tray", "set_temp_dir_path"}, {"tray", "set_icon_as_template"},
    {"tray", "set_show_menu_on_left_click"},
    // webview (4)
    {"webview", "get_all_webviews"}, {"webview", "webview_position"}, {"webview", "webview_size"},
    {"webview", "internal_toggle_devtools"},
    // window (26)
    {"window", "get_all_windows"}, {"window", "scale_factor"}, {"window", "inner_position"},
    {"window", "outer_position"}, {"window", "inner_size"}, {"window", "outer_size"},
    {"window", "is_fullscreen"}, {"window", "is_minimized"}, {"window", "is_maximized"},
    {"window", "is_focused"}, {"window", "is_decorated"}, {"window", "is_resizable"},
    {"window", "is_maximizable"}, {"window", "is_minimizable"}, {"window", "is_closable"},
    {"window", "is_visible"}, {"window", "is_enabled"}, {"window", "title"},
    {"window", "current_monitor"}, {"window", "primary_monitor"}, {"window", "monitor_from_point"},
    {"window", "available_monitors"}, {"window", "cursor_position"}, {"window", "theme"},
    {"window", "is_always_on_top"}, {"window", "internal_toggle_maximize"},
}};

// Outside every default set: changes to the window and app, and the two plugins.
constexpr std::array<Command, 40> kRefused{{
    {"app", "app_show"}, {"app", "app_hide"}, {"app", "default_window_icon"},
    {"app", "set_app_theme"},
    {"webview", "create_webview"}, {"webview", "create_webview_window"},
    {"webview", "set_webview_size"}, {"webview", "set_webview_position"},
    {"webview", "set_webview_focus"}, {"webview", "set_webview_zoom"}, {"webview", "webview_close"},
    {"window", "create"}, {"window", "set_title"}, {"window", "set_size"},
    {"window", "set_position"}, {"window", "set_min_size"}, {"window", "set_max_size"},
    {"window", "center"}, {"window", "close"}, {"window", "destroy"}, {"window", "hide"},
    {"window", "show"}, {"window", "minimize"}, {"window", "maximize"}, {"window", "unmaximize"},
    {"window", "set_fullscreen"}, {"window", "set_focus"}, {"window", "set_decorations"},
    {"window", "set_always_on_top"}, {"window", "set_resizable"}, {"window", "set_icon"},
    {"window", "start_dragging"},
    {"fs", "read_file"}, {"fs", "write_file"}, {"fs", "read_dir"}, {"fs", "remove"},
    {"http", "fetch"}, {"http", "fetch_send"}, {"http", "fetch_read_body"}, {"http", "fetch_cancel"},
}};

constexpr std::array<std::string_view, 9> kCoreGroups{
    "app", "event", "image", "menu", "path", "resources", "tray", "webview", "window"};

// The rest of the file-system plugin's commands, for the catalogue only.
constexpr std::array<std::string_view, 14> kMoreFs{
    "copy_file", "create", "exists", "fstat", "lstat", "mkdir", "open", "read", "read_text_file",
    "rename", "seek", "stat", "truncate", "write"};

// Scope patterns of the two plugins.
constexpr std::array<std::string_view, 8> kScopes{
    "scope:$APPDATA",   "scope:$APPDATA/**",   "scope:$APPCONFIG/**", "scope:$APPLOCALDATA/**",
    "scope:$APPCACHE/**", "scope:$APPLOG/**",  "scope:$RESOURCE/**",  "scope:http://*:*/*",
};

std::string hyphens(std::string_view name) {
  std::string s(name);
  std::replace(s.begin(), s.end(), '_', '-');
  return s;
}

std::string prefix_of(std::string_view group) {
  return group == "fs" || group == "http" ? std::string(group) + ":" : "core:" + std::string(group) + ":";
}

std::vector<std::string> build_catalogue() {
  std::vector<std::string> ids{"core:default", "fs:default", "http:default"};
  for (auto g : kCoreGroups) ids.push_back("core:" + std::string(g) + ":default");
  auto add_command = [&](std::string_view group, std::string_view name) {
    ids.push_back(prefix_of(group) + "allow-" + hyphens(name));
    ids.push_back(prefix_of(group) + "deny-" + hyphens(name));
  };
  for (const auto& c : kGranted) add_command(c.group, c.name);
  for (const auto& c : kRefused) add_command(c.group, c.name);
  for (auto n : kMoreFs) add_command("fs", n);
  for (auto s : kScopes) ids.emplace_back(s);
  return ids;
}

bool lower_word(std::string_view w) {
  if (w.empty() || w.front() == '-' || w.back() == '-') return false;
  return w.find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789-") == std::string_view::npos;
}

// A path or URL glob: printable, no blanks, brackets and braces balanced.
bool glob_parses(std::string_view g) {
  if (g.empty()) return false;
  int square = 0, curly = 0;
  for (char c : g) {
    if (static_cast<unsigned char>(c) <= 0x20 || c == 0x7F) return false;
    if (c == '[') ++square;
    if (c == ']' && --square < 0) return false;
    if (c == '{') ++curly;
    if (c == '}' && --curly < 0) return false;
  }
  return square == 0 && curly == 0;
}

}  // namespace

std::span<const Command> granted() { return kGranted; }
std::span<const Command> refused() { return kRefused; }

std::span<const std::string> catalogue() {
  static const std::vector<std::string> ids = build_catalogue();
  return ids;
}

bool parses(std::string_view permission) {
  if (permission.starts_with("scope:")) return glob_parses(permission.substr(6));
  std::vector<std::string_view> parts;
  for (std::size_t start = 0;;) {
    const auto colon = permission.find(':', start);
    parts.push_back(permission.substr(start, colon == std::string_view::npos ? colon : colon - start));
    if (colon == std::string_view::npos) break;
    start = colon + 1;
  }
  if (parts.size() < 2 || parts.size() > 3) return false;
  return std::all_of(parts.begin(), parts.end(), lower_word);
}

void check_catalogue() {
  for (const auto& id : catalogue()) {
    if (!parses(id)) throw std::runtime_error("permission does not parse: \"" + id + "\"");
  }
}

}  // namespace capabilities

bool CapabilitySet::allows(std::string_view window_label, bool local_origin, std::string_view group,
                           std::string_view command) const {
  if (!local_origin || window_label != capabilities::kWindowLabel) return false;
  const auto g = capabilities::granted();
  return std::any_of(g.begin(), g.end(),
                     [&](const capabilities::Command& c) { return c.group == group && c.name == command; });
}

std::size_t CapabilitySet::granted_count() const { return capabilities::granted().size(); }

}  // namespace velloran
