#pragma once
// WebKitGTK API differences in one place. We build against the 4.1 API (GTK 3, libsoup 3).
#include <webkit2/webkit2.h>

#include <filesystem>
#include <string>

#include "gobject_ptr.hpp"

namespace velloran::window::compat {

// The 4.x API takes a file URI for a download's destination (the 6.0 API takes a path).
inline void set_download_destination(WebKitDownload* download, const std::filesystem::path& file) {
  const GCharPtr uri(g_filename_to_uri(file.c_str(), nullptr, nullptr));
  if (uri) webkit_download_set_destination(download, uri.get());
}

inline std::filesystem::path download_destination_path(WebKitDownload* download) {
  const gchar* dest = webkit_download_get_destination(download);
  if (!dest) return {};
  const GCharPtr path(g_filename_from_uri(dest, nullptr, nullptr));
  return path ? path.get() : dest;
}

// Script messages that the page can await (postMessage returns a promise) came with 2.40.
#if WEBKIT_CHECK_VERSION(2, 40, 0)
inline constexpr bool kMessageReply = true;
#else
#error "WebKitGTK 2.40 or newer is needed (script messages with reply)"
#endif

}  // namespace velloran::window::compat
