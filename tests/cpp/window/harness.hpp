#pragma once
// What the window tests need from outside the program: start it with its console captured,
// and look at the X display it draws on (windows, pixels, clipboard, clicks).
#include <gdk-pixbuf/gdk-pixbuf.h>
#include <sys/types.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace velloran::window_test {

using namespace std::chrono_literals;
namespace fs = std::filesystem;

// A started program whose stdout and stderr lines are collected as they come.
class Child {
 public:
  // `env` entries replace or add variables; a value of nullopt removes one.
  Child(const fs::path& program, const fs::path& cwd,
        const std::map<std::string, std::optional<std::string>>& env);
  ~Child();  // kills the program (and its process group) if it still runs
  Child(const Child&) = delete;
  Child& operator=(const Child&) = delete;

  // Waits until a line of the stream satisfies `pred`; the line, or nothing after `timeout`.
  std::optional<std::string> wait_out(const std::function<bool(const std::string&)>& pred,
                                      std::chrono::milliseconds timeout);
  std::optional<std::string> wait_err(const std::function<bool(const std::string&)>& pred,
                                      std::chrono::milliseconds timeout);
  // A stderr line "event: <what> <detail>" with this `what` (and detail prefix).
  std::optional<std::string> wait_event(const std::string& what, const std::string& detail_prefix,
                                        std::chrono::milliseconds timeout);

  // Exit code after the program ended by itself, or nothing after `timeout`.
  std::optional<int> wait_exit(std::chrono::milliseconds timeout);

  std::vector<std::string> out_lines();
  std::vector<std::string> err_lines();
  // When the first stdout line satisfying `pred` was read, if one has come.
  std::optional<std::chrono::steady_clock::time_point> out_line_time(
      const std::function<bool(const std::string&)>& pred);
  pid_t pid() const { return pid_; }

 private:
  struct Stream {
    int fd = -1;
    std::vector<std::string> lines;
    std::vector<std::chrono::steady_clock::time_point> times;  // one per line, as read
    std::thread reader;
  };
  std::optional<std::string> wait_line(Stream& s, const std::function<bool(const std::string&)>& pred,
                                       std::chrono::milliseconds timeout);
  void read_loop(Stream& s);

  std::atomic<bool> stopping_{false};
  pid_t pid_ = -1;
  std::optional<int> exit_code_;
  std::mutex mu_;
  std::condition_variable cv_;
  Stream out_, err_;
};

bool process_alive(pid_t pid);

// --- X display, through GDK and XTest -------------------------------------------------

struct TopWindow {
  unsigned long xid = 0;
  std::string title;
  int x = 0, y = 0, width = 0, height = 0;  // root coordinates, inner size
};

// Mapped top-level windows with their titles.
std::vector<TopWindow> top_windows();
std::optional<TopWindow> wait_window(const std::string& title, std::chrono::milliseconds timeout);
bool wait_window_gone(const std::string& title, std::chrono::milliseconds timeout);

// The window's pixels (nullptr when it cannot be read). Unref with g_object_unref.
GdkPixbuf* capture(const TopWindow& window);
// How many distinct colours the picture holds: a blank or single-colour window gives 1 or 2.
std::size_t distinct_colours(GdkPixbuf* pixbuf);

// A real click (XTest) at root coordinates: the page sees it as the user's action.
void click(int x, int y);
// Asks the window to close, as the title bar's close button does (WM_DELETE_WINDOW).
void request_close(const TopWindow& window);

// The CLIPBOARD selection's text, as another program reads it.
std::optional<std::string> clipboard_text(std::chrono::milliseconds timeout);

// Lets GDK handle pending events for a while (needed while waiting on other programs' windows).
void pump(std::chrono::milliseconds duration);

// A fresh folder under the test temp folder, removed when the object goes.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  const fs::path& path() const { return path_; }

 private:
  fs::path path_;
};

}  // namespace velloran::window_test
