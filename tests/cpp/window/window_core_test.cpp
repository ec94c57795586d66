// The window layer's decisions without a display: where new windows go, save names, data
// folders, and the start-up order with its fatal errors.
#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <stdexcept>

#include "app.hpp"
#include "platform/platform.hpp"
#include "shell_core.hpp"

namespace velloran::window {
namespace {

// --- new windows ---------------------------------------------------------------------------

struct RouteCase {
  // Becomes the last part of the test's full name, so it must be unique within the table and hold
  // nothing but letters, digits and underscores, as GoogleTest demands of parameter names.
  const char* name;
  const char* uri;
  NewWindowRoute want;
  const char* dev_origin = "";
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// RouteCase. Without it a failing case would be shown as raw bytes.
void PrintTo(const RouteCase& c, std::ostream* os) { *os << c.uri; }

const RouteCase kRouteCases[] = {
    {"written_by_opener", "", NewWindowRoute::own_window},
    {"about_blank", "about:blank", NewWindowRoute::own_window},
    {"own_page", "velloran://localhost/analysis/report.html", NewWindowRoute::own_window},
    {"own_page_upper_case", "VELLORAN://LocalHost/index.html", NewWindowRoute::own_window},
    {"own_blob", "blob:velloran://localhost/5f0c-11aa", NewWindowRoute::own_window},
    {"outside_https", "https://downloads.example.com/release.zip", NewWindowRoute::default_browser},
    {"camera_http", "http://192.168.1.20:8080/video", NewWindowRoute::default_browser},
    {"local_service_is_outside", "http://127.0.0.1:8613/report.pdf", NewWindowRoute::default_browser},
    {"dev_server_is_own", "http://localhost:3000/login", NewWindowRoute::own_window, "http://localhost:3000"},
    {"other_app_host", "velloran://evil/index.html", NewWindowRoute::refuse},
    {"user_part_hides_host", "velloran://localhost@evil/x", NewWindowRoute::refuse},
    {"outside_blob", "blob:https://example.com/5f0c", NewWindowRoute::refuse},
    {"file", "file:///etc/passwd", NewWindowRoute::refuse},
    {"data", "data:text/html,<p>x</p>", NewWindowRoute::refuse},
    {"javascript", "javascript:alert(1)", NewWindowRoute::refuse},
    {"other_scheme", "mailto:qc@example.com", NewWindowRoute::refuse},
    {"http_without_host", "http:/nohost", NewWindowRoute::refuse},
};

class NewWindowRouteTest : public testing::TestWithParam<RouteCase> {};

TEST_P(NewWindowRouteTest, Routes) {
  const auto& c = GetParam();
  EXPECT_EQ(route_new_window(c.uri, kAppOrigin, c.dev_origin), c.want);
}

INSTANTIATE_TEST_SUITE_P(Uris, NewWindowRouteTest, testing::ValuesIn(kRouteCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(LocalOrigin, OnlyTheAppOriginIsLocal) {
  EXPECT_TRUE(is_own_origin("velloran://localhost/index.html", kAppOrigin));
  EXPECT_TRUE(is_own_origin("velloran://localhost", kAppOrigin));
  EXPECT_FALSE(is_own_origin("velloran://localhost.evil/index.html", kAppOrigin));
  EXPECT_FALSE(is_own_origin("velloran://localhost:81/index.html", kAppOrigin));
  EXPECT_FALSE(is_own_origin("https://localhost/index.html", kAppOrigin));
  EXPECT_FALSE(is_own_origin("", kAppOrigin));
}

// --- save names ------------------------------------------------------------------------------

struct NameCase {
  const char* name;
  const char* suggested;
  const char* want;
};

// The quotes make leading blanks and an empty suggestion visible in a failure message.
void PrintTo(const NameCase& c, std::ostream* os) { *os << '"' << c.suggested << '"'; }

// Both slash and backslash end a folder part, and control characters are dropped rather than
// replaced: "rep\nort\t.pdf" gives "report.pdf". Where no usable name remains, as with "folder/"
// after its last slash or with "..", the result is "download".
const NameCase kNameCases[] = {
    {"plain", "REPORT_ACME_DISSO_FA0001.pdf", "REPORT_ACME_DISSO_FA0001.pdf"},
    {"posix_path", "../../.bashrc", ".bashrc"},
    {"windows_path", "C:\\Users\\qc\\report.pdf", "report.pdf"},
    {"control_chars", "rep\nort\t.pdf", "report.pdf"},
    {"blanks_around", "  report.pdf ", "report.pdf"},
    {"empty", "", "download"},
    {"dot_dot", "..", "download"},
    {"trailing_slash", "folder/", "download"},
};

class SaveNameTest : public testing::TestWithParam<NameCase> {};

TEST_P(SaveNameTest, Proposes) { EXPECT_EQ(save_name(GetParam().suggested), GetParam().want); }

INSTANTIATE_TEST_SUITE_P(Names, SaveNameTest, testing::ValuesIn(kNameCases),
                         [](const auto& info) { return std::string(info.param.name); });

// --- data folders ----------------------------------------------------------------------------

struct FolderCase {
  const char* name;
  // The whole environment the case sees; a name that is not in the map counts as unset.
  std::map<std::string, std::string> env;
  std::optional<DataFolders> want;
};

void PrintTo(const FolderCase& c, std::ostream* os) { *os << c.name; }

// Must stay above kFolderCases, which builds its paths from it: globals of one source file are
// initialised in the order of their definitions.
const std::string kId = "com.developmentQorvane.dev";

// A relative XDG path is skipped in favour of HOME, so XDG_DATA_HOME "data" with HOME "/home/qc"
// still gives "/home/qc/.local/share/" plus the id. A relative HOME gives no folders at all.
const FolderCase kFolderCases[] = {
    {"xdg", {{"HOME", "/home/qc"}, {"XDG_DATA_HOME", "/data"}, {"XDG_CACHE_HOME", "/cache"}},
     DataFolders{"/data/" + kId, "/cache/" + kId}},
    {"home_only", {{"HOME", "/home/qc"}},
     DataFolders{"/home/qc/.local/share/" + kId, "/home/qc/.cache/" + kId}},
    {"relative_xdg_ignored", {{"HOME", "/home/qc"}, {"XDG_DATA_HOME", "data"}},
     DataFolders{"/home/qc/.local/share/" + kId, "/home/qc/.cache/" + kId}},
    {"nothing", {}, std::nullopt},
    {"relative_home", {{"HOME", "qc"}}, std::nullopt},
};

class DataFolderTest : public testing::TestWithParam<FolderCase> {};

TEST_P(DataFolderTest, Derives) {
  const auto& c = GetParam();
  // Variables are looked up in the case's own map, so the result does not depend on the account
  // that runs the tests.
  const auto got = data_folders(kId, [&](const char* name) -> std::optional<std::string> {
    const auto it = c.env.find(name);
    if (it == c.env.end()) return std::nullopt;
    return it->second;
  });
  // Has to be an ASSERT: it ends the test on a mismatch, before c.want is dereferenced below while
  // empty.
  ASSERT_EQ(got.has_value(), c.want.has_value());
  if (got) {
    EXPECT_EQ(got->data, c.want->data);
    EXPECT_EQ(got->cache, c.want->cache);
  }
}

INSTANTIATE_TEST_SUITE_P(Env, DataFolderTest, testing::ValuesIn(kFolderCases),
                         [](const auto& info) { return std::string(info.param.name); });

// --- start-up ------------------------------------------------------------------------------

class ThreadPlatform : public platform::Platform {
 public:
  bool can_start_thread = true;
  // Recorded before the refusal in run_on_thread, so it holds the requested size even when no
  // thread "starts".
  std::size_t stack_bytes = 0;

  std::optional<std::filesystem::path> executable_path() override { return "/opt/velloran/velloran"; }
  bool exists(const std::filesystem::path&) override { return false; }
  void delete_file(const std::filesystem::path&) noexcept override {}
  std::vector<platform::NativeString> process_names() override { return {}; }
  bool spawn_detached(const std::filesystem::path&, const std::filesystem::path&) override { return false; }
  void sleep_for(std::chrono::milliseconds) override {}
  // Runs the function at once on the caller's thread. The build has therefore finished when this
  // returns, and the tests need no locking; an exception leaving the function would reach the
  // caller.
  bool run_on_thread(std::size_t bytes, std::string_view, std::function<void()> fn) override {
    stack_bytes = bytes;
    if (!can_start_thread) return false;
    fn();
    return true;
  }
};

Context small_context() {
  Context c;
  c.config.window.label = "main";
  c.config.window.title = "OstrikOneV0.0.1";
  return c;
}

struct StartUp {
  ThreadPlatform platform;
  std::ostringstream out, err;
  bool ran = false;

  int start(const std::function<Context()>& build, std::optional<std::string> run_error = std::nullopt) {
    return start_and_run(
        platform, build,
        [&](AppBuilder builder, Context context, const Hooks&) -> std::optional<std::string> {
          ran = true;
          EXPECT_EQ(builder.plugins, std::vector<std::string>{"http"});
          EXPECT_EQ(context.config.window.title, "OstrikOneV0.0.1");
          // Leaves before the setup hook, so a failed run prints no ready line; FailedRunIsFatal
          // checks this through the empty output.
          if (run_error) return run_error;
          builder.setup_hook();  // the window exists
          return std::nullopt;
        },
        Hooks{}, out, err);
  }
};

TEST(StartAndRun, BuildsOnAnEightMebibyteThreadThenRunsAndPrintsTheReadyLine) {
  StartUp s;
  EXPECT_EQ(s.start(small_context), 0);
  // 8 * 1024 * 1024 is 8388608 bytes, the size that the message in NoThreadIsFatal calls 8MiB.
  EXPECT_EQ(s.platform.stack_bytes, 8u * 1024u * 1024u);
  EXPECT_TRUE(s.ran);
  EXPECT_EQ(s.out.str(), "\xF0\x9F\xAA\x9F WebKitGTK ready, window created\n");
  EXPECT_EQ(s.err.str(), "");
}

TEST(StartAndRun, NoThreadIsFatal) {
  StartUp s;
  s.platform.can_start_thread = false;
  EXPECT_EQ(s.start(small_context), 101);
  EXPECT_FALSE(s.ran);
  EXPECT_EQ(s.err.str(), "unable to create thread with 8MiB stack\n");
  EXPECT_EQ(s.out.str(), "");
}

TEST(StartAndRun, FailedBuildIsFatalWithItsMessageFirst) {
  StartUp s;
  // The return type must be spelled out: a body that only throws is deduced as void, which does
  // not convert to a function returning Context.
  EXPECT_EQ(s.start([]() -> Context { throw std::runtime_error("bad version \"x\""); }), 101);
  EXPECT_FALSE(s.ran);
  // The exception's own text comes first, then the fixed line, each on a line of its own.
  EXPECT_EQ(s.err.str(), "bad version \"x\"\nthe generated context panicked during creation\n");
}

TEST(StartAndRun, FailedRunIsFatal) {
  StartUp s;
  EXPECT_EQ(s.start(small_context, "cannot open display :99"), 101);
  EXPECT_EQ(s.err.str(), "\xE2\x9D\x8C Error saat menjalankan aplikasi FE: cannot open display :99\n");
  EXPECT_EQ(s.out.str(), "");
}

// A leading slash in the entry does not double the one after the host. With a development server
// its address is returned unchanged and "index.html" is not appended.
TEST(EntryUri, StoreOrDevServer) {
  EXPECT_EQ(entry_uri("index.html", ""), "velloran://localhost/index.html");
  EXPECT_EQ(entry_uri("/index.html", ""), "velloran://localhost/index.html");
  EXPECT_EQ(entry_uri("index.html", "http://localhost:3000/"), "http://localhost:3000/");
}

}  // namespace
}  // namespace velloran::window
