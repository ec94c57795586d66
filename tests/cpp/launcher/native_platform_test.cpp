// The platform layer of this system, for real: own path, process list, spawn, threads.
#ifdef _WIN32
#ifndef _WIN32_WINNT
#define _WIN32_WINNT 0x0A00
#endif
#include <windows.h>
#else
#include <pthread.h>
#include <signal.h>
#endif

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <iterator>
#include <sstream>
#include <stdexcept>

#include "launcher/launcher.hpp"

namespace velloran::platform {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// A fresh folder whose name is not plain ASCII, removed afterwards.
class TempFolder {
 public:
  // The clock count keeps names apart between folders. The space, the "ö" and the check mark send
  // each path through the system's non-ASCII handling.
  TempFolder() {
    const auto stamp = std::chrono::steady_clock::now().time_since_epoch().count();
    path_ = fs::temp_directory_path() /
            fs::path(u8"vell\u00f6ran \u2713 " + std::u8string(reinterpret_cast<const char8_t*>(
                                                     std::to_string(stamp).c_str())));
    fs::create_directories(path_);
  }
  ~TempFolder() {
    // With an error code remove_all reports failure instead of throwing, which a destructor must
    // not do. A folder that cannot be removed is left behind.
    std::error_code ec;
    fs::remove_all(path_, ec);
  }
  const fs::path& path() const { return path_; }

 private:
  fs::path path_;
};

// Binary mode keeps the bytes unchanged. A file that cannot be opened reads as an empty string.
std::string read_all(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Looks every 50 ms and once more when the limit is reached. Only the sleeps are counted, so 5 s
// means 100 sleeps and slightly more real time.
bool wait_for(const fs::path& p, std::chrono::milliseconds limit) {
  auto native = make_native_platform();
  for (auto waited = 0ms; waited < limit; waited += 50ms) {
    if (native->exists(p)) return true;
    native->sleep_for(50ms);
  }
  return native->exists(p);
}

// The probe must be built into the same folder as this test program. Taking over the extension
// gives "cwd_probe.exe" on Windows and plain "cwd_probe" where programs have none.
fs::path probe_exe() {
  auto self = make_native_platform()->executable_path();
  return self->parent_path() / (fs::path("cwd_probe") += self->extension());
}

TEST(NativePlatform, ExecutablePathIsThisTestProgram) {
  const auto path = make_native_platform()->executable_path();
  ASSERT_TRUE(path.has_value());
  EXPECT_TRUE(path->is_absolute());
  // stem drops ".exe", so one expectation fits both systems. Renaming the test program means
  // changing this name too.
  EXPECT_EQ(path->stem(), "velloran_launcher_tests");
  EXPECT_TRUE(fs::exists(*path));
}

TEST(NativePlatform, ProcessNamesHoldOurOwnFullName) {
  auto native = make_native_platform();
  const NativeString own = native->executable_path()->filename().native();
  ASSERT_GT(own.size(), 15u);  // longer than the kernel's short name on Linux
  const auto names = native->process_names();
  EXPECT_GT(names.size(), 1u);
  EXPECT_NE(std::find(names.begin(), names.end(), own), names.end());
}

TEST(NativePlatform, ExistsCountsFoldersAndDeleteLeavesThem) {
  TempFolder dir;
  auto native = make_native_platform();
  const auto file = dir.path() / "backend_ready.signal";
  EXPECT_FALSE(native->exists(file));
  std::ofstream(file).put('x');
  EXPECT_TRUE(native->exists(file));
  native->delete_file(file);
  EXPECT_FALSE(native->exists(file));
  native->delete_file(file);  // already gone: ignored

  // A folder now takes the file's name: delete_file must leave it, although it is empty and a
  // general remove call would take it.
  fs::create_directory(file);
  native->delete_file(file);
  EXPECT_TRUE(native->exists(file));
}

TEST(NativePlatform, SpawnOfMissingProgramFails) {
  // The working folder exists and is empty, so the start can only fail for want of the program.
  TempFolder dir;
  EXPECT_FALSE(
      make_native_platform()->spawn_detached(dir.path() / "backend_launcher.exe", dir.path()));
}

// The native system with the executable placed in a folder of the test's own, and no other
// launcher visible, so that the whole road runs for real.
class PlacedPlatform final : public Platform {
 public:
  PlacedPlatform(fs::path exe) : exe_(std::move(exe)) {}
  std::optional<fs::path> executable_path() override { return exe_; }
  bool exists(const fs::path& p) override { return native_->exists(p); }
  void delete_file(const fs::path& p) noexcept override { native_->delete_file(p); }
  // An empty list keeps a launcher that happens to run on this machine from ending the road before
  // the spawn.
  std::vector<NativeString> process_names() override { return {}; }
  bool spawn_detached(const fs::path& program, const fs::path& dir) override {
    return native_->spawn_detached(program, dir);
  }
  void sleep_for(std::chrono::milliseconds d) override { native_->sleep_for(d); }
  bool run_on_thread(std::size_t size, std::string_view name, std::function<void()> fn) override {
    return native_->run_on_thread(size, name, std::move(fn));
  }

 private:
  fs::path exe_;
  std::unique_ptr<Platform> native_ = make_native_platform();
};

// Runs prepare_backend with real files, a real process and real waiting. The probe plays the
// launcher: it writes down its working folder, then creates the signal file the road is polling
// for.
TEST(NativePlatform, RoadStartsLauncherInExecutableFolderAndSeesItsSignal) {
  TempFolder dir;
  fs::create_directory(dir.path() / "binaries");
  // The copy takes the launcher's name, ".exe" included, on Linux as well. copy_file carries the
  // permissions over, so the copy can still be run there.
  fs::copy_file(probe_exe(), dir.path() / "binaries" / "backend_launcher.exe");
  std::ofstream(dir.path() / "backend_ready.signal").put('x');  // stale: must not count

  // No file is created under this name; its parent folder is what places the launcher and the
  // signal.
  PlacedPlatform placed(dir.path() / "velloran.exe");
  std::ostringstream out, err;
  ASSERT_EQ(launcher::prepare_backend(placed, out, err), 0);

  // The expected text has no waiting line, so the signal has to be seen within the first five
  // tries. The folder goes through quoted because its native form differs between systems.
  EXPECT_EQ(out.str(), "🚀 Cek backend dari " + launcher::quoted(
                           (dir.path() / "binaries").native()) + "\n"
                       "🚀 Menjalankan backend_launcher.exe...\n"
                       "✅ Backend siap!\n"
                       "✅ Starting FE...\n");
  // The probe closes this file before it writes the signal, so once the road has seen the signal
  // the text is complete.
  ASSERT_TRUE(wait_for(dir.path() / "probe_cwd.txt", 5s));
  const auto text = read_all(dir.path() / "probe_cwd.txt");
  const fs::path cwd(std::u8string(text.begin(), text.end()));
  // Compares the folders themselves, not their spelling: the probe reports the path as the system
  // resolved it, which may differ when the temporary folder lies behind a link.
  EXPECT_TRUE(fs::equivalent(cwd, dir.path())) << text;
}

#ifndef _WIN32
// A script runs under its interpreter; its own long file name must still be seen.
TEST(NativePlatform, ProcessNamesShowLongScriptNames) {
  TempFolder dir;
  const auto script = dir.path() / "velloran_long_named_sleeper.sh";
  // $$ is the shell's own process id, needed for the kill below. The sleep keeps the script in the
  // process list and ends it after ten seconds if the kill is not reached.
  std::ofstream(script) << "#!/bin/sh\necho $$ > pid.txt\nsleep 10\n";
  // A file written through a stream has no execute permission, and without it the spawn would
  // fail.
  fs::permissions(script, fs::perms::owner_all);
  auto native = make_native_platform();
  ASSERT_TRUE(native->spawn_detached(script, dir.path()));
  ASSERT_TRUE(wait_for(dir.path() / "pid.txt", 5s));
  native->sleep_for(100ms);  // the pid line lands before the names settle
  // Taken before the kill, which removes the script from the list. The check on the names comes
  // after it, so the script is ended even when that check fails.
  const auto names = native->process_names();
  const pid_t pid = std::stoi(read_all(dir.path() / "pid.txt"));
  ::kill(-pid, SIGTERM);  // its own session and group: the sleep goes too
  EXPECT_NE(std::find(names.begin(), names.end(), "velloran_long_named_sleeper.sh"), names.end());
}
#endif

// Reports on the thread that calls it, so it has to run inside the body handed to run_on_thread.
std::size_t current_stack_size() {
#ifdef _WIN32
  ULONG_PTR low = 0, high = 0;
  ::GetCurrentThreadStackLimits(&low, &high);
  return static_cast<std::size_t>(high - low);
#else
  pthread_attr_t attr;
  // Stays 0 when the attributes cannot be read, which makes the caller's comparison fail.
  std::size_t size = 0;
  if (::pthread_getattr_np(::pthread_self(), &attr) == 0) {
    ::pthread_attr_getstacksize(&attr, &size);
    ::pthread_attr_destroy(&attr);
  }
  return size;
#endif
}

TEST(NativePlatform, RunOnThreadGivesTheStackAskedForAndJoins) {
  constexpr std::size_t kEightMiB = 8u * 1024 * 1024;
  // 8 MiB is the usual Linux default, so the first round could pass by chance. The 24 MiB round
  // shows that the size comes from the argument.
  for (const std::size_t asked : {kEightMiB, 3 * kEightMiB}) {
    // Written by the other thread and read without a lock, which is correct only because
    // run_on_thread joins before it returns.
    std::size_t seen = 0;
    ASSERT_TRUE(make_native_platform()->run_on_thread(asked, "stack", [&] { seen = current_stack_size(); }));
    // The system may round a stack up, so more than asked is accepted.
    EXPECT_GE(seen, asked);
  }
}

std::string current_thread_name() {
#ifdef _WIN32
  using GetDescription = HRESULT(WINAPI*)(HANDLE, PWSTR*);
  // Looked up at run time because older Windows versions lack the function. Without it the name
  // reads as empty and the comparison fails.
  const auto get = reinterpret_cast<GetDescription>(reinterpret_cast<void*>(
      ::GetProcAddress(::GetModuleHandleW(L"kernel32.dll"), "GetThreadDescription")));
  PWSTR text = nullptr;
  if (!get || FAILED(get(::GetCurrentThread(), &text)) || !text) return "";
  // Copied before LocalFree releases the system's buffer.
  const std::wstring wide(text);
  ::LocalFree(text);
  // Narrows character by character, which is right only for ASCII names such as those in the test.
  return std::string(wide.begin(), wide.end());
#else
  // 15 characters and the closing NUL, the most Linux keeps for a thread name.
  char name[16] = {};
  ::pthread_getname_np(::pthread_self(), name, sizeof name);
  return name;
#endif
}

// What debuggers and the process list show; Linux keeps 15 bytes of a longer name.
TEST(NativePlatform, RunOnThreadNamesTheThread) {
  struct Case {
    std::string asked, shown_linux;
  };
  // The second name has 22 characters; its first 15 are "a-name-of-twent".
  for (const Case& c : {Case{"gen-context", "gen-context"}, Case{"a-name-of-twenty-chars", "a-name-of-twent"}}) {
    std::string seen;
    ASSERT_TRUE(make_native_platform()->run_on_thread(64 * 1024, c.asked, [&] { seen = current_thread_name(); }));
#ifdef _WIN32
    EXPECT_EQ(seen, c.asked);
#else
    EXPECT_EQ(seen, c.shown_linux);
#endif
  }
}

// An exception that leaves a thread's own function ends the program. The body's exception
// therefore has to be caught on that thread and thrown again on the calling one, with its type
// kept.
TEST(NativePlatform, RunOnThreadRethrowsTheBodysException) {
  EXPECT_THROW(make_native_platform()->run_on_thread(
                   64 * 1024, "failing", [] { throw std::runtime_error("context failed"); }),
               std::runtime_error);
}

}  // namespace
}  // namespace velloran::platform
