#pragma once
// The capability set as data: what pages in which window may call through the bridge.
#include <span>
#include <string>
#include <string_view>

namespace velloran::capabilities {

// The only window label anything is granted to.
inline constexpr std::string_view kWindowLabel = "main";

struct Command {
  std::string_view group;  // "window"
  std::string_view name;   // "title"
};

// The 88 granted commands: the default sets of the nine core groups, by group.
std::span<const Command> granted();

// Commands the bridge knows but no capability grants (the HTTP-fetch plugin's among them).
std::span<const Command> refused();

// Every permission the core groups and the file-system and HTTP-fetch plugins define:
// "allow-" and "deny-" for each command, the default sets, and the plugins' scope patterns.
std::span<const std::string> catalogue();

// Throws std::runtime_error when a permission identifier or a scope pattern does not parse.
void check_catalogue();

// True when the identifier has the form "group:name" or "group:kind:name", lower case, with
// hyphens, or is a scope pattern ("scope:" followed by a path or URL glob).
bool parses(std::string_view permission);

}  // namespace velloran::capabilities
