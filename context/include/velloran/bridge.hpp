#pragma once
// The page's scripting bridge, without a toolkit: a table of commands, one dispatch that checks
// every call against the capability set, one reply path.
//
// Message (page to host), JSON text:
//   {"id": 7, "cmd": "plugin:window|title", "args": {}}
// Reply (host to page), JSON text, same id (null when the message had none):
//   {"id": 7, "ok": true, "value": "OstrikOneV0.0.1"}
//   {"id": 7, "ok": false, "error": "permission denied: window.set_title ..."}
// Errors begin with "malformed message", "unknown command", "permission denied",
// "not supported" (granted, but this layer has nothing to serve it with) or "command failed".
#include <string>
#include <string_view>

#include "velloran/context.hpp"

namespace velloran::bridge {

struct AppInfo {
  std::string name;           // "Velloran"
  std::string version;        // "0.1.0"
  std::string identifier;     // "com.developmentQorvane.dev"
  std::string layer_version;  // version of the desktop layer serving the window
};

struct Size {
  int width = 0, height = 0;  // physical pixels
};
struct Position {
  int x = 0, y = 0;  // physical pixels
};

// What the window can tell about itself at the moment of the call.
struct WindowSnapshot {
  std::string title;
  double scale_factor = 1.0;
  Size inner_size, outer_size;
  Position inner_position, outer_position;
  bool fullscreen = false, minimized = false, maximized = false, focused = false;
  bool decorated = true, resizable = true, maximizable = true, minimizable = true;
  bool closable = true, visible = true, enabled = true, always_on_top = false;
  std::string theme = "light";  // "light" or "dark"
};

// The window the bridge serves; the desktop layer implements it over its toolkit. Called on the
// thread that dispatches.
class WindowState {
 public:
  virtual ~WindowState() = default;
  virtual WindowSnapshot snapshot() = 0;
  virtual void toggle_maximize() = 0;
  virtual void toggle_devtools() = 0;
};

class Bridge {
 public:
  Bridge(const CapabilitySet& capabilities, AppInfo app, WindowState& window);

  // One call from a page in the window `window_label`; `local_origin` when the page was served
  // from the application's own origin. Always answers, never throws.
  std::string dispatch(std::string_view window_label, bool local_origin,
                       std::string_view message) const;

  // True when a command of that group and name is in the table (granted or not).
  static bool registered(std::string_view group, std::string_view name);

 private:
  const CapabilitySet& capabilities_;
  AppInfo app_;
  WindowState& window_;
};

}  // namespace velloran::bridge
