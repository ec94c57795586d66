#pragma once

// The shell's operating-system calls, behind one interface so the backend road
// can run against a fake in tests.

#include <chrono>
#include <cstddef>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velloran::platform {

// Text in the system's own form: UTF-16 on Windows, bytes (mostly UTF-8) elsewhere.
using NativeString = std::filesystem::path::string_type;

class Platform {
public:
  virtual ~Platform() = default;

  // Full path of the running program's executable, or nothing when the system cannot tell.
  virtual std::optional<std::filesystem::path> executable_path() = 0;

  // True when the file system answers a metadata query for the path: any kind of entry counts.
  virtual bool exists(const std::filesystem::path& path) = 0;

  // Removes a file; every outcome (missing, denied, a folder) is ignored.
  virtual void delete_file(const std::filesystem::path& path) noexcept = 0;

  // Executable file names of the running processes, in no particular order.
  virtual std::vector<NativeString> process_names() = 0;

  // Starts `program` with no arguments in `working_dir`, inheriting environment and
  // standard streams. The child is never waited for and outlives us. False when it
  // could not be started.
  virtual bool spawn_detached(const std::filesystem::path& program,
                              const std::filesystem::path& working_dir) = 0;

  virtual void sleep_for(std::chrono::milliseconds duration) = 0;

  // Runs `fn` on a new thread named `name` (what debuggers and the process list show; Linux
  // keeps its first 15 bytes) with (at least) `stack_bytes` of stack, and joins it.
  // False when the thread cannot be created; an exception of `fn` is rethrown here.
  virtual bool run_on_thread(std::size_t stack_bytes, std::string_view name,
                             std::function<void()> fn) = 0;
};

std::unique_ptr<Platform> make_native_platform();

}  // namespace velloran::platform
