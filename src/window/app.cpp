// The program's start-up once the backend road is done: the builder with its plugin and setup
// hook, the context built on a thread of its own with an 8 MiB stack and joined at once, then the
// window and its event loop. Every fatal failure on this road ends the process with code 101.
#include "app.hpp"

#include <exception>

#include "platform/platform.hpp"
#include "shell_core.hpp"

namespace velloran::window {

std::string dev_server_url(const Context& context) {
  return context.config.use_dev_server ? context.config.dev_url : std::string();
}

int start_and_run(platform::Platform& platform, const std::function<Context()>& build,
                  const RunApp& run, const Hooks& hooks, std::ostream& out, std::ostream& err) {
  AppBuilder builder;
  // Registered as start-up has it; the capability set grants none of its commands, so pages
  // cannot reach it.
  builder.plugins.emplace_back("http");
  builder.setup_hook = [&out] { out << window_ready_line() << std::flush; };

  std::optional<Context> context;
  std::string failure;
  const bool started = platform.run_on_thread(kContextStackBytes, kContextThreadName, [&] {
    try {
      context = build();
    } catch (const std::exception& e) {
      failure = e.what();
    } catch (...) {
      failure = "unknown error";
    }
  });
  if (!started) {
    err << "unable to create thread with 8MiB stack\n" << std::flush;
    return 101;
  }
  if (!context) {
    err << failure << "\n"
        << "the generated context panicked during creation\n"
        << std::flush;
    return 101;
  }

  if (auto error = run(std::move(builder), std::move(*context), hooks)) {
    err << "\xE2\x9D\x8C Error saat menjalankan aplikasi FE: " << *error << "\n" << std::flush;
    return 101;
  }
  return 0;
}

}  // namespace velloran::window
