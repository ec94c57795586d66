#include "bridge_host.hpp"

#include <webkit2/webkit2.h>

#include "velloran/bridge.hpp"

namespace velloran::window {
namespace {

// The bridge's view of the window "main", read from GTK at the moment of each call.
class GtkWindowState : public bridge::WindowState {
 public:
  GtkWindow* window = nullptr;

  bridge::WindowSnapshot snapshot() override {
    bridge::WindowSnapshot s;
    if (!window) return s;
    GtkWidget* widget = GTK_WIDGET(window);
    const int scale = gtk_widget_get_scale_factor(widget);
    s.title = gtk_window_get_title(window) ? gtk_window_get_title(window) : "";
    s.scale_factor = scale;
    int w = 0, h = 0;
    gtk_window_get_size(window, &w, &h);
    s.inner_size = {w * scale, h * scale};
    s.outer_size = s.inner_size;
    int x = 0, y = 0;
    gtk_window_get_position(window, &x, &y);
    s.outer_position = {x * scale, y * scale};
    s.inner_position = s.outer_position;
    if (GdkWindow* gdk = gtk_widget_get_window(widget)) {
      GdkRectangle frame{};
      gdk_window_get_frame_extents(gdk, &frame);
      s.outer_size = {frame.width * scale, frame.height * scale};
      s.outer_position = {frame.x * scale, frame.y * scale};
      int ox = 0, oy = 0;
      gdk_window_get_origin(gdk, &ox, &oy);
      s.inner_position = {ox * scale, oy * scale};
      const GdkWindowState state = gdk_window_get_state(gdk);
      s.fullscreen = state & GDK_WINDOW_STATE_FULLSCREEN;
      s.minimized = state & GDK_WINDOW_STATE_ICONIFIED;
      s.maximized = state & GDK_WINDOW_STATE_MAXIMIZED;
      s.always_on_top = state & GDK_WINDOW_STATE_ABOVE;
    }
    s.focused = gtk_window_is_active(window);
    s.decorated = gtk_window_get_decorated(window);
    s.resizable = gtk_window_get_resizable(window);
    s.maximizable = s.resizable;
    s.minimizable = true;
    s.closable = gtk_window_get_deletable(window);
    s.visible = gtk_widget_get_visible(widget);
    s.enabled = gtk_widget_get_sensitive(widget);
    gboolean dark = FALSE;
    g_object_get(gtk_settings_get_default(), "gtk-application-prefer-dark-theme", &dark, nullptr);
    s.theme = dark ? "dark" : "light";
    return s;
  }

  void toggle_maximize() override {
    if (!window) return;
    if (gtk_window_is_maximized(window)) {
      gtk_window_unmaximize(window);
    } else {
      gtk_window_maximize(window);
    }
  }

  // Developer tools stay off in this build (the web view's developer extras are disabled).
  void toggle_devtools() override {}
};

std::string layer_version() {
  return std::to_string(webkit_get_major_version()) + "." + std::to_string(webkit_get_minor_version()) + "." +
         std::to_string(webkit_get_micro_version());
}

}  // namespace

struct BridgeHost::Impl {
  GtkWindowState state;
  bridge::Bridge bridge;

  Impl(const Context& context)
      : bridge(context.capabilities,
               bridge::AppInfo{context.config.product_name, context.config.version, context.config.identifier,
                               layer_version()},
               state) {}
};

BridgeHost::BridgeHost(const Context& context, std::vector<std::string> plugins)
    : impl_(std::make_unique<Impl>(context)) {
  // A plugin the builder names must be in the bridge's table (its commands refused by the
  // capability set), or a page could not even be told "permission denied".
  for (const auto& plugin : plugins) {
    if (plugin == "http" && !bridge::Bridge::registered("http", "fetch")) {
      g_warning("the bridge does not know the %s plugin", plugin.c_str());
    }
  }
}

BridgeHost::~BridgeHost() = default;

BridgeDispatch BridgeHost::dispatcher() {
  return [impl = impl_.get()](std::string_view label, bool local, std::string_view json) {
    return impl->bridge.dispatch(label, local, json);
  };
}

void BridgeHost::attach(GtkWindow* window) { impl_->state.window = window; }

}  // namespace velloran::window
