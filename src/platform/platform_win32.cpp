// Win32 implementation of the platform layer: wide-character paths throughout.
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
#include <tlhelp32.h>

#include <exception>

#include "platform/platform.hpp"

namespace velloran::platform {
namespace {

// Closes a kernel handle when it goes out of scope.
class Handle {
 public:
  explicit Handle(HANDLE h = nullptr) : h_(h) {}
  Handle(const Handle&) = delete;
  Handle& operator=(const Handle&) = delete;
  ~Handle() {
    if (valid()) ::CloseHandle(h_);
  }
  bool valid() const { return h_ != nullptr && h_ != INVALID_HANDLE_VALUE; }
  HANDLE get() const { return h_; }

 private:
  HANDLE h_;
};

// An inheritable copy of one of our standard handles, or nothing when we have none.
HANDLE inheritable_std_handle(DWORD which) {
  HANDLE h = ::GetStdHandle(which);
  if (h == nullptr || h == INVALID_HANDLE_VALUE) return nullptr;
  HANDLE dup = nullptr;
  if (!::DuplicateHandle(::GetCurrentProcess(), h, ::GetCurrentProcess(), &dup, 0, TRUE,
                         DUPLICATE_SAME_ACCESS)) {
    return nullptr;
  }
  return dup;
}

struct ThreadJob {
  std::function<void()> fn;
  std::wstring name;
  std::exception_ptr error;
};

// SetThreadDescription came with Windows 10 1607 and is missing from MinGW's headers: looked up
// at run time, and skipped where the system lacks it.
void set_thread_name(const std::wstring& name) {
  using SetDescription = HRESULT(WINAPI*)(HANDLE, PCWSTR);
  HMODULE kernel = ::GetModuleHandleW(L"kernel32.dll");
  if (!kernel) return;
  const auto set = reinterpret_cast<SetDescription>(
      reinterpret_cast<void*>(::GetProcAddress(kernel, "SetThreadDescription")));
  if (set) (void)set(::GetCurrentThread(), name.c_str());
}

DWORD WINAPI run_job(LPVOID arg) {
  auto* job = static_cast<ThreadJob*>(arg);
  set_thread_name(job->name);
  try {
    job->fn();
  } catch (...) {
    job->error = std::current_exception();
  }
  return 0;
}

class Win32Platform final : public Platform {
 public:
  std::optional<std::filesystem::path> executable_path() override {
    std::wstring buf(MAX_PATH, L'\0');
    for (;;) {
      ::SetLastError(ERROR_SUCCESS);
      const DWORD n = ::GetModuleFileNameW(nullptr, buf.data(), static_cast<DWORD>(buf.size()));
      if (n == 0) return std::nullopt;
      // A full buffer means the name may have been cut: grow and ask again.
      if (n < buf.size() && ::GetLastError() != ERROR_INSUFFICIENT_BUFFER) {
        buf.resize(n);
        return std::filesystem::path(buf);
      }
      if (buf.size() >= 0x8000 * 2) return std::nullopt;
      buf.resize(buf.size() * 2);
    }
  }

  bool exists(const std::filesystem::path& path) override {
    return ::GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES;
  }

  void delete_file(const std::filesystem::path& path) noexcept override {
    (void)::DeleteFileW(path.c_str());
  }

  std::vector<NativeString> process_names() override {
    std::vector<NativeString> names;
    Handle snap(::CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0));
    if (!snap.valid()) return names;
    PROCESSENTRY32W entry{};
    entry.dwSize = sizeof(entry);
    for (BOOL more = ::Process32FirstW(snap.get(), &entry); more;
         more = ::Process32NextW(snap.get(), &entry)) {
      names.emplace_back(entry.szExeFile);
    }
    return names;
  }

  bool spawn_detached(const std::filesystem::path& program,
                      const std::filesystem::path& working_dir) override {
    // No arguments: the command line holds only the program itself, quoted.
    std::wstring command_line = L"\"" + program.native() + L"\"";
    STARTUPINFOW si{};
    si.cb = sizeof(si);
    HANDLE in = inheritable_std_handle(STD_INPUT_HANDLE);
    HANDLE out = inheritable_std_handle(STD_OUTPUT_HANDLE);
    HANDLE err = inheritable_std_handle(STD_ERROR_HANDLE);
    const bool have_std = in != nullptr || out != nullptr || err != nullptr;
    if (have_std) {
      si.dwFlags = STARTF_USESTDHANDLES;
      si.hStdInput = in;
      si.hStdOutput = out;
      si.hStdError = err;
    }
    PROCESS_INFORMATION pi{};
    const BOOL ok = ::CreateProcessW(program.c_str(), command_line.data(), nullptr, nullptr,
                                     have_std ? TRUE : FALSE, 0, nullptr, working_dir.c_str(),
                                     &si, &pi);
    for (HANDLE h : {in, out, err}) {
      if (h != nullptr) ::CloseHandle(h);
    }
    if (!ok) return false;
    // Never waited for: let go of it at once.
    ::CloseHandle(pi.hThread);
    ::CloseHandle(pi.hProcess);
    return true;
  }

  void sleep_for(std::chrono::milliseconds duration) override {
    if (duration.count() > 0) ::Sleep(static_cast<DWORD>(duration.count()));
  }

  bool run_on_thread(std::size_t stack_bytes, std::string_view name, std::function<void()> fn) override {
    // Thread names are plain ASCII words here.
    ThreadJob job{std::move(fn), std::wstring(name.begin(), name.end()), nullptr};
    Handle thread(::CreateThread(nullptr, stack_bytes, run_job, &job,
                                 STACK_SIZE_PARAM_IS_A_RESERVATION, nullptr));
    if (!thread.valid()) return false;
    ::WaitForSingleObject(thread.get(), INFINITE);
    if (job.error) std::rethrow_exception(job.error);
    return true;
  }
};

}  // namespace

std::unique_ptr<Platform> make_native_platform() { return std::make_unique<Win32Platform>(); }

}  // namespace velloran::platform
