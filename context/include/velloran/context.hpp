#pragma once
// The application context: configuration, capability set and asset store, built once at start.
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "velloran/asset_store.hpp"

namespace velloran {

struct WindowConfig {
  std::string label;  // "main"
  std::string entry;  // "index.html"
  std::string title;  // "OstrikOneV0.0.1"
  int width = 0;
  int height = 0;
  bool resizable = true, maximizable = true, minimizable = true, closable = true;
  bool decorations = true, shadow = true, visible = true, focus = true, centered = false;
  bool file_drop = true, link_preview = true, zoom_hotkeys = false, incognito = false;
};

struct AppConfig {
  std::string product_name;  // "Velloran"
  std::string description;
  std::string package_name;  // "velloran"
  std::string version;       // "0.1.0"
  std::string identifier;    // "com.developmentQorvane.dev"
  WindowConfig window;
  bool csp = false;  // no content-security policy
  bool global_bridge = true;
  std::string frontend_dist;           // "../out": what the packer embeds (build time only)
  std::string dev_url;                 // "http://localhost:3000/"
  bool use_dev_server = false;         // development builds load dev_url instead of the store
  std::vector<std::string> icons;      // bundle icons, in order
  std::filesystem::path data_folder;   // the web view's lasting storage, from the identifier
};

struct Icon {
  int width = 0;
  int height = 0;
  std::span<const std::uint8_t> rgba;  // 4 bytes a pixel, rows top to bottom
};

class CapabilitySet {
 public:
  // True only when `group:command` is granted to a window with this label for a local page.
  bool allows(std::string_view window_label, bool local_origin, std::string_view group,
              std::string_view command) const;
  std::size_t granted_count() const;  // 88
};

struct Context {
  AppConfig config;
  Icon icon;
  const assets::Store* assets = nullptr;
  CapabilitySet capabilities;
};

// Builds the context from the compiled-in data; throws std::runtime_error when a value does not parse.
Context build_context();

}  // namespace velloran
