// The real program under X, installed in a folder of its own with a stand-in launcher script
// in binaries/: its console lines, its window, its page, closing and starting again.
#include <gtest/gtest.h>
#include <signal.h>

#include <fstream>

#include "harness.hpp"

namespace velloran::window_test {
namespace {

const std::string kTitle = "OstrikOneV0.0.1";
const std::string kReady = "\xF0\x9F\xAA\x9F WebKitGTK ready, window created";

// A copy of the program beside binaries/, so its paths derive from where it lies.
struct Install {
  TempDir dir;
  fs::path exe() const { return dir.path() / "velloran"; }
  fs::path pid_file() const { return dir.path() / "launcher.pid"; }

  explicit Install(bool with_launcher) {
    fs::copy_file(VELLORAN_EXE, exe());
    fs::create_directories(dir.path() / "binaries");
    fs::create_directories(dir.path() / "home");
    if (!with_launcher) return;
    // Starts in the program's folder, signals readiness after a while and keeps running (for
    // two minutes at most, should a test die before it can stop it).
    const fs::path launcher = dir.path() / "binaries" / "backend_launcher.exe";
    std::ofstream(launcher) << "#!/bin/sh\n"
                               "echo $$ > launcher.pid\n"
                               "trap 'exit 0' TERM\n"
                               "sleep 1.5\n"
                               ": > backend_ready.signal\n"
                               "i=0; while [ $i -lt 120 ]; do sleep 1; i=$((i+1)); done\n";
    fs::permissions(launcher, fs::perms::owner_all);
  }

  ~Install() {
    if (const auto pid = launcher_pid()) kill(*pid, SIGTERM);
  }

  std::optional<pid_t> launcher_pid() const {
    std::ifstream in(pid_file());
    pid_t pid = 0;
    if (in >> pid && pid > 0) return pid;
    return std::nullopt;
  }

  std::map<std::string, std::optional<std::string>> env() const {
    return {{"HOME", (dir.path() / "home").string()},
            {"XDG_DATA_HOME", (dir.path() / "home" / "data").string()},
            {"XDG_CACHE_HOME", (dir.path() / "home" / "cache").string()}};
  }

  std::string first_line() const { return "\xF0\x9F\x9A\x80 Cek backend dari \"" + (dir.path() / "binaries").string() + "\""; }
};

// Lines up to and including the ready line (the program prints nothing after it).
std::vector<std::string> lines_until_ready(Child& app) {
  EXPECT_TRUE(app.wait_out([](const std::string& l) { return l == kReady; }, 20s)) << "no window-ready line";
  return app.out_lines();
}

// The page has drawn: more than a blank window's few colours.
bool page_drawn(const TopWindow& window, const fs::path& save_as) {
  const auto deadline = std::chrono::steady_clock::now() + 15s;
  while (std::chrono::steady_clock::now() < deadline) {
    if (GdkPixbuf* shot = capture(window)) {
      const std::size_t colours = distinct_colours(shot);
      if (colours >= 8) {
        gdk_pixbuf_save(shot, save_as.c_str(), "png", nullptr, nullptr);
        g_object_unref(shot);
        return true;
      }
      g_object_unref(shot);
    }
    pump(200ms);
  }
  return false;
}

TEST(Startup, StartsLauncherOpensWindowAndARestartFindsTheLauncherRunning) {
  Install install(true);

  Child first(install.exe(), "/", install.env());
  const auto lines = lines_until_ready(first);
  EXPECT_EQ(lines, (std::vector<std::string>{install.first_line(),
                                             "\xF0\x9F\x9A\x80 Menjalankan backend_launcher.exe...",
                                             "\xE2\x9C\x85 Backend siap!", "\xE2\x9C\x85 Starting FE...", kReady}));

  const auto window = wait_window(kTitle, 10s);
  ASSERT_TRUE(window) << "no window titled " << kTitle;
  EXPECT_EQ(window->width, 800);
  EXPECT_EQ(window->height, 600);
  EXPECT_TRUE(page_drawn(*window, fs::path(ARTIFACT_DIR) / "entry-page.png"))
      << "the window never showed the entry page";

  // The launcher was started in the program's folder and outlives the program.
  const auto launcher = install.launcher_pid();
  ASSERT_TRUE(launcher);
  request_close(*window);
  EXPECT_EQ(first.wait_exit(10s), std::optional<int>(0));
  EXPECT_TRUE(process_alive(*launcher));

  Child second(install.exe(), "/", install.env());
  EXPECT_EQ(lines_until_ready(second),
            (std::vector<std::string>{install.first_line(), "\xE2\x9C\x85 Starting FE...", kReady}));
  ASSERT_TRUE(wait_window(kTitle, 10s));
  EXPECT_EQ(install.launcher_pid(), launcher) << "the launcher was started a second time";
}

TEST(Startup, WithoutLauncherGoesStraightToTheWindow) {
  Install install(false);
  Child app(install.exe(), "/", install.env());
  EXPECT_EQ(lines_until_ready(app),
            (std::vector<std::string>{install.first_line(), "\xE2\x9C\x85 Starting FE...", kReady}));
  EXPECT_TRUE(wait_window(kTitle, 10s));
}

TEST(Startup, NoDisplayIsFatal) {
  Install install(false);
  auto env = install.env();
  env["DISPLAY"] = std::nullopt;
  env["WAYLAND_DISPLAY"] = std::nullopt;
  Child app(install.exe(), "/", env);
  EXPECT_EQ(app.wait_exit(15s), std::optional<int>(101));
  EXPECT_EQ(app.out_lines(), (std::vector<std::string>{install.first_line(), "\xE2\x9C\x85 Starting FE..."}));
  EXPECT_TRUE(app.wait_err(
      [](const std::string& l) { return l.rfind("\xE2\x9D\x8C Error saat menjalankan aplikasi FE: ", 0) == 0; }, 1s));
}

}  // namespace
}  // namespace velloran::window_test
