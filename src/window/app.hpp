#pragma once
// The program's start-up after the backend road: builder, context thread, window, event loop.
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "hooks.hpp"
#include "velloran/context.hpp"

namespace velloran::platform {
class Platform;
}

namespace velloran::window {

inline constexpr std::size_t kContextStackBytes = 8u * 1024u * 1024u;
// The context thread's name: it creates the generated context.
inline constexpr const char* kContextThreadName = "gen-context";

// What the window layer is built from: plugins to register, and the hook called once the
// window exists.
struct AppBuilder {
  std::vector<std::string> plugins;
  std::function<void()> setup_hook;
};

// Creates the window and runs the event loop until the window is closed. An error text when
// the application cannot be built or started.
using RunApp = std::function<std::optional<std::string>(AppBuilder, Context, const Hooks&)>;

// Builder, plugin and hook, the context built on its own 8 MiB thread, then `run`. Returns the
// process exit code: 0 after the window closed, 101 on a fatal error (reported on `err`).
int start_and_run(platform::Platform& platform, const std::function<Context()>& build,
                  const RunApp& run, const Hooks& hooks, std::ostream& out, std::ostream& err);

// Development builds load the interface from the dev server; "" in release builds.
std::string dev_server_url(const Context& context);

// The GTK/WebKit application.
std::optional<std::string> run_gtk_app(AppBuilder builder, Context context, const Hooks& hooks);

}  // namespace velloran::window
