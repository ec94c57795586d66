#pragma once
// Backend preparation: make sure the local backend runs before the window opens.

#include <filesystem>
#include <ostream>
#include <string>
#include <string_view>

#include "platform/platform.hpp"

namespace velloran::launcher {

// Exit code of every fatal error of the shell.
inline constexpr int kFatalExitCode = 101;

struct Paths {
  std::filesystem::path executable_folder;
  std::filesystem::path launcher_folder;  // executable folder / "binaries"
  std::filesystem::path launcher;         // launcher folder / "backend_launcher.exe"
  std::filesystem::path signal_file;      // executable folder / "backend_ready.signal"
};

Paths derive_paths(const std::filesystem::path& executable);

// True when a process name, ASCII capitals lowered, holds "backend_launcher".
bool counts_as_launcher(const platform::NativeString& process_name);

// The path in double quotes, as UTF-8, with \\ \" \t \r \n escaped and other characters that
// are not printable as \u{hex}. UTF-16 (Windows): a lone surrogate is written \u{d800} and the
// like. Bytes (elsewhere): a byte that is not part of valid UTF-8 is written \xhh.
std::string quoted(const platform::NativeString& path);

// Runs the whole road, writing its console lines to `out`. Returns 0 when the program goes on
// (whatever happened to the backend), or kFatalExitCode after writing a message to `err` when
// the executable's own path is unknown.
int prepare_backend(platform::Platform& platform, std::ostream& out, std::ostream& err);

}  // namespace velloran::launcher
