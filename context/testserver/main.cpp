// velloran-testserver: the packed interface over plain HTTP on 127.0.0.1, for end-to-end tests.
//   velloran-testserver [--port N]    (N = 0 or absent: a free port)
// Prints "listening on http://127.0.0.1:PORT" once it accepts connections.
#include <cstdlib>
#include <iostream>
#include <string>

#include "serve_store.hpp"
#include "velloran/packed.hpp"

int main(int argc, char** argv) {
  int port = 0;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--port" && i + 1 < argc) {
      char* end = nullptr;
      const long value = std::strtol(argv[++i], &end, 10);
      if (*end != '\0' || value < 0 || value > 65535) {
        std::cerr << "velloran-testserver: bad port " << argv[i] << "\n";
        return 2;
      }
      port = static_cast<int>(value);
    } else {
      std::cerr << "usage: velloran-testserver [--port N]\n";
      return 2;
    }
  }

  static const velloran::assets::Store store(velloran::assets::packed_table());
  httplib::Server server;
  const char* host = "127.0.0.1";
  if (port == 0) {
    port = server.bind_to_any_port(host);
  } else if (!server.bind_to_port(host, port)) {
    port = -1;
  }
  if (port <= 0) {
    std::cerr << "velloran-testserver: cannot listen on " << host << "\n";
    return 1;
  }
  const std::string origin = "http://127.0.0.1:" + std::to_string(port);
  velloran::testserver::mount_store(server, store, origin);
  server.set_keep_alive_max_count(1000);
  std::cout << "listening on " << origin << std::endl;
  return server.listen_after_bind() ? 0 : 1;
}
