// POSIX implementation of the platform layer (Linux: /proc and posix_spawn).
#include <dirent.h>
#include <pthread.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <ctime>
#include <exception>
#include <fstream>
#include <iterator>
#include <string_view>

#include "platform/platform.hpp"

extern char** environ;

namespace velloran::platform {
namespace {

std::optional<std::string> read_link(const std::string& link) {
  std::string buf(256, '\0');
  for (;;) {
    const ssize_t n = ::readlink(link.c_str(), buf.data(), buf.size());
    if (n < 0) return std::nullopt;
    if (static_cast<std::size_t>(n) < buf.size()) {
      buf.resize(static_cast<std::size_t>(n));
      return buf;
    }
    buf.resize(buf.size() * 2);  // may have been cut: try again larger
  }
}

std::string read_small_file(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::string_view base_name(std::string_view path) {
  const auto slash = path.rfind('/');
  return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

// The kernel keeps only 15 bytes of a program's name in `comm`, too short for the names the
// shell looks for. Take the full file name from the executable link, or from the command line
// (a script runs under its interpreter, its own path is then the second word), as long as it
// is the name `comm` was cut from; otherwise `comm` is all there is.
std::string process_name(const std::string& pid_dir) {
  std::string comm = read_small_file(pid_dir + "/comm");
  if (!comm.empty() && comm.back() == '\n') comm.pop_back();
  if (comm.empty()) return comm;

  std::vector<std::string> candidates;
  if (auto exe = read_link(pid_dir + "/exe")) {
    constexpr std::string_view kDeleted = " (deleted)";
    if (exe->ends_with(kDeleted)) exe->resize(exe->size() - kDeleted.size());
    candidates.emplace_back(base_name(*exe));
  }
  const std::string cmdline = read_small_file(pid_dir + "/cmdline");
  std::size_t start = 0;
  for (int word = 0; word < 2 && start < cmdline.size(); ++word) {
    const auto end = cmdline.find('\0', start);
    const std::string_view arg = std::string_view(cmdline).substr(
        start, end == std::string::npos ? std::string::npos : end - start);
    candidates.emplace_back(base_name(arg));
    if (end == std::string::npos) break;
    start = end + 1;
  }
  for (const auto& name : candidates) {
    if (name.size() >= comm.size() && name.starts_with(comm)) return name;
  }
  return comm;
}

// Collects the child so that it leaves no zombie; only this one pid, so children that other
// parts of the program (the toolkit) wait for are not touched.
void* reap_child(void* arg) {
  const auto pid = static_cast<pid_t>(reinterpret_cast<std::intptr_t>(arg));
  int status = 0;
  while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  return nullptr;
}

struct ThreadJob {
  std::function<void()> fn;
  std::string name;
  std::exception_ptr error;
};

// Thread names are at most 15 bytes and a NUL; a longer one is refused whole.
constexpr std::size_t kThreadNameMax = 15;

void* run_job(void* arg) {
  auto* job = static_cast<ThreadJob*>(arg);
  // Only a name for tools to show: a refusal changes nothing else.
  (void)::pthread_setname_np(::pthread_self(), job->name.substr(0, kThreadNameMax).c_str());
  try {
    job->fn();
  } catch (...) {
    job->error = std::current_exception();
  }
  return nullptr;
}

class PosixPlatform final : public Platform {
 public:
  std::optional<std::filesystem::path> executable_path() override {
    auto path = read_link("/proc/self/exe");
    if (!path || path->empty()) return std::nullopt;
    return std::filesystem::path(*path);
  }

  bool exists(const std::filesystem::path& path) override {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0;
  }

  void delete_file(const std::filesystem::path& path) noexcept override {
    (void)::unlink(path.c_str());
  }

  std::vector<NativeString> process_names() override {
    std::vector<NativeString> names;
    DIR* proc = ::opendir("/proc");
    if (proc == nullptr) return names;
    while (const dirent* entry = ::readdir(proc)) {
      const std::string_view id = entry->d_name;
      if (id.empty() || id.find_first_not_of("0123456789") != std::string_view::npos) continue;
      // A process that ended since the listing simply yields no name.
      std::string name = process_name("/proc/" + std::string(id));
      if (!name.empty()) names.push_back(std::move(name));
    }
    ::closedir(proc);
    return names;
  }

  bool spawn_detached(const std::filesystem::path& program,
                      const std::filesystem::path& working_dir) override {
    posix_spawn_file_actions_t actions;
    if (::posix_spawn_file_actions_init(&actions) != 0) return false;
    posix_spawnattr_t attr;
    if (::posix_spawnattr_init(&attr) != 0) {
      ::posix_spawn_file_actions_destroy(&actions);
      return false;
    }
    // Own session: a terminal's Ctrl-C or hang-up for us does not reach the launcher.
    bool ok = ::posix_spawn_file_actions_addchdir_np(&actions, working_dir.c_str()) == 0 &&
              ::posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSID) == 0;
    pid_t pid = 0;
    if (ok) {
      const std::string prog = program.string();
      char* argv[] = {const_cast<char*>(prog.c_str()), nullptr};
      ok = ::posix_spawn(&pid, prog.c_str(), &actions, &attr, argv, environ) == 0;
    }
    ::posix_spawnattr_destroy(&attr);
    ::posix_spawn_file_actions_destroy(&actions);
    if (!ok) return false;

    pthread_attr_t tattr;
    pthread_t reaper{};
    if (::pthread_attr_init(&tattr) == 0) {
      ::pthread_attr_setdetachstate(&tattr, PTHREAD_CREATE_DETACHED);
      ::pthread_attr_setstacksize(&tattr, 64 * 1024);
      (void)::pthread_create(&reaper, &tattr, reap_child,
                             reinterpret_cast<void*>(static_cast<std::intptr_t>(pid)));
      ::pthread_attr_destroy(&tattr);
    }
    return true;
  }

  void sleep_for(std::chrono::milliseconds duration) override {
    if (duration.count() <= 0) return;
    timespec left{static_cast<time_t>(duration.count() / 1000),
                  static_cast<long>((duration.count() % 1000) * 1000000)};
    while (::nanosleep(&left, &left) != 0 && errno == EINTR) {
    }
  }

  bool run_on_thread(std::size_t stack_bytes, std::string_view name, std::function<void()> fn) override {
    pthread_attr_t attr;
    if (::pthread_attr_init(&attr) != 0) return false;
    const auto page = static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
    const auto min_stack = static_cast<std::size_t>(PTHREAD_STACK_MIN);
    std::size_t size = stack_bytes < min_stack ? min_stack : stack_bytes;
    if (page > 0) size = (size + page - 1) / page * page;
    ThreadJob job{std::move(fn), std::string(name), nullptr};
    pthread_t thread{};
    const bool created = ::pthread_attr_setstacksize(&attr, size) == 0 &&
                         ::pthread_create(&thread, &attr, run_job, &job) == 0;
    ::pthread_attr_destroy(&attr);
    if (!created) return false;
    ::pthread_join(thread, nullptr);
    if (job.error) std::rethrow_exception(job.error);
    return true;
  }
};

}  // namespace

std::unique_ptr<Platform> make_native_platform() { return std::make_unique<PosixPlatform>(); }

}  // namespace velloran::platform
