#pragma once
// What a test run may change about the window's facilities. The shipped program passes the
// defaults (everything as a user sees it); the window tests' own program fills them in.
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace velloran::assets {
class Store;
}

namespace velloran::window {

enum class SaveAnswer {
  ask,        // the save dialog
  to_folder,  // save under the proposed name in `save_folder`, no dialog
  cancel,     // as if the user pressed Cancel
};

struct Hooks {
  // Told what the window did ("window-shown", "download-finished", "print", ...).
  std::function<void(std::string_view what, std::string_view detail)> event;
  SaveAnswer save = SaveAnswer::ask;
  std::filesystem::path save_folder;
  bool print_dialog = true;     // false: report the print call, show no dialog
  bool default_browser = true;  // false: report outside links, start no browser
  // Another store in place of the interface's (the window tests' pages).
  const assets::Store* assets = nullptr;
  // A script run at the start of every page of the main window, after the bridge (the first-paint
  // benchmark's probe, which reports through the page title).
  std::string page_probe;
};

}  // namespace velloran::window
