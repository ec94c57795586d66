// The bridge's command table and its one dispatch.
#include "velloran/bridge.hpp"

#include <nlohmann/json.hpp>

#include <array>
#include <optional>

#include "velloran/capabilities.hpp"

namespace velloran::bridge {
namespace {

using nlohmann::json;

struct Env {
  const AppInfo& app;
  WindowState& window;
};

using Handler = json (*)(Env&, const json& args);

struct Entry {
  std::string_view group;
  std::string_view name;
  Handler run;  // nullptr: known, but this layer cannot serve it
};

json size_json(Size s) { return {{"width", s.width}, {"height", s.height}}; }
json position_json(Position p) { return {{"x", p.x}, {"y", p.y}}; }

template <bool WindowSnapshot::*Flag>
json flag(Env& e, const json&) {
  return e.window.snapshot().*Flag;
}

// Every command the layer answers. The rest of the capability set's commands are registered
// below without a handler; they answer "not supported".
constexpr std::array<Entry, 29> kServed{{
    {"app", "version", [](Env& e, const json&) -> json { return e.app.version; }},
    {"app", "name", [](Env& e, const json&) -> json { return e.app.name; }},
    {"app", "identifier", [](Env& e, const json&) -> json { return e.app.identifier; }},
    {"app", "framework_version", [](Env& e, const json&) -> json { return e.app.layer_version; }},
    {"webview", "get_all_webviews",
     [](Env&, const json&) -> json {
       return json::array({{{"label", "main"}, {"windowLabel", "main"}}});
     }},
    {"webview", "webview_position",
     [](Env& e, const json&) -> json { return position_json(e.window.snapshot().inner_position); }},
    {"webview", "webview_size",
     [](Env& e, const json&) -> json { return size_json(e.window.snapshot().inner_size); }},
    {"webview", "internal_toggle_devtools",
     [](Env& e, const json&) -> json {
       e.window.toggle_devtools();
       return nullptr;
     }},
    {"window", "get_all_windows", [](Env&, const json&) -> json { return json::array({"main"}); }},
    {"window", "scale_factor", [](Env& e, const json&) -> json { return e.window.snapshot().scale_factor; }},
    {"window", "inner_position",
     [](Env& e, const json&) -> json { return position_json(e.window.snapshot().inner_position); }},
    {"window", "outer_position",
     [](Env& e, const json&) -> json { return position_json(e.window.snapshot().outer_position); }},
    {"window", "inner_size", [](Env& e, const json&) -> json { return size_json(e.window.snapshot().inner_size); }},
    {"window", "outer_size", [](Env& e, const json&) -> json { return size_json(e.window.snapshot().outer_size); }},
    {"window", "is_fullscreen", flag<&WindowSnapshot::fullscreen>},
    {"window", "is_minimized", flag<&WindowSnapshot::minimized>},
    {"window", "is_maximized", flag<&WindowSnapshot::maximized>},
    {"window", "is_focused", flag<&WindowSnapshot::focused>},
    {"window", "is_decorated", flag<&WindowSnapshot::decorated>},
    {"window", "is_resizable", flag<&WindowSnapshot::resizable>},
    {"window", "is_maximizable", flag<&WindowSnapshot::maximizable>},
    {"window", "is_minimizable", flag<&WindowSnapshot::minimizable>},
    {"window", "is_closable", flag<&WindowSnapshot::closable>},
    {"window", "is_visible", flag<&WindowSnapshot::visible>},
    {"window", "is_enabled", flag<&WindowSnapshot::enabled>},
    {"window", "is_always_on_top", flag<&WindowSnapshot::always_on_top>},
    {"window", "title", [](Env& e, const json&) -> json { return e.window.snapshot().title; }},
    {"window", "theme", [](Env& e, const json&) -> json { return e.window.snapshot().theme; }},
    {"window", "internal_toggle_maximize",
     [](Env& e, const json&) -> json {
       e.window.toggle_maximize();
       return nullptr;
     }},
}};

std::optional<Entry> find(std::string_view group, std::string_view name) {
  for (const auto& e : kServed) {
    if (e.group == group && e.name == name) return e;
  }
  for (const auto& list : {capabilities::granted(), capabilities::refused()}) {
    for (const auto& c : list) {
      if (c.group == group && c.name == name) return Entry{c.group, c.name, nullptr};
    }
  }
  return std::nullopt;
}

// "plugin:window|title" -> ("window", "title")
bool split_command(std::string_view cmd, std::string_view& group, std::string_view& name) {
  constexpr std::string_view kPrefix = "plugin:";
  if (!cmd.starts_with(kPrefix)) return false;
  cmd.remove_prefix(kPrefix.size());
  const auto bar = cmd.find('|');
  if (bar == std::string_view::npos || bar == 0 || bar + 1 == cmd.size()) return false;
  group = cmd.substr(0, bar);
  name = cmd.substr(bar + 1);
  return true;
}

// Text from the window (its title, its label) may hold bytes that are not UTF-8.
std::string dump(const json& j) { return j.dump(-1, ' ', false, json::error_handler_t::replace); }

std::string reply_error(const json& id, std::string error) {
  return dump(json{{"id", id}, {"ok", false}, {"error", std::move(error)}});
}

}  // namespace

Bridge::Bridge(const CapabilitySet& capabilities, AppInfo app, WindowState& window)
    : capabilities_(capabilities), app_(std::move(app)), window_(window) {}

bool Bridge::registered(std::string_view group, std::string_view name) {
  return find(group, name).has_value();
}

std::string Bridge::dispatch(std::string_view window_label, bool local_origin,
                             std::string_view message) const {
  const json msg = json::parse(message, nullptr, /*allow_exceptions=*/false);
  if (msg.is_discarded() || !msg.is_object()) return reply_error(nullptr, "malformed message: not a JSON object");
  json id = nullptr;
  if (const auto it = msg.find("id"); it != msg.end()) {
    if (!it->is_number_integer() && !it->is_string()) return reply_error(nullptr, "malformed message: bad id");
    id = *it;
  }
  const auto cmd_it = msg.find("cmd");
  if (cmd_it == msg.end() || !cmd_it->is_string()) return reply_error(id, "malformed message: no cmd");
  const auto& cmd = cmd_it->get_ref<const std::string&>();
  json args = json::object();
  if (const auto it = msg.find("args"); it != msg.end()) {
    if (!it->is_object()) return reply_error(id, "malformed message: args must be an object");
    args = *it;
  }

  std::string_view group, name;
  const auto entry = split_command(cmd, group, name) ? find(group, name) : std::nullopt;
  if (!entry) return reply_error(id, "unknown command " + cmd);
  if (!capabilities_.allows(window_label, local_origin, group, name)) {
    return reply_error(id, "permission denied: " + std::string(group) + "." + std::string(name) +
                               " not allowed on window \"" + std::string(window_label) + "\"" +
                               (local_origin ? "" : " for a remote page"));
  }
  if (entry->run == nullptr) return reply_error(id, "not supported: " + cmd);
  try {
    Env env{app_, window_};
    return dump(json{{"id", id}, {"ok", true}, {"value", entry->run(env, args)}});
  } catch (const std::exception& e) {
    return reply_error(id, std::string("command failed: ") + e.what());
  }
}

}  // namespace velloran::bridge
