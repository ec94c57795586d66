#include "launcher/launcher.hpp"

#include <algorithm>
#include <chrono>

namespace velloran::launcher {
namespace {

using namespace std::chrono_literals;

constexpr auto kSettleWait = 800ms;
constexpr auto kPollWait = 1s;
constexpr int kPollCount = 30;
constexpr int kProgressEvery = 5;

template <typename Char>
bool holds_needle(const std::basic_string<Char>& name) {
  constexpr std::string_view kNeedle = "backend_launcher";
  if (name.size() < kNeedle.size()) return false;
  std::basic_string<Char> lowered(name);
  for (auto& c : lowered) {
    if (c >= Char('A') && c <= Char('Z')) c = static_cast<Char>(c - Char('A') + Char('a'));
  }
  const std::basic_string<Char> needle(kNeedle.begin(), kNeedle.end());
  return lowered.find(needle) != std::basic_string<Char>::npos;
}

void line(std::ostream& out, std::string_view text) {
  out << text << '\n';
  out.flush();  // the lines mark progress: show each as it happens
}

}  // namespace

Paths derive_paths(const std::filesystem::path& executable) {
  Paths p;
  p.executable_folder = executable.parent_path();
  p.launcher_folder = p.executable_folder / "binaries";
  p.launcher = p.launcher_folder / "backend_launcher.exe";
  p.signal_file = p.executable_folder / "backend_ready.signal";
  return p;
}

bool counts_as_launcher(const platform::NativeString& process_name) {
  return holds_needle(process_name);
}

int prepare_backend(platform::Platform& platform, std::ostream& out, std::ostream& err) {
  const auto executable = platform.executable_path();
  if (!executable) {
    err << "failed to get the path of the current executable\n";
    err.flush();
    return kFatalExitCode;
  }
  const Paths paths = derive_paths(*executable);

  line(out, "🚀 Cek backend dari " + quoted(paths.launcher_folder.native()));

  // A signal left from an earlier run must never count as fresh.
  platform.delete_file(paths.signal_file);
  platform.sleep_for(kSettleWait);

  const auto names = platform.process_names();
  const bool running = std::any_of(names.begin(), names.end(), counts_as_launcher);

  if (!running && platform.exists(paths.launcher)) {
    line(out, "🚀 Menjalankan backend_launcher.exe...");
    // A failed start is not fatal; the polls below still run their course.
    (void)platform.spawn_detached(paths.launcher, paths.executable_folder);

    for (int attempt = 1; attempt <= kPollCount; ++attempt) {
      if (platform.exists(paths.signal_file)) {
        line(out, "✅ Backend siap!");
        break;
      }
      platform.sleep_for(kPollWait);
      if (attempt % kProgressEvery == 0) {
        line(out, "⏳ Menunggu backend... " + std::to_string(attempt) + "/" +
                      std::to_string(kPollCount));
      }
    }
  }

  line(out, "✅ Starting FE...");
  return 0;
}

}  // namespace velloran::launcher
