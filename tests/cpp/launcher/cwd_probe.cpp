// Stand-in launcher for the spawn tests: records the folder it was started in, then signals.
#include <filesystem>
#include <fstream>

int main() {
  const auto cwd = std::filesystem::current_path();
  {
    std::ofstream out("probe_cwd.txt", std::ios::binary);
    const auto text = cwd.u8string();
    out.write(reinterpret_cast<const char*>(text.data()), static_cast<std::streamsize>(text.size()));
  }
  std::ofstream("backend_ready.signal").put('1');
  return 0;
}
