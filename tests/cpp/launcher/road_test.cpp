// The backend road against a fake system and clock.
#include <gtest/gtest.h>

#include <set>
#include <sstream>

#include "launcher/launcher.hpp"

namespace velloran::launcher {
namespace {

using namespace std::chrono_literals;
using platform::NativeString;

// UTF-8 text in the system's own form.
NativeString native(std::u8string_view text) { return std::filesystem::path(text).native(); }

#ifdef _WIN32
// A made-up path: the fake system answers from memory, so nothing has to exist there.
const std::filesystem::path kExe = L"C:\\Lab\\Velloran\\velloran.exe";
// The console line doubles each backslash of the path, and this literal doubles them once more.
const std::string kFirstLine = "🚀 Cek backend dari \"C:\\\\Lab\\\\Velloran\\\\binaries\"";
#else
const std::filesystem::path kExe = "/opt/lab/velloran/velloran";
const std::string kFirstLine = "🚀 Cek backend dari \"/opt/lab/velloran/binaries\"";
#endif
// Built from kExe during start-up. Constants in one source file are initialised from top to
// bottom, so it has to stay below kExe.
const Paths kPaths = derive_paths(kExe);

// Answers from plain fields that a test sets, and records what the road does. Time moves only in
// sleep_for, so a wait of 30 seconds passes at once and the total can be compared exactly.
class FakePlatform final : public platform::Platform {
 public:
  std::optional<std::filesystem::path> exe = kExe;
  std::set<std::filesystem::path> files;
  std::set<std::filesystem::path> folders;  // survive deletion
  std::optional<std::chrono::milliseconds> signal_at;  // the launcher writes it then
  std::vector<NativeString> names;
  bool spawn_works = true;

  // Sum of the sleeps so far; also the clock against which signal_at is measured.
  std::chrono::milliseconds now{0};
  std::vector<std::pair<std::filesystem::path, std::filesystem::path>> spawned;
  // One time stamp per delete call, which shows both how often and how early the signal was
  // deleted.
  std::vector<std::chrono::milliseconds> deletes_at;

  std::optional<std::filesystem::path> executable_path() override { return exe; }
  bool exists(const std::filesystem::path& p) override {
    // Once its time has come the signal is there regardless of earlier deletes, like one written
    // by a launcher that has just started.
    if (p == kPaths.signal_file && signal_at && now >= *signal_at) return true;
    return files.count(p) > 0 || folders.count(p) > 0;
  }
  void delete_file(const std::filesystem::path& p) noexcept override {
    deletes_at.push_back(now);
    files.erase(p);
  }
  std::vector<NativeString> process_names() override { return names; }
  bool spawn_detached(const std::filesystem::path& program,
                      const std::filesystem::path& dir) override {
    // Recorded even when the start is set to fail, so a failed attempt still counts as one spawn.
    spawned.emplace_back(program, dir);
    return spawn_works;
  }
  void sleep_for(std::chrono::milliseconds d) override { now += d; }
  // Runs the body at once on the calling thread; size and name are ignored.
  bool run_on_thread(std::size_t, std::string_view, std::function<void()> fn) override {
    fn();
    return true;
  }
};

// getline drops the line ends and accepts a last line without one, so the road test checks the
// final newline separately.
std::vector<std::string> lines_of(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string l; std::getline(in, l);) lines.push_back(l);
  return lines;
}

// The case table below copies these texts while it is being built, so they have to stay above it.
const std::string kStart = "🚀 Menjalankan backend_launcher.exe...";
const std::string kReady = "✅ Backend siap!";
const std::string kFe = "✅ Starting FE...";
std::string waiting(int n) { return "⏳ Menunggu backend... " + std::to_string(n) + "/30"; }

// stale_file is there beforehand and vanishes when deleted; folder is there too but outlives the
// delete; appears turns up at signal_at, which the other kinds leave unused.
enum class Signal { none, stale_file, folder, appears };

struct RoadCase {
  std::string name;
  std::vector<std::u8string> processes;
  bool launcher_present;
  bool spawn_works;
  Signal signal;
  std::chrono::milliseconds signal_at;
  // The first line is the same in each case, so the test adds it itself.
  std::vector<std::string> lines_after_first;
  bool spawns;
  std::chrono::milliseconds elapsed;
};

void PrintTo(const RoadCase& c, std::ostream* os) { *os << c.name; }

// The times follow from an 800 ms pause and then one look per second, at 800, 1800, 2800 ms and so
// on. A signal at 7500 ms is seen by the eighth look, at 7800. One at 5800 ms is seen by the sixth
// look, after the line for five tries is out. Without a signal, 30 tries take 800 + 30 * 1000 =
// 30800 ms. A failed start waits just as long, and a running or missing launcher costs only the
// pause.
const std::vector<RoadCase> kRoads = {
    {"launcher_already_running", {u8"init", u8"Backend_Launcher.exe"}, true, true, Signal::none,
     0ms, {kFe}, false, 800ms},
    {"running_check_ignores_missing_file", {u8"old_backend_launcher_copy.exe"}, false, true,
     Signal::none, 0ms, {kFe}, false, 800ms},
    {"launcher_missing", {u8"backend-launcher.exe", u8"backendlauncher.exe"}, false, true,
     Signal::none, 0ms, {kFe}, false, 800ms},
    {"start_fails_polls_full_course", {}, true, false, Signal::none, 0ms,
     {kStart, waiting(5), waiting(10), waiting(15), waiting(20), waiting(25), waiting(30), kFe},
     true, 30800ms},
    {"started_never_signals", {u8"backend_launche"}, true, true, Signal::none, 0ms,
     {kStart, waiting(5), waiting(10), waiting(15), waiting(20), waiting(25), waiting(30), kFe},
     true, 30800ms},
    {"signal_during_wait_after_seventh_try", {}, true, true, Signal::appears, 7500ms,
     {kStart, waiting(5), kReady, kFe}, true, 7800ms},
    {"signal_just_before_fifth_progress_line", {}, true, true, Signal::appears, 5800ms,
     {kStart, waiting(5), kReady, kFe}, true, 5800ms},
    {"signal_at_once", {}, true, true, Signal::appears, 0ms, {kStart, kReady, kFe}, true, 800ms},
    {"stale_signal_file_is_deleted_first", {}, true, true, Signal::stale_file, 0ms,
     {kStart, waiting(5), waiting(10), waiting(15), waiting(20), waiting(25), waiting(30), kFe},
     true, 30800ms},
    {"folder_named_like_signal_answers_first_poll", {}, true, true, Signal::folder, 0ms,
     {kStart, kReady, kFe}, true, 800ms},
};

class Road : public testing::TestWithParam<RoadCase> {};

TEST_P(Road, PrintsLinesWaitsAndSpawnsAsExpected) {
  const RoadCase& c = GetParam();
  FakePlatform fake;
  for (const auto& n : c.processes) fake.names.push_back(native(n));
  if (c.launcher_present) fake.files.insert(kPaths.launcher);
  fake.spawn_works = c.spawn_works;
  if (c.signal == Signal::stale_file) fake.files.insert(kPaths.signal_file);
  // The delete leaves a folder in place, and exists counts folders, so the first look takes it for
  // the signal.
  if (c.signal == Signal::folder) fake.folders.insert(kPaths.signal_file);
  if (c.signal == Signal::appears) fake.signal_at = c.signal_at;

  std::ostringstream out, err;
  // The result is 0 in each case, even when the backend never answers: the front end starts
  // regardless.
  ASSERT_EQ(prepare_backend(fake, out, err), 0);

  std::vector<std::string> expected{kFirstLine};
  expected.insert(expected.end(), c.lines_after_first.begin(), c.lines_after_first.end());
  EXPECT_EQ(lines_of(out.str()), expected);
  EXPECT_EQ(out.str().back(), '\n');
  EXPECT_EQ(err.str(), "");
  EXPECT_EQ(fake.now, c.elapsed);
  // The signal is deleted once, before anything waits or looks for it.
  EXPECT_EQ(fake.deletes_at, std::vector<std::chrono::milliseconds>{0ms});
  if (c.spawns) {
    ASSERT_EQ(fake.spawned.size(), 1u);
    EXPECT_EQ(fake.spawned[0].first, kPaths.launcher);
    // The working folder is the executable's own, not the "binaries" folder that holds the
    // launcher.
    EXPECT_EQ(fake.spawned[0].second, kPaths.executable_folder);
  } else {
    EXPECT_TRUE(fake.spawned.empty());
  }
}

INSTANTIATE_TEST_SUITE_P(Launcher, Road, testing::ValuesIn(kRoads),
                         [](const auto& info) { return info.param.name; });

// Without the executable's path no folder can be derived, so the road has to stop before it
// prints, waits or spawns.
TEST(Launcher, MissingExecutablePathIsFatalAndPrintsNothing) {
  FakePlatform fake;
  fake.exe.reset();
  // With the launcher in place, a missing file cannot be the reason that nothing is spawned.
  fake.files.insert(kPaths.launcher);
  std::ostringstream out, err;
  EXPECT_EQ(prepare_backend(fake, out, err), kFatalExitCode);
  EXPECT_EQ(out.str(), "");
  EXPECT_NE(err.str(), "");
  EXPECT_TRUE(fake.spawned.empty());
  EXPECT_EQ(fake.now, 0ms);
}

TEST(Launcher, PathsComeFromTheExecutable) {
  EXPECT_EQ(kPaths.executable_folder, kExe.parent_path());
  EXPECT_EQ(kPaths.launcher_folder, kExe.parent_path() / "binaries");
  EXPECT_EQ(kPaths.launcher, kExe.parent_path() / "binaries" / "backend_launcher.exe");
  // Beside the executable, not in the launcher folder.
  EXPECT_EQ(kPaths.signal_file, kExe.parent_path() / "backend_ready.signal");
}

struct NameCase {
  std::string name;
  std::u8string process;
  bool counts;
};
void PrintTo(const NameCase& c, std::ostream* os) { *os << c.name; }

// A name counts when it contains "backend_launcher" after A to Z are lowered. The Kelvin sign
// U+212A would become "k" under full Unicode lowercasing and must not match. "backend_launche" is
// what a 15-byte limit leaves of the 16-character name; it does not count, so the platform layer
// has to supply full process names.
const std::vector<NameCase> kNames = {
    {"mixed_case", u8"Backend_Launcher.exe", true},
    {"upper_case", u8"BACKEND_LAUNCHER.EXE", true},
    {"inside_longer_name", u8"old_backend_launcher_copy.exe", true},
    {"exact_needle", u8"backend_launcher", true},
    {"hyphen", u8"backend-launcher.exe", false},
    {"no_separator", u8"backendlauncher.exe", false},
    {"shorter_than_needle", u8"backend_launche", false},
    {"empty", u8"", false},
    {"kelvin_sign_is_not_ascii_k", u8"bac\u212Aend_launcher.exe", false},
    {"non_ascii_around", u8"ñ_backend_launcher_ü.exe", true},
};

class LauncherName : public testing::TestWithParam<NameCase> {};

// The name is converted to the system's own string form first, because that is what process_names
// delivers.
TEST_P(LauncherName, CountsOnlyAsciiLowercasedSubstring) {
  EXPECT_EQ(counts_as_launcher(native(GetParam().process)), GetParam().counts);
}

INSTANTIATE_TEST_SUITE_P(Launcher, LauncherName, testing::ValuesIn(kNames),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace velloran::launcher
