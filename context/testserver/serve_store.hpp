#pragma once
// Serves an asset store over HTTP the way the desktop window's scheme handler does.
#include <httplib.h>

#include <string>
#include <string_view>

#include "velloran/asset_store.hpp"

namespace velloran::testserver {

// The path part of a raw request target: no query, no fragment, still percent-encoded.
std::string_view request_path(std::string_view target);

// Answers every GET (and HEAD) through Store::resolve with the resolved content type. `origin` is
// the server's own origin, which the answers allow. The store must outlive the server.
void mount_store(httplib::Server& server, const assets::Store& store, std::string origin);

}  // namespace velloran::testserver
