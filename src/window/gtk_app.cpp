// run_gtk_app: the toolkit part of start-up (after the context is built).
#include <gtk/gtk.h>

#include <cstdlib>
#include <string_view>

#include "app.hpp"
#include "bridge_host.hpp"
#include "shell_gtk.hpp"

namespace velloran::window {

std::optional<std::string> run_gtk_app(AppBuilder builder, Context context, const Hooks& hooks) {
  // Our binary is not a GApplication; the process name is what the desktop shows.
  g_set_prgname(context.config.package_name.empty() ? "velloran" : context.config.package_name.c_str());
  if (!gtk_init_check(nullptr, nullptr)) {
    const char* display = std::getenv("DISPLAY");
    return std::string("cannot open display ") + (display ? display : "(DISPLAY not set)");
  }
  const auto folders = data_folders(context.config.identifier, [](const char* name) -> std::optional<std::string> {
    const char* v = std::getenv(name);
    // Without HOME the password database still knows the home folder, as build_context does.
    if (!v && std::string_view(name) == "HOME") v = g_get_home_dir();
    if (!v) return std::nullopt;
    return std::string(v);
  });
  if (!folders) return std::string("no per-user data folder (HOME is not set)");
  auto storage = *folders;
  if (!context.config.data_folder.empty()) storage.data = context.config.data_folder;

  const std::string dev_url = dev_server_url(context);
  const std::string dev_origin = dev_url.empty() ? std::string() : origin_of(dev_url).value_or("");

  BridgeHost bridge(context, builder.plugins);
  Shell shell(context, storage, hooks, bridge.dispatcher(), dev_origin);
  GtkWindow* window = shell.open_main_window(entry_uri(context.config.window.entry, dev_url));
  bridge.attach(window);
  if (builder.setup_hook) builder.setup_hook();

  gtk_main();
  return std::nullopt;
}

}  // namespace velloran::window
