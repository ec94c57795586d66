// Program entry: the backend road, then the desktop application.
#include <iostream>

#include "app.hpp"
#include "launcher/launcher.hpp"
#include "platform/platform.hpp"

// Runs the backend preparation first and hands its non-zero code straight back, so start_and_run
// is not reached after a failure; otherwise the exit code comes from it.
int main() {
  auto platform = velloran::platform::make_native_platform();
  if (const int code = velloran::launcher::prepare_backend(*platform, std::cout, std::cerr); code != 0) return code;
  return velloran::window::start_and_run(*platform, velloran::build_context, velloran::window::run_gtk_app,
                                         velloran::window::Hooks{}, std::cout, std::cerr);
}
