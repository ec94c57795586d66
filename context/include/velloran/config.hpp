#pragma once
// The compiled-in configuration record and the checks build_context runs on it.
#include <filesystem>
#include <string>
#include <string_view>

#include "velloran/context.hpp"

namespace velloran::config {

// The record exactly as compiled in, before any check; data_folder is left empty.
AppConfig app_config();

// Throws std::runtime_error naming the first value that does not parse.
void check(const AppConfig& config);

struct Url {
  std::string scheme;  // "http"
  std::string host;
  int port = 0;
  std::string path;  // at least "/"
};
Url parse_url(std::string_view text);  // throws std::runtime_error

struct Version {
  int major = 0, minor = 0, patch = 0;
};
Version parse_version(std::string_view text);  // throws std::runtime_error

// A page of the asset store named relative to its root ("index.html"); throws when it is not.
void check_entry_page(std::string_view entry);

// Per-user data folder for the identifier: XDG_DATA_HOME when set to an absolute path, else
// the home folder's .local/share. Empty when neither can be told.
std::filesystem::path user_data_folder(std::string_view identifier, const char* xdg_data_home,
                                       const char* home);

}  // namespace velloran::config
