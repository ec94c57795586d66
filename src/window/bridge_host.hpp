#pragma once
// The page bridge over GTK: the window state the bridge commands read, and the dispatcher the
// script-message handler calls.
#include <gtk/gtk.h>

#include <memory>
#include <string>
#include <vector>

#include "shell_gtk.hpp"
#include "velloran/context.hpp"

namespace velloran::window {

class BridgeHost {
 public:
  BridgeHost(const Context& context, std::vector<std::string> plugins);
  ~BridgeHost();
  BridgeHost(const BridgeHost&) = delete;
  BridgeHost& operator=(const BridgeHost&) = delete;

  BridgeDispatch dispatcher();
  // The window "main", once it exists; until then window commands answer "not supported".
  void attach(GtkWindow* window);

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace velloran::window
