/*
 * Runs a program as a child process and watches it from outside, through its output and through
 * the X display. For each child, two reader threads store the lines of stdout and stderr with
 * their arrival times under one mutex, and the waiting methods search those stored lines. Windows
 * are found by title on the X server, and clicks and close requests go there as real input and
 * messages. Waits pass through pump, which keeps this process's own GTK connection served, so they
 * belong on the thread that runs GTK, after the default display has been opened.
 */
#include "harness.hpp"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <gdk/gdkx.h>
#include <gtk/gtk.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <set>
#include <stdexcept>

extern char** environ;

namespace velloran::window_test {

// --- child processes -------------------------------------------------------------------

Child::Child(const fs::path& program, const fs::path& cwd,
             const std::map<std::string, std::optional<std::string>>& env) {
  int out_pipe[2], err_pipe[2];
  if (pipe(out_pipe) != 0 || pipe(err_pipe) != 0) throw std::runtime_error("pipe failed");

  // All strings are made ready before the fork. The parent may have other threads, and after fork
  // the child should make only simple system calls, since a lock such as the allocator's could be
  // held by a thread that does not exist there.
  std::map<std::string, std::string> vars;
  for (char** e = environ; *e; ++e) {
    const std::string kv(*e);
    const auto eq = kv.find('=');
    if (eq != std::string::npos) vars[kv.substr(0, eq)] = kv.substr(eq + 1);
  }
  for (const auto& [k, v] : env) {
    // An entry without a value takes an inherited variable away.
    if (v) vars[k] = *v; else vars.erase(k);
  }
  std::vector<std::string> flat;
  for (const auto& [k, v] : vars) flat.push_back(k + "=" + v);
  std::vector<char*> envp;
  // These pointers lead into the strings of flat, which is complete by now and must not change
  // before execve.
  for (auto& s : flat) envp.push_back(s.data());
  envp.push_back(nullptr);
  const std::string prog = program.string();
  const std::string dir = cwd.string();

  pid_ = fork();
  if (pid_ < 0) throw std::runtime_error("fork failed");
  if (pid_ == 0) {
    setpgid(0, 0);  // its own group, so the web processes go with it when we kill it
    dup2(out_pipe[1], STDOUT_FILENO);
    dup2(err_pipe[1], STDERR_FILENO);
    // The child's output now goes through descriptors 1 and 2, so the pipe ends themselves are no
    // longer needed.
    close(out_pipe[0]); close(out_pipe[1]); close(err_pipe[0]); close(err_pipe[1]);
    if (chdir(dir.c_str()) != 0) _exit(127);
    char* argv[] = {const_cast<char*>(prog.c_str()), nullptr};
    execve(prog.c_str(), argv, envp.data());
    _exit(127);
  }
  // The parent must give up its write ends, or reading would never meet the end of the output.
  close(out_pipe[1]);
  close(err_pipe[1]);
  out_.fd = out_pipe[0];
  err_.fd = err_pipe[0];
  // The threads start last, once the descriptors they read are set.
  out_.reader = std::thread([this] { read_loop(out_); });
  err_.reader = std::thread([this] { read_loop(err_); });
}

// Asks the group to end, waits up to three seconds, then kills it. A child that has already exited
// skips both steps.
Child::~Child() {
  if (!wait_exit(0ms)) {
    // A negative pid addresses the whole process group made by setpgid.
    kill(-pid_, SIGTERM);
    if (!wait_exit(3s)) {
      kill(-pid_, SIGKILL);
      wait_exit(3s);
    }
  }
  // Anything left of its group (web processes) goes too.
  kill(-pid_, SIGKILL);
  // A launcher it started holds the pipes open; stop reading instead of waiting for their end.
  stopping_ = true;
  // Joined before the descriptors are closed, so no thread polls a number that has been given to
  // another file.
  if (out_.reader.joinable()) out_.reader.join();
  if (err_.reader.joinable()) err_.reader.join();
  close(out_.fd);
  close(err_.fd);
}

// Cuts the byte stream into lines, keeping an unfinished rest for the next read: "ab", newline,
// "c" followed by "d", newline gives the lines "ab" and "cd".
void Child::read_loop(Stream& s) {
  std::string partial;
  char buf[4096];
  while (!stopping_) {
    pollfd p{s.fd, POLLIN, 0};
    // Waits at most 50 ms, so stopping_ is noticed soon even when nothing is written.
    const int ready = poll(&p, 1, 50);
    if (ready < 0) break;
    if (ready == 0) continue;
    const ssize_t n = read(s.fd, buf, sizeof buf);
    if (n <= 0) break;
    partial.append(buf, static_cast<std::size_t>(n));
    std::size_t nl;
    while ((nl = partial.find('\n')) != std::string::npos) {
      {
        // Line and time are added under one lock, so the same index belongs to both whenever
        // another thread looks.
        std::lock_guard lock(mu_);
        s.lines.push_back(partial.substr(0, nl));
        s.times.push_back(std::chrono::steady_clock::now());
      }
      cv_.notify_all();
      partial.erase(0, nl + 1);
    }
  }
  // Text without a final newline still counts as a line when reading ends.
  if (!partial.empty()) {
    std::lock_guard lock(mu_);
    s.lines.push_back(partial);
    s.times.push_back(std::chrono::steady_clock::now());
  }
  cv_.notify_all();
}

// Every call searches from the first line, so output that came before the call is found too, and
// the same line can answer several calls.
std::optional<std::string> Child::wait_line(Stream& s, const std::function<bool(const std::string&)>& pred,
                                            std::chrono::milliseconds timeout) {
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  std::size_t seen = 0;
  for (;;) {
    {
      std::unique_lock lock(mu_);
      // seen survives the rounds, so each line is tested once per call; the lists only grow, which
      // keeps the index valid.
      for (; seen < s.lines.size(); ++seen) {
        if (pred(s.lines[seen])) return s.lines[seen];
      }
    }
    if (std::chrono::steady_clock::now() >= deadline) return std::nullopt;
    // Keep our own X connection served while we wait: other programs may be talking to us
    // (clipboard) and GDK must see windows come and go.
    pump(20ms);
  }
}

std::optional<std::string> Child::wait_out(const std::function<bool(const std::string&)>& pred,
                                           std::chrono::milliseconds timeout) {
  return wait_line(out_, pred, timeout);
}

std::optional<std::string> Child::wait_err(const std::function<bool(const std::string&)>& pred,
                                           std::chrono::milliseconds timeout) {
  return wait_line(err_, pred, timeout);
}

std::optional<std::string> Child::wait_event(const std::string& what, const std::string& detail_prefix,
                                             std::chrono::milliseconds timeout) {
  // With an empty detail the text ends after the space, so any detail of that event matches.
  const std::string head = "event: " + what + " " + detail_prefix;
  return wait_err([&](const std::string& l) { return l.rfind(head, 0) == 0; }, timeout);
}

std::optional<int> Child::wait_exit(std::chrono::milliseconds timeout) {
  // A child can be collected by waitpid only once, so the result is kept for later calls.
  if (exit_code_) return exit_code_;
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  for (;;) {
    int status = 0;
    const pid_t r = waitpid(pid_, &status, WNOHANG);
    if (r == pid_) {
      // A signal is reported the way shells do it: SIGKILL, number 9, gives 137.
      exit_code_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
      return exit_code_;
    }
    if (r < 0) return exit_code_;
    if (std::chrono::steady_clock::now() >= deadline) return std::nullopt;
    pump(20ms);
  }
}

std::vector<std::string> Child::out_lines() {
  std::lock_guard lock(mu_);
  return out_.lines;
}

std::vector<std::string> Child::err_lines() {
  std::lock_guard lock(mu_);
  return err_.lines;
}

// Gives the time of the first matching line already received and does not wait for one.
std::optional<std::chrono::steady_clock::time_point> Child::out_line_time(
    const std::function<bool(const std::string&)>& pred) {
  std::lock_guard lock(mu_);
  for (std::size_t i = 0; i < out_.lines.size(); ++i) {
    if (pred(out_.lines[i])) return out_.times[i];
  }
  return std::nullopt;
}

bool process_alive(pid_t pid) {
  // Signal 0 sends nothing and only checks that the process can be reached.
  if (kill(pid, 0) != 0) return false;
  // A zombie is not a running launcher.
  const std::string stat_path = "/proc/" + std::to_string(pid) + "/stat";
  FILE* f = std::fopen(stat_path.c_str(), "r");
  if (!f) return false;
  char buf[512] = {};
  const size_t n = std::fread(buf, 1, sizeof buf - 1, f);
  std::fclose(f);
  const std::string stat(buf, n);
  const auto close_paren = stat.rfind(')');
  // The state letter stands two characters after the last ')', which is safe to search for even if
  // the name holds one: "42 (x) Z 1" is a zombie.
  return close_paren != std::string::npos && close_paren + 2 < stat.size() && stat[close_paren + 2] != 'Z';
}

// --- X display --------------------------------------------------------------------------

namespace {

Display* xdisplay() { return GDK_DISPLAY_XDISPLAY(gdk_display_get_default()); }

// Prefers the UTF-8 title and falls back to the older name property; a window with neither gives
// an empty string.
std::string window_title(Display* dpy, Window w) {
  const Atom net_name = XInternAtom(dpy, "_NET_WM_NAME", False);
  const Atom utf8 = XInternAtom(dpy, "UTF8_STRING", False);
  Atom type;
  int format;
  unsigned long count, after;
  unsigned char* data = nullptr;
  std::string title;
  if (XGetWindowProperty(dpy, w, net_name, 0, 1024, False, utf8, &type, &format, &count, &after, &data) ==
          Success &&
      data) {
    title.assign(reinterpret_cast<char*>(data), count);
    XFree(data);
    return title;
  }
  char* name = nullptr;
  if (XFetchName(dpy, w, &name) && name) {
    title = name;
    XFree(name);
  }
  return title;
}

}  // namespace

// The body runs at least once, so even a zero duration handles the waiting events and sleeps 5 ms.
void pump(std::chrono::milliseconds duration) {
  const auto deadline = std::chrono::steady_clock::now() + duration;
  do {
    while (gtk_events_pending()) gtk_main_iteration_do(FALSE);
    std::this_thread::sleep_for(5ms);
  } while (std::chrono::steady_clock::now() < deadline);
}

// Lists the visible direct children of the root window. A window that a window manager has put
// inside a frame is not looked for deeper down.
std::vector<TopWindow> top_windows() {
  Display* dpy = xdisplay();
  XSync(dpy, False);
  Window root = DefaultRootWindow(dpy), parent, *children = nullptr;
  unsigned int count = 0;
  std::vector<TopWindow> out;
  // A window can vanish between the query and the calls on it. Without the trap, that X error
  // would end the test program.
  gdk_x11_display_error_trap_push(gdk_display_get_default());
  if (XQueryTree(dpy, root, &root, &parent, &children, &count)) {
    for (unsigned int i = 0; i < count; ++i) {
      XWindowAttributes attrs;
      if (!XGetWindowAttributes(dpy, children[i], &attrs) || attrs.map_state != IsViewable) continue;
      TopWindow w;
      w.xid = children[i];
      w.title = window_title(dpy, children[i]);
      w.width = attrs.width;
      w.height = attrs.height;
      Window child;
      // Turns the window's corner into root coordinates, which click and capture work with.
      XTranslateCoordinates(dpy, children[i], root, 0, 0, &w.x, &w.y, &child);
      out.push_back(w);
    }
    if (children) XFree(children);
  }
  gdk_x11_display_error_trap_pop_ignored(gdk_display_get_default());
  return out;
}

// Looks before it checks the deadline, so a window already there is found even with a zero
// timeout.
std::optional<TopWindow> wait_window(const std::string& title, std::chrono::milliseconds timeout) {
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  for (;;) {
    for (const auto& w : top_windows()) {
      if (w.title == title) return w;
    }
    if (std::chrono::steady_clock::now() >= deadline) return std::nullopt;
    pump(50ms);
  }
}

bool wait_window_gone(const std::string& title, std::chrono::milliseconds timeout) {
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  for (;;) {
    bool present = false;
    for (const auto& w : top_windows()) present = present || w.title == title;
    if (!present) return true;
    if (std::chrono::steady_clock::now() >= deadline) return false;
    pump(50ms);
  }
}

// Reads the area from the root window, so it shows what is on screen there, including anything
// lying over the window. The caller owns the result, which is null on failure.
GdkPixbuf* capture(const TopWindow& window) {
  GdkWindow* root = gdk_get_default_root_window();
  return gdk_pixbuf_get_from_window(root, window.x, window.y, window.width, window.height);
}

std::size_t distinct_colours(GdkPixbuf* pixbuf) {
  std::set<std::uint32_t> colours;
  const int w = gdk_pixbuf_get_width(pixbuf), h = gdk_pixbuf_get_height(pixbuf);
  const int stride = gdk_pixbuf_get_rowstride(pixbuf), n = gdk_pixbuf_get_n_channels(pixbuf);
  const guchar* px = gdk_pixbuf_read_pixels(pixbuf);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      const guchar* p = px + y * stride + x * n;
      // Packs the three colour bytes into one number, so (1, 2, 3) becomes 0x010203; a fourth
      // channel is ignored.
      colours.insert((std::uint32_t{p[0]} << 16) | (std::uint32_t{p[1]} << 8) | p[2]);
    }
  }
  return colours.size();
}

// Sends real pointer input in root coordinates, so it reaches whatever window lies on top there.
// The pauses let the program see the move, the press and the release as separate steps.
void click(int x, int y) {
  Display* dpy = xdisplay();
  XTestFakeMotionEvent(dpy, -1, x, y, CurrentTime);
  XSync(dpy, False);
  std::this_thread::sleep_for(50ms);
  XTestFakeButtonEvent(dpy, 1, True, CurrentTime);
  XSync(dpy, False);
  std::this_thread::sleep_for(50ms);
  XTestFakeButtonEvent(dpy, 1, False, CurrentTime);
  XSync(dpy, False);
}

// Sends the message a window manager sends for its close button, so the program runs its own
// closing steps instead of being cut off.
void request_close(const TopWindow& window) {
  Display* dpy = xdisplay();
  XEvent ev{};
  ev.xclient.type = ClientMessage;
  ev.xclient.window = window.xid;
  ev.xclient.message_type = XInternAtom(dpy, "WM_PROTOCOLS", False);
  ev.xclient.format = 32;
  ev.xclient.data.l[0] = static_cast<long>(XInternAtom(dpy, "WM_DELETE_WINDOW", False));
  ev.xclient.data.l[1] = CurrentTime;
  XSendEvent(dpy, window.xid, False, NoEventMask, &ev);
  XSync(dpy, False);
}

std::optional<std::string> clipboard_text(std::chrono::milliseconds timeout) {
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  GtkClipboard* clipboard = gtk_clipboard_get(GDK_SELECTION_CLIPBOARD);
  for (;;) {
    // Runs the GTK main loop until the owner answers, and gives null when the clipboard holds no
    // text.
    if (gchar* text = gtk_clipboard_wait_for_text(clipboard)) {
      std::string out(text);
      g_free(text);
      return out;
    }
    if (std::chrono::steady_clock::now() >= deadline) return std::nullopt;
    pump(100ms);
  }
}

TempDir::TempDir() {
  std::string tmpl = (fs::temp_directory_path() / "velloran-window-XXXXXX").string();
  // mkdtemp writes the chosen name over the X characters, so it needs the string's own buffer.
  if (!mkdtemp(tmpl.data())) throw std::runtime_error("mkdtemp failed");
  path_ = tmpl;
}

TempDir::~TempDir() {
  std::error_code ec;
  // The overload with an error code does not throw on a failed removal, which matters in a
  // destructor.
  fs::remove_all(path_, ec);
}

}  // namespace velloran::window_test
