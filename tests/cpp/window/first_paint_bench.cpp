// First paint in the real window (a benchmark, run by hand). Starts the program as a new user
// would (fresh data folders, a backend launcher already running) and reports per run and as the
// median: exec -> window-ready line, exec -> first content in the window, exec -> sign-in page
// painted (the window's pixels settle on the page), and the private memory of the program and of
// its web process with the page shown. Then the paint probe (the program with a page probe) is
// started the same way, and the page's own timings tell where the time goes.
//
//   velloran_bench_first_paint [--runs N] [--program PATH] [--probe PATH | --no-probe] [--shot FILE]
//
// Needs an X display and the stand-in services on their ports: scripts/measure-first-paint.sh
// sets both up.
#include <arpa/inet.h>
#include <gtk/gtk.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>

#include "harness.hpp"

namespace velloran::window_test {
namespace {

using Clock = std::chrono::steady_clock;

const std::string kTitle = "OstrikOneV0.0.1";
// Looked for anywhere in a stdout line, so text before or after it does not matter.
const std::string kReady = "ready, window created";
const std::string kStartingFe = "Starting FE...";
// A frame that changes more than this share of the window's pixels is a step of the paint; the
// caret, the status spinner and a status word changing stay below it.
constexpr double kSignificantChange = 0.01;
// The page counts as painted once no significant change followed for this long.
constexpr auto kSettle = 2500ms;
// Ends a run whose window never appears or whose pixels never settle. It has to stay well above
// kSettle, which is spent in full after the last change.
constexpr auto kRunLimit = 25s;

// The page reports its marks through its title, which arrives on stderr as an event line.
bool is_probe_line(const std::string& l) { return l.rfind("event: title probe ", 0) == 0; }

double ms_between(Clock::time_point a, Clock::time_point b) {
  return std::chrono::duration<double, std::milli>(b - a).count();
}

// Tries a real connection on the loopback address and closes it again at once; nothing is sent.
bool port_open(int port) {
  const int fd = socket(AF_INET, SOCK_STREAM, 0);
  if (fd < 0) return false;
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_port = htons(static_cast<std::uint16_t>(port));
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  const bool up = connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0;
  close(fd);
  return up;
}

// --- memory ---------------------------------------------------------------------------------

std::string read_text(const fs::path& p) {
  std::ifstream in(p);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// Private (clean and dirty) memory of a process in MiB, or -1 when it cannot be read.
double private_mib(pid_t pid) {
  std::istringstream in(read_text("/proc/" + std::to_string(pid) + "/smaps_rollup"));
  double kib = 0;
  bool any = false;
  for (std::string line; std::getline(in, line);) {
    if (line.rfind("Private_Clean:", 0) == 0 || line.rfind("Private_Dirty:", 0) == 0) {
      // A line reads like "Private_Dirty:     120 kB": stod skips the spaces and stops before the
      // unit.
      kib += std::stod(line.substr(line.find(':') + 1));
      any = true;
    }
  }
  // Tells a process with no private pages (0) from one whose file was missing or empty (-1).
  return any ? kib / 1024.0 : -1;
}

// Every descendant of `root` with its command name.
std::vector<std::pair<pid_t, std::string>> descendants(pid_t root) {
  // One snapshot of the process table, walked afterwards, so /proc is listed only once. A process
  // that ends meanwhile gives an empty stat text and is skipped.
  std::map<pid_t, std::pair<pid_t, std::string>> procs;  // pid -> (parent, name)
  for (const auto& entry : fs::directory_iterator("/proc")) {
    const std::string name = entry.path().filename().string();
    if (name.empty() || !std::all_of(name.begin(), name.end(), ::isdigit)) continue;
    const std::string stat = read_text(entry.path() / "stat");
    // The name stands in parentheses and may hold spaces and parentheses itself, so the last ')'
    // ends it. For "42 (a) b) S 7" the name is "a) b" and the parent 7.
    const auto open = stat.find('('), close = stat.rfind(')');
    if (open == std::string::npos || close == std::string::npos) continue;
    std::istringstream rest(stat.substr(close + 2));
    char state = 0;
    pid_t parent = 0;
    rest >> state >> parent;
    procs[std::stoi(name)] = {parent, stat.substr(open + 1, close - open - 1)};
  }
  std::vector<std::pair<pid_t, std::string>> out;
  // Processes whose children are still to be found. A pid has one parent in the snapshot, so it is
  // added once.
  std::vector<pid_t> todo{root};
  while (!todo.empty()) {
    const pid_t p = todo.back();
    todo.pop_back();
    for (const auto& [pid, info] : procs) {
      if (info.first == p) {
        out.emplace_back(pid, info.second);
        todo.push_back(pid);
      }
    }
  }
  return out;
}

// Sums over the web processes below the program, or gives -1 when there is none. The kernel cuts
// command names to 15 characters, which is why the name compared lacks its last letter.
double web_process_mib(pid_t program) {
  double total = -1;
  for (const auto& [pid, name] : descendants(program)) {
    // The max lifts the "none found" mark of -1 to 0 before the first process is added.
    if (name.rfind("WebKitWebProces", 0) == 0) total = std::max(total, 0.0) + private_mib(pid);
  }
  return total;
}

// --- pixels ---------------------------------------------------------------------------------

struct FrameStats {
  std::size_t changed = 0;  // pixels unlike the previous frame's
  std::size_t content = 0;  // pixels unlike the top-left corner's
  std::size_t total = 0;
};

// Compares the first three bytes of each pixel, leaving out a fourth channel if there is one.
// Without a previous frame, or with one of another size, every pixel counts as changed.
FrameStats compare(GdkPixbuf* previous, GdkPixbuf* shot) {
  FrameStats s;
  const int w = gdk_pixbuf_get_width(shot), h = gdk_pixbuf_get_height(shot);
  // Rows may be padded, so a row is reached by its stride and not by width times channels.
  const int stride = gdk_pixbuf_get_rowstride(shot), n = gdk_pixbuf_get_n_channels(shot);
  const guchar* px = gdk_pixbuf_read_pixels(shot);
  const bool same_size = previous && gdk_pixbuf_get_width(previous) == w && gdk_pixbuf_get_height(previous) == h;
  const guchar* old = same_size ? gdk_pixbuf_read_pixels(previous) : nullptr;
  const int old_stride = same_size ? gdk_pixbuf_get_rowstride(previous) : 0;
  s.total = static_cast<std::size_t>(w) * static_cast<std::size_t>(h);
  for (int y = 0; y < h; ++y) {
    const guchar* row = px + y * stride;
    for (int x = 0; x < w; ++x) {
      const guchar* p = row + x * n;
      // px still points at the first pixel of the image, the corner taken as background.
      if (std::memcmp(p, px, 3) != 0) ++s.content;
      if (!old || std::memcmp(p, old + y * old_stride + x * n, 3) != 0) ++s.changed;
    }
  }
  return s;
}

// --- one start --------------------------------------------------------------------------------

// A program copy beside binaries/backend_launcher.exe (present, but never started: a launcher
// runs already).
struct Install {
  // One copy serves all runs of a program; each run only gets its own home folder inside it.
  TempDir dir;
  explicit Install(const fs::path& program) {
    fs::copy_file(program, exe());
    fs::create_directories(dir.path() / "binaries");
    const fs::path launcher = dir.path() / "binaries" / "backend_launcher.exe";
    // The unnamed stream is closed at the end of this statement, so the script is complete before
    // its permissions are set.
    std::ofstream(launcher) << "#!/bin/sh\nexit 0\n";
    fs::permissions(launcher, fs::perms::owner_all);
  }
  fs::path exe() const { return dir.path() / "velloran"; }
};

// Times are milliseconds after exec. A value of -1 means not measured, and the report leaves
// negative values out.
struct Start {
  double starting = -1, ready = -1, content = -1, painted = -1;
  double program_mib = -1, web_mib = -1;
  std::map<std::string, double> probe;  // the probe's marks, ms after exec
};

// Puts the page's marks on the same scale as the other times. The page gives "origin" as wall
// clock time and the rest relative to it: with exec at 1000, "origin=1400 response=50" becomes
// navigation 400 and response 450.
std::map<std::string, double> parse_probe(const std::string& line, double exec_epoch_ms) {
  std::map<std::string, double> raw;
  std::istringstream in(line.substr(line.find("probe ") + 6));
  for (std::string field; in >> field;) {
    const auto eq = field.find('=');
    if (eq != std::string::npos) raw[field.substr(0, eq)] = std::stod(field.substr(eq + 1));
  }
  std::map<std::string, double> out;
  const double origin = raw.count("origin") ? raw["origin"] - exec_epoch_ms : -1;
  for (const auto& [k, v] : raw) {
    if (k == "origin") out["navigation"] = origin;
    else out[k] = origin + v;
  }
  return out;
}

// Starts the program once, captures its window until the picture settles, then reads the log times
// and memory and closes it. Returns nothing when the ready line is missing or the picture did not
// settle within kRunLimit.
std::optional<Start> start_once(const Install& install, int run, bool probe, const fs::path& shot_file) {
  // A folder per run number keeps caches and stored data of one run from speeding up the next.
  const fs::path home = install.dir.path() / ("home-" + std::to_string(run));
  fs::create_directories(home);
  const std::map<std::string, std::optional<std::string>> env = {
      {"HOME", home.string()},
      {"XDG_DATA_HOME", (home / "data").string()},
      {"XDG_CACHE_HOME", (home / "cache").string()},
  };
  Start s;
  // Two clocks are read for one moment: the wall clock can be compared with the page's origin,
  // while the steady clock measures intervals without jumps. Both are read before the fork, so
  // starting the process counts too.
  const double exec_epoch_ms =
      std::chrono::duration<double, std::milli>(std::chrono::system_clock::now().time_since_epoch()).count();
  const auto exec = Clock::now();
  Child app(install.exe(), install.dir.path(), env);

  std::optional<TopWindow> window;
  GdkPixbuf* previous = nullptr;
  std::optional<Clock::time_point> content, last_change;
  bool settled = false;
  while (Clock::now() - exec < kRunLimit) {
    if (!window) {
      for (const auto& w : top_windows()) {
        // Once found, the window is kept and not looked up again; all captures use the position
        // and size it had then.
        if (w.title == kTitle) window = w;
      }
      if (!window) {
        pump(5ms);
        continue;
      }
    }
    GdkPixbuf* shot = capture(*window);
    // Taken after the capture, so a frame is never dated earlier than it was seen.
    const auto now = Clock::now();
    if (!shot) break;
    const FrameStats f = compare(previous, shot);
    if (previous) g_object_unref(previous);
    previous = shot;
    // More than one percent of the pixels must differ from the corner: in an 800 by 600 window
    // that is over 4800 of 480000.
    const bool has_content = f.content * 100 > f.total;
    if (has_content && !content) content = now;
    // The first frame has nothing to be compared with and counts as changed throughout, so
    // last_change is set from the first capture on.
    if (f.changed > kSignificantChange * static_cast<double>(f.total)) last_change = now;
    // With a zero timeout the lines received so far are searched once without waiting, which keeps
    // the capture rate up. A probe run goes on until its line has come, even if the pixels are
    // already still.
    const bool probe_done = !probe || app.wait_err(is_probe_line, 0ms);
    if (has_content && last_change && now - *last_change >= kSettle && probe_done) {
      settled = true;
      break;
    }
    // About one capture per frame; a capture takes a few milliseconds of the X server.
    std::this_thread::sleep_for(8ms);
  }
  // The reader thread stamped each line as it arrived, so looking it up after the loop loses no
  // precision.
  const auto ready = app.out_line_time([](const std::string& l) { return l.find(kReady) != std::string::npos; });
  if (ready) s.ready = ms_between(exec, *ready);
  if (const auto starting = app.out_line_time([](const std::string& l) { return l.find(kStartingFe) != std::string::npos; })) {
    s.starting = ms_between(exec, *starting);
  }
  if (content) s.content = ms_between(exec, *content);
  if (settled) {
    // The time of the last change and not of the check: a page that stops changing at 900 ms is
    // noticed at about 3400 ms but reported as 900.
    s.painted = ms_between(exec, *last_change);
    // Memory is read while the program still runs with the page shown; after the close request
    // below there would be nothing to read.
    s.program_mib = private_mib(app.pid());
    s.web_mib = web_process_mib(app.pid());
    // previous is the last frame captured, the settled page. It has to be saved before its
    // reference is dropped below.
    if (!shot_file.empty() && previous) gdk_pixbuf_save(previous, shot_file.c_str(), "png", nullptr, nullptr);
  }
  if (previous) g_object_unref(previous);
  if (probe) {
    if (const auto line = app.wait_err(is_probe_line, 0ms)) {
      s.probe = parse_probe(*line, exec_epoch_ms);
    }
  }
  if (window) request_close(*window);
  app.wait_exit(10s);
  // A missing "Starting FE..." line does not spoil the run; its time stays -1 and is left out of
  // the medians.
  if (!ready || !settled) return std::nullopt;
  return s;
}

// --- report ---------------------------------------------------------------------------------

double median(std::vector<double> v) {
  // Drops the "not measured" marks, which would otherwise pull the result down.
  v.erase(std::remove_if(v.begin(), v.end(), [](double x) { return x < 0; }), v.end());
  if (v.empty()) return -1;
  std::sort(v.begin(), v.end());
  // An even count takes the mean of the two middle values: 10, 20, 30, 40 gives 25.
  return v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
}

// Sorted first, so front and back are the smallest and largest: 10, 20, 30, 40 gives "median 25 ms
// (10 to 40)".
std::string range_of(std::vector<double> v, const char* unit) {
  v.erase(std::remove_if(v.begin(), v.end(), [](double x) { return x < 0; }), v.end());
  if (v.empty()) return "n/a";
  std::sort(v.begin(), v.end());
  char buf[128];
  std::snprintf(buf, sizeof buf, "median %.0f %s (%.0f to %.0f)", median(v), unit, v.front(), v.back());
  return buf;
}

struct Options {
  int runs = 7;
  fs::path program = VELLORAN_EXE;
  fs::path probe = PROBE_EXE;
  fs::path shot;
};

int run(const Options& o) {
  // Only a warning: the start can still be timed without the services.
  if (!port_open(8081) || !port_open(8600)) {
    std::cerr << "warning: the stand-in services do not answer on 8081/8600; the sign-in page will show no connection\n";
  }
  // The running backend: any process whose name holds "backend_launcher".
  TempDir launcher_dir;
  // A copy of sleep under the launcher's name stands in for it. The kernel's short process name
  // holds only 15 characters, but the path and the first argument carry the name in full.
  const fs::path sleeper = launcher_dir.path() / "backend_launcher";
  fs::copy_file("/bin/sleep", sleeper);
  const pid_t launcher = fork();
  if (launcher == 0) {
    execl(sleeper.c_str(), "backend_launcher", "3600", static_cast<char*>(nullptr));
    // Reached only if exec failed. _exit leaves out the exit handlers and the flushing of output
    // buffers copied from the parent.
    _exit(127);
  }

  Install install(o.program);
  std::vector<Start> starts;
  for (int i = 1; i <= o.runs; ++i) {
    // Only the first run is given a file for the picture.
    const auto s = start_once(install, i, false, i == 1 ? o.shot : fs::path());
    if (!s) {
      std::cerr << "run " << i << ": no window-ready line or the page never settled\n";
      continue;
    }
    std::printf("run %d: Starting FE %.0f ms, window ready %.0f ms, first content %.0f ms, sign-in painted %.0f ms; "
                "private memory: program %.1f MiB, web process %.1f MiB\n",
                i, s->starting, s->ready, s->content, s->painted, s->program_mib, s->web_mib);
    starts.push_back(*s);
  }
  // Collects one field, chosen by member pointer, from all successful runs.
  auto pick = [&](double Start::*field) {
    std::vector<double> v;
    for (const auto& s : starts) v.push_back(s.*field);
    return v;
  };
  std::printf("\n%s, %zu of %d runs\n", o.program.c_str(), starts.size(), o.runs);
  std::printf("exec -> Starting FE:       %s\n", range_of(pick(&Start::starting), "ms").c_str());
  std::printf("exec -> window ready:      %s\n", range_of(pick(&Start::ready), "ms").c_str());
  std::printf("exec -> first content:     %s\n", range_of(pick(&Start::content), "ms").c_str());
  std::printf("exec -> sign-in painted:   %s\n", range_of(pick(&Start::painted), "ms").c_str());
  std::printf("private memory, program:   %s\n", range_of(pick(&Start::program_mib), "MiB").c_str());
  std::printf("private memory, web proc.: %s\n", range_of(pick(&Start::web_mib), "MiB").c_str());

  // An empty path, as --no-probe sets it, leaves this part out.
  if (!o.probe.empty()) {
    Install probe_install(o.probe);
    // Samples by mark name. A run lacking a mark adds nothing to it, so marks can rest on
    // different numbers of runs.
    std::map<std::string, std::vector<double>> marks;
    std::vector<double> painted;
    for (int i = 1; i <= o.runs; ++i) {
      const auto s = start_once(probe_install, i, true, fs::path());
      if (!s) continue;
      painted.push_back(s->painted);
      for (const auto& [k, v] : s->probe) marks[k].push_back(v);
    }
    // A mark no run reported shows as -1. The count is asked first because marks[k] would add an
    // empty entry.
    auto at = [&](const char* k) { return marks.count(k) ? median(marks[k]) : -1.0; };
    std::printf("\nwhere the time goes (paint probe, medians of %zu runs, ms after exec)\n", painted.size());
    const struct {
      const char* key;
      const char* what;
    } stages[] = {
        {"navigation", "navigation starts (launcher road with its 0.8 s wait, toolkit, window, web process)"},
        {"response", "entry page received from the store"},
        {"dcl", "entry scripts fetched, parsed and run"},
        {"render", "first element in the page (first render)"},
        {"signin", "sign-in form in the page (gate, page bundle loaded, rendered)"},
        {"fcp", "first contentful paint (as the page reports it)"},
        {"frame", "next frame after the form"},
        {"painted", "that frame painted by the web process (two frames later)"},
        {"fonts", "fonts ready"},
    };
    for (const auto& st : stages) std::printf("  %7.0f  %s\n", at(st.key), st.what);
    std::printf("  %7.0f  painted in the window (pixels settled)\n", median(painted));
  }
  kill(launcher, SIGTERM);
  // Collects the ended process, so no zombie bearing the launcher's name is left.
  waitpid(launcher, nullptr, 0);
  // Success needs every run of the program to have settled; failed probe runs do not change the
  // exit code.
  return starts.size() == static_cast<std::size_t>(o.runs) ? 0 : 1;
}

}  // namespace
}  // namespace velloran::window_test

int main(int argc, char** argv) {
  using velloran::window_test::Options;
  Options o;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    // An option that needs a value but stands last matches no branch and ends in the usage
    // message.
    const bool has_value = i + 1 < argc;
    // Text that is not a number gives 0 from atoi and so one run.
    if (a == "--runs" && has_value) o.runs = std::max(1, std::atoi(argv[++i]));
    else if (a == "--program" && has_value) o.program = argv[++i];
    else if (a == "--probe" && has_value) o.probe = argv[++i];
    else if (a == "--no-probe") o.probe.clear();
    else if (a == "--shot" && has_value) o.shot = argv[++i];
    else {
      std::fprintf(stderr, "usage: %s [--runs N] [--program PATH] [--probe PATH | --no-probe] [--shot FILE]\n", argv[0]);
      return 2;
    }
  }
  // Comes after the options, so the usage message works without a display. Finding and capturing
  // windows needs the default display opened here.
  if (!gtk_init_check(&argc, &argv)) {
    std::fprintf(stderr, "needs an X display (scripts/measure-first-paint.sh runs it under Xvfb)\n");
    return 2;
  }
  return velloran::window_test::run(o);
}
