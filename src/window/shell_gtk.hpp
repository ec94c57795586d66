#pragma once
// The GTK/WebKit side of the window: one web context, the main window, the windows pages open,
// downloads and printing. Decisions come from shell_core; this file only talks to the toolkit.
#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "gobject_ptr.hpp"
#include "hooks.hpp"
#include "shell_core.hpp"
#include "velloran/context.hpp"

namespace velloran::window {

// Answers one bridge message (JSON text) of a page in the window with this label.
using BridgeDispatch =
    std::function<std::string(std::string_view label, bool local_origin, std::string_view json)>;

class Shell {
 public:
  Shell(const Context& context, const DataFolders& folders, const Hooks& hooks,
        BridgeDispatch dispatch, std::string dev_origin);
  ~Shell();
  Shell(const Shell&) = delete;
  Shell& operator=(const Shell&) = delete;

  // Creates the window "main" and starts loading the entry page.
  GtkWindow* open_main_window(const std::string& uri);

  GtkWindow* main_window() const { return main_window_; }
  WebKitWebView* main_view() const { return main_view_; }

 private:
  void build_web_context(const DataFolders& folders);
  GPtr<WebKitUserContentManager> make_content_manager(const char* label);
  WebKitWebView* new_view(WebKitWebView* related, WebKitUserContentManager* content);
  void connect_view(WebKitWebView* view);
  void emit(std::string_view what, std::string_view detail) const;
  void quit_after_storage_settles();

  static void serve_request(WebKitURISchemeRequest* request, gpointer self);
  static GtkWidget* on_create(WebKitWebView* view, WebKitNavigationAction* action, gpointer self);
  static void on_popup_ready(WebKitWebView* view, gpointer self);
  static void on_view_close(WebKitWebView* view, gpointer self);
  static gboolean on_print(WebKitWebView* view, WebKitPrintOperation* op, gpointer self);
  static void on_load_changed(WebKitWebView* view, WebKitLoadEvent event, gpointer self);
  static void on_download_started(WebKitWebContext* ctx, WebKitDownload* download, gpointer self);
  static gboolean on_decide_destination(WebKitDownload* download, gchar* suggested, gpointer self);
  static void on_download_finished(WebKitDownload* download, gpointer self);
  static void on_download_failed(WebKitDownload* download, GError* error, gpointer self);
  static gboolean on_script_message(WebKitUserContentManager* manager, JSCValue* value,
                                    WebKitScriptMessageReply* reply, gpointer label);

  const Context& context_;
  const assets::Store* store_;
  Hooks hooks_;
  BridgeDispatch dispatch_;
  std::string dev_origin_;

  GPtr<WebKitWebsiteDataManager> data_manager_;
  GPtr<WebKitWebContext> web_context_;
  GPtr<WebKitSettings> settings_;
  GPtr<WebKitUserContentManager> main_content_;
  GtkWindow* main_window_ = nullptr;
  WebKitWebView* main_view_ = nullptr;
  // Labels the script-message handlers are bound to; they outlive the content managers.
  std::vector<std::unique_ptr<std::string>> labels_;
};

// A GError's message, for reports.
std::string describe(const GError* error);

}  // namespace velloran::window
