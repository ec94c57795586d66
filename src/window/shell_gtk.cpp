#include "shell_gtk.hpp"

#include <libsoup/soup.h>

#include <filesystem>
#include <system_error>
#include <utility>

#include "compat.hpp"
#include "velloran/asset_store.hpp"

namespace velloran::window {
namespace {

// The global object pages see. Each call is one JSON message; the promise settles with the
// host's JSON reply. Our interface never calls it.
constexpr const char* kBridgeScript = R"JS((() => {
  if (window.__VELLORAN__) return;
  const handler = window.webkit && window.webkit.messageHandlers && window.webkit.messageHandlers.velloran;
  let next = 1;
  const invoke = (cmd, args = {}) => {
    if (!handler) return Promise.reject("not supported: no host bridge");
    return handler.postMessage(JSON.stringify({ id: next++, cmd, args })).then((text) => {
      const reply = JSON.parse(text);
      if (!reply.ok) throw reply.error;
      return reply.value;
    });
  };
  Object.defineProperty(window, "__VELLORAN__", {
    value: Object.freeze({ invoke }), writable: false, configurable: false, enumerable: false,
  });
})();)JS";

constexpr const char* kMessageHandler = "velloran";

std::string uri_of(WebKitWebView* view) {
  const gchar* uri = webkit_web_view_get_uri(view);
  return uri ? uri : "";
}

GtkWindow* toplevel_of(WebKitWebView* view) {
  GtkWidget* top = gtk_widget_get_toplevel(GTK_WIDGET(view));
  return GTK_IS_WINDOW(top) ? GTK_WINDOW(top) : nullptr;
}

void delete_vector(gpointer p) { delete static_cast<std::vector<std::uint8_t>*>(p); }

void free_data_list(GList* list) { g_list_free_full(list, reinterpret_cast<GDestroyNotify>(webkit_website_data_unref)); }

using UserScriptPtr = std::unique_ptr<WebKitUserScript, FreeWith<webkit_user_script_unref>>;

UserScriptPtr top_frame_script(const char* source) {
  return UserScriptPtr(webkit_user_script_new(source, WEBKIT_USER_CONTENT_INJECT_TOP_FRAME,
                                              WEBKIT_USER_SCRIPT_INJECT_AT_DOCUMENT_START, nullptr, nullptr));
}

// What a script-message handler is bound to; the label string lives in Shell::labels_.
struct Binding {
  Shell* shell;
  const std::string* label;
};

}  // namespace

std::string describe(const GError* error) { return error && error->message ? error->message : "unknown error"; }

Shell::Shell(const Context& context, const DataFolders& folders, const Hooks& hooks,
             BridgeDispatch dispatch, std::string dev_origin)
    : context_(context),
      store_(hooks.assets ? hooks.assets : context.assets),
      hooks_(hooks),
      dispatch_(std::move(dispatch)),
      dev_origin_(std::move(dev_origin)) {
  build_web_context(folders);
}

Shell::~Shell() {
  if (main_window_) gtk_widget_destroy(GTK_WIDGET(main_window_));
}

// The storage process commits local-storage writes a moment after they are made, and it stops
// with us: quitting at once can lose what the page wrote just before the window closed (a sign-in
// seconds before closing). The window is already gone; one round trip through the storage queue,
// then a short wait for its commit, and at most kStorageSettleCapMs in all.
void Shell::quit_after_storage_settles() {
  constexpr guint kStorageCommitMs = 700;
  constexpr guint kStorageSettleCapMs = 3000;
  g_timeout_add(kStorageSettleCapMs, +[](gpointer) -> gboolean {
    gtk_main_quit();
    return G_SOURCE_REMOVE;
  }, nullptr);
  webkit_website_data_manager_fetch(
      data_manager_.get(), WEBKIT_WEBSITE_DATA_LOCAL_STORAGE, nullptr,
      +[](GObject* manager, GAsyncResult* result, gpointer) {
        // Only the round trip matters; the records go at once.
        const std::unique_ptr<GList, FreeWith<free_data_list>> found(
            webkit_website_data_manager_fetch_finish(WEBKIT_WEBSITE_DATA_MANAGER(manager), result, nullptr));
        g_timeout_add(kStorageCommitMs, +[](gpointer) -> gboolean {
          gtk_main_quit();
          return G_SOURCE_REMOVE;
        }, nullptr);
      },
      nullptr);
}

void Shell::emit(std::string_view what, std::string_view detail) const {
  if (hooks_.event) hooks_.event(what, detail);
}

// The one place the web context is put together: fixed storage folders, the app scheme, the
// settings and the bridge every window of ours uses.
void Shell::build_web_context(const DataFolders& folders) {
  std::error_code ec;
  std::filesystem::create_directories(folders.data, ec);
  std::filesystem::create_directories(folders.cache, ec);

  data_manager_ = GPtr<WebKitWebsiteDataManager>(webkit_website_data_manager_new(
      "base-data-directory", folders.data.c_str(), "base-cache-directory", folders.cache.c_str(),
      nullptr));
  web_context_ = GPtr<WebKitWebContext>(
      webkit_web_context_new_with_website_data_manager(data_manager_.get()));

  const std::string scheme(kScheme);
  webkit_web_context_register_uri_scheme(web_context_.get(), scheme.c_str(), &Shell::serve_request,
                                         this, nullptr);
  WebKitSecurityManager* security = webkit_web_context_get_security_manager(web_context_.get());
  // Secure: a secure context (crypto.subtle for the request client). CORS-enabled: the pages
  // call the local services on 127.0.0.1 with fetch/XHR.
  webkit_security_manager_register_uri_scheme_as_secure(security, scheme.c_str());
  webkit_security_manager_register_uri_scheme_as_cors_enabled(security, scheme.c_str());

  g_signal_connect(web_context_.get(), "download-started", G_CALLBACK(&Shell::on_download_started), this);

  // Clipboard writes go through navigator.clipboard, which needs a user action and a secure
  // context; the older execCommand route (javascript-can-access-clipboard) stays off.
  // Pages open some windows once a request has answered (a report fetched, then shown), no longer
  // inside the click; only our own interface runs here, and every new window still goes through
  // on_create's routing, so opening without a click is allowed.
  // The pages are forms and tables: accelerated compositing serves none of them, and setting it
  // up (GL in the web process) held the first paint back by seconds and cost the web process
  // over 100 MB where no GPU answers (software GL).
  settings_ = GPtr<WebKitSettings>(webkit_settings_new_with_settings(
      "enable-developer-extras", FALSE, "javascript-can-open-windows-automatically", TRUE,
      "enable-back-forward-navigation-gestures", FALSE, "hardware-acceleration-policy",
      WEBKIT_HARDWARE_ACCELERATION_POLICY_NEVER, nullptr));

  // WebKit delivers the script messages of a window a page opened (a related view, sharing
  // the opener's web process) to the opener's content manager, so windows opened from "main"
  // speak to the bridge as "main". They only ever hold pages of our own origin.
  main_content_ = make_content_manager(context_.config.window.label.c_str());
}

GPtr<WebKitUserContentManager> Shell::make_content_manager(const char* label) {
  GPtr<WebKitUserContentManager> manager(webkit_user_content_manager_new());
  webkit_user_content_manager_add_script(manager.get(), top_frame_script(kBridgeScript).get());
  if (!hooks_.page_probe.empty()) {
    webkit_user_content_manager_add_script(manager.get(), top_frame_script(hooks_.page_probe.c_str()).get());
  }

  labels_.push_back(std::make_unique<std::string>(label));
  const std::string signal = std::string("script-message-with-reply-received::") + kMessageHandler;
  auto* binding = new Binding{this, labels_.back().get()};
  g_signal_connect_data(manager.get(), signal.c_str(), G_CALLBACK(&Shell::on_script_message), binding,
                        [](gpointer p, GClosure*) { delete static_cast<Binding*>(p); },
                        GConnectFlags{});
  webkit_user_content_manager_register_script_message_handler_with_reply(manager.get(), kMessageHandler,
                                                                         nullptr);
  return manager;
}

gboolean Shell::on_script_message(WebKitUserContentManager* manager, JSCValue* value,
                                  WebKitScriptMessageReply* reply, gpointer data) {
  auto* binding = static_cast<Binding*>(data);
  Shell* self = binding->shell;
  std::string message;
  if (jsc_value_is_string(value)) {
    const GCharPtr text(jsc_value_to_string(value));
    message = text ? text.get() : "";
  }
  // The label comes with the content manager; whether the page is local, from the main view.
  bool local = false;
  if (manager == self->main_content_.get() && self->main_view_) {
    local = is_own_origin(uri_of(self->main_view_), kAppOrigin, self->dev_origin_);
  }
  const std::string answer =
      self->dispatch_ ? self->dispatch_(*binding->label, local, message)
                      : std::string(R"({"id":null,"ok":false,"error":"not supported: no host bridge"})");
  const GPtr<JSCValue> out(jsc_value_new_string(jsc_value_get_context(value), answer.c_str()));
  webkit_script_message_reply_return_value(reply, out.get());
  return TRUE;
}

WebKitWebView* Shell::new_view(WebKitWebView* related, WebKitUserContentManager* content) {
  GObject* obj = related ? static_cast<GObject*>(g_object_new(WEBKIT_TYPE_WEB_VIEW, "related-view", related,
                                                              "user-content-manager", content,
                                                              "settings", settings_.get(), nullptr))
                         : static_cast<GObject*>(g_object_new(WEBKIT_TYPE_WEB_VIEW, "web-context",
                                                              web_context_.get(), "user-content-manager",
                                                              content, "settings", settings_.get(), nullptr));
  auto* view = WEBKIT_WEB_VIEW(obj);
  connect_view(view);
  return view;
}

void Shell::connect_view(WebKitWebView* view) {
  g_signal_connect(view, "create", G_CALLBACK(&Shell::on_create), this);
  g_signal_connect(view, "print", G_CALLBACK(&Shell::on_print), this);
  g_signal_connect(view, "load-changed", G_CALLBACK(&Shell::on_load_changed), this);
  if (hooks_.event) {
    g_signal_connect(view, "notify::title", G_CALLBACK(+[](GObject* v, GParamSpec*, gpointer self) {
                       const gchar* t = webkit_web_view_get_title(WEBKIT_WEB_VIEW(v));
                       static_cast<Shell*>(self)->emit("title", t ? t : "");
                     }),
                     this);
  }
}

GtkWindow* Shell::open_main_window(const std::string& uri) {
  const WindowConfig& cfg = context_.config.window;
  main_view_ = new_view(nullptr, main_content_.get());

  GtkWidget* window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
  main_window_ = GTK_WINDOW(window);
  gtk_window_set_title(main_window_, cfg.title.c_str());
  gtk_window_set_default_size(main_window_, cfg.width, cfg.height);
  gtk_window_set_resizable(main_window_, cfg.resizable);
  gtk_window_set_decorated(main_window_, cfg.decorations);
  gtk_window_set_deletable(main_window_, cfg.closable);
  gtk_window_set_position(main_window_, cfg.centered ? GTK_WIN_POS_CENTER : GTK_WIN_POS_NONE);
  gtk_window_set_accept_focus(main_window_, cfg.focus);

  const Icon& icon = context_.icon;
  if (icon.width > 0 && icon.height > 0 &&
      icon.rgba.size() >= static_cast<std::size_t>(icon.width) * static_cast<std::size_t>(icon.height) * 4) {
    GPtr<GdkPixbuf> pixbuf(gdk_pixbuf_new_from_data(icon.rgba.data(), GDK_COLORSPACE_RGB, TRUE, 8, icon.width,
                                                    icon.height, icon.width * 4, nullptr, nullptr));
    gtk_window_set_icon(main_window_, pixbuf.get());
  }

  gtk_container_add(GTK_CONTAINER(window), GTK_WIDGET(main_view_));
  // Closing the main window ends the program; windows it opened go with it.
  g_signal_connect(window, "destroy", G_CALLBACK(+[](GtkWidget*, gpointer self) {
                     static_cast<Shell*>(self)->main_window_ = nullptr;
                     static_cast<Shell*>(self)->main_view_ = nullptr;
                     static_cast<Shell*>(self)->quit_after_storage_settles();
                   }),
                   this);
  webkit_web_view_load_uri(main_view_, uri.c_str());
  if (cfg.visible) gtk_widget_show_all(window);
  return main_window_;
}

void Shell::serve_request(WebKitURISchemeRequest* request, gpointer data) {
  auto* self = static_cast<Shell*>(data);
  const gchar* path = webkit_uri_scheme_request_get_path(request);
  std::optional<assets::Response> found;
  if (self->store_) found = self->store_->resolve(path ? path : "/");
  if (!found) {
    const GErrorHolder error(g_error_new_literal(G_IO_ERROR, G_IO_ERROR_NOT_FOUND, "the entry page is not stored"));
    webkit_uri_scheme_request_finish_error(request, error.get());
    return;
  }
  auto* body = new std::vector<std::uint8_t>(std::move(found->body));
  const auto size = static_cast<gint64>(body->size());
  const std::unique_ptr<GBytes, FreeWith<g_bytes_unref>> bytes(
      g_bytes_new_with_free_func(body->data(), body->size(), &delete_vector, body));
  GPtr<GInputStream> stream(g_memory_input_stream_new_from_bytes(bytes.get()));

  GPtr<WebKitURISchemeResponse> response(webkit_uri_scheme_response_new(stream.get(), size));
  webkit_uri_scheme_response_set_status(response.get(), 200, nullptr);
  webkit_uri_scheme_response_set_content_type(response.get(), found->content_type.c_str());
  SoupMessageHeaders* headers = soup_message_headers_new(SOUP_MESSAGE_HEADERS_RESPONSE);
  // Our own origin only; no content-security policy is sent.
  const std::string origin(kAppOrigin);
  soup_message_headers_append(headers, "Access-Control-Allow-Origin", origin.c_str());
  webkit_uri_scheme_response_set_http_headers(response.get(), headers);  // takes the headers
  webkit_uri_scheme_request_finish_with_response(request, response.get());
}

GtkWidget* Shell::on_create(WebKitWebView* view, WebKitNavigationAction* action, gpointer data) {
  auto* self = static_cast<Shell*>(data);
  WebKitURIRequest* request = webkit_navigation_action_get_request(action);
  const std::string uri = request && webkit_uri_request_get_uri(request) ? webkit_uri_request_get_uri(request) : "";

  switch (route_new_window(uri, kAppOrigin, self->dev_origin_)) {
    case NewWindowRoute::own_window: {
      WebKitWebView* popup = self->new_view(view, self->main_content_.get());
      g_signal_connect(popup, "ready-to-show", G_CALLBACK(&Shell::on_popup_ready), self);
      g_signal_connect(popup, "close", G_CALLBACK(&Shell::on_view_close), self);
      return GTK_WIDGET(popup);
    }
    case NewWindowRoute::default_browser: {
      if (!self->hooks_.default_browser) {
        self->emit("default-browser", uri);
        return nullptr;
      }
      GErrorHolder error;
      if (!gtk_show_uri_on_window(toplevel_of(view), uri.c_str(), GDK_CURRENT_TIME, error.out())) {
        g_warning("cannot open %s in the default browser: %s", uri.c_str(), error.message());
      }
      return nullptr;
    }
    case NewWindowRoute::refuse:
      self->emit("new-window-refused", uri);
      return nullptr;
  }
  return nullptr;
}

void Shell::on_popup_ready(WebKitWebView* view, gpointer data) {
  auto* self = static_cast<Shell*>(data);
  GtkWidget* window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
  int width = self->context_.config.window.width;
  int height = self->context_.config.window.height;
  WebKitWindowProperties* props = webkit_web_view_get_window_properties(view);
  GdkRectangle geometry{};
  webkit_window_properties_get_geometry(props, &geometry);
  if (geometry.width > 0 && geometry.height > 0) {
    width = geometry.width;
    height = geometry.height;
  }
  gtk_window_set_default_size(GTK_WINDOW(window), width, height);
  // A page window is titled by its document.
  const gchar* title = webkit_web_view_get_title(view);
  gtk_window_set_title(GTK_WINDOW(window), title && *title ? title : self->context_.config.window.title.c_str());
  g_signal_connect(view, "notify::title", G_CALLBACK(+[](GObject* v, GParamSpec*, gpointer win) {
                     const gchar* t = webkit_web_view_get_title(WEBKIT_WEB_VIEW(v));
                     if (t && *t) gtk_window_set_title(GTK_WINDOW(win), t);
                   }),
                   window);
  gtk_container_add(GTK_CONTAINER(window), GTK_WIDGET(view));
  gtk_widget_show_all(window);
  self->emit("window-shown", uri_of(view));
}

void Shell::on_view_close(WebKitWebView* view, gpointer data) {
  auto* self = static_cast<Shell*>(data);
  self->emit("window-closed", uri_of(view));
  if (GtkWindow* top = toplevel_of(view)) {
    gtk_widget_destroy(GTK_WIDGET(top));
  } else {
    gtk_widget_destroy(GTK_WIDGET(view));
  }
}

gboolean Shell::on_print(WebKitWebView* view, WebKitPrintOperation* op, gpointer data) {
  auto* self = static_cast<Shell*>(data);
  self->emit("print", uri_of(view));
  if (!self->hooks_.print_dialog) return TRUE;
  webkit_print_operation_run_dialog(op, toplevel_of(view));
  return TRUE;
}

void Shell::on_load_changed(WebKitWebView* view, WebKitLoadEvent event, gpointer data) {
  if (event != WEBKIT_LOAD_FINISHED) return;
  auto* self = static_cast<Shell*>(data);
  if (self->hooks_.event) self->emit(view == self->main_view_ ? "main-loaded" : "window-loaded", uri_of(view));
}

void Shell::on_download_started(WebKitWebContext*, WebKitDownload* download, gpointer data) {
  g_signal_connect(download, "decide-destination", G_CALLBACK(&Shell::on_decide_destination), data);
  g_signal_connect(download, "finished", G_CALLBACK(&Shell::on_download_finished), data);
  g_signal_connect(download, "failed", G_CALLBACK(&Shell::on_download_failed), data);
}

gboolean Shell::on_decide_destination(WebKitDownload* download, gchar* suggested, gpointer data) {
  auto* self = static_cast<Shell*>(data);
  const std::string name = save_name(suggested ? suggested : "");

  switch (self->hooks_.save) {
    case SaveAnswer::to_folder:
      webkit_download_set_allow_overwrite(download, TRUE);
      compat::set_download_destination(download, self->hooks_.save_folder / name);
      return TRUE;
    case SaveAnswer::cancel:
      webkit_download_cancel(download);
      return TRUE;
    case SaveAnswer::ask:
      break;
  }

  WebKitWebView* view = webkit_download_get_web_view(download);
  GtkWindow* parent = view ? toplevel_of(view) : self->main_window_;
  GtkWidget* dialog = gtk_file_chooser_dialog_new("Save File", parent, GTK_FILE_CHOOSER_ACTION_SAVE, "_Cancel",
                                                  GTK_RESPONSE_CANCEL, "_Save", GTK_RESPONSE_ACCEPT, nullptr);
  GtkFileChooser* chooser = GTK_FILE_CHOOSER(dialog);
  gtk_file_chooser_set_do_overwrite_confirmation(chooser, TRUE);
  gtk_file_chooser_set_local_only(chooser, TRUE);
  if (const gchar* downloads = g_get_user_special_dir(G_USER_DIRECTORY_DOWNLOAD)) {
    gtk_file_chooser_set_current_folder(chooser, downloads);
  }
  gtk_file_chooser_set_current_name(chooser, name.c_str());

  if (gtk_dialog_run(GTK_DIALOG(dialog)) == GTK_RESPONSE_ACCEPT) {
    const GCharPtr file(gtk_file_chooser_get_filename(chooser));
    if (file) {
      // The dialog has asked about replacing an existing file already.
      webkit_download_set_allow_overwrite(download, TRUE);
      compat::set_download_destination(download, file.get());
    } else {
      webkit_download_cancel(download);
    }
  } else {
    webkit_download_cancel(download);
  }
  gtk_widget_destroy(dialog);
  return TRUE;
}

void Shell::on_download_finished(WebKitDownload* download, gpointer data) {
  auto* self = static_cast<Shell*>(data);
  // "finished" also follows a failure; only a written file counts.
  if (!webkit_download_get_destination(download)) return;
  if (g_object_get_data(G_OBJECT(download), "velloran-failed")) return;
  self->emit("download-finished", compat::download_destination_path(download).string());
}

void Shell::on_download_failed(WebKitDownload* download, GError* error, gpointer data) {
  auto* self = static_cast<Shell*>(data);
  g_object_set_data(G_OBJECT(download), "velloran-failed", GINT_TO_POINTER(1));
  const bool cancelled = g_error_matches(error, WEBKIT_DOWNLOAD_ERROR, WEBKIT_DOWNLOAD_ERROR_CANCELLED_BY_USER);
  self->emit(cancelled ? "download-cancelled" : "download-failed", cancelled ? "" : describe(error));
}

}  // namespace velloran::window
