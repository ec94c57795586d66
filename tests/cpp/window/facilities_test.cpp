// The web view's facilities in the real window, driven by real clicks on the test pages:
// new windows, the default browser, downloads, printing, clipboard, storage across restarts.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "harness.hpp"

namespace velloran::window_test {
namespace {

// wait_window compares whole titles, so windows titled by a test page ("blob-doc", "later-doc")
// are never taken for the main one.
const std::string kTitle = "OstrikOneV0.0.1";

// Members are destroyed in reverse order: app goes before dir, so the program has been stopped by
// the time its folders are removed.
class Facilities : public testing::Test {
 protected:
  TempDir dir;
  std::unique_ptr<Child> app;
  TopWindow window;

  fs::path downloads() const { return dir.path() / "chosen"; }

  // Every folder the program is pointed at lies under dir, which lives as long as the test. A
  // second start() in the same test therefore finds the data the first one left, while another
  // test begins with nothing.
  void start(std::map<std::string, std::optional<std::string>> extra = {}) {
    std::map<std::string, std::optional<std::string>> env = {
        {"HOME", (dir.path() / "home").string()},
        {"XDG_DATA_HOME", (dir.path() / "data").string()},
        {"XDG_CACHE_HOME", (dir.path() / "cache").string()},
        {"XDG_DOWNLOAD_DIR", (dir.path() / "home" / "Downloads").string()},
    };
    // Applied last, so a test can replace one of the folders above as well as add a variable; an
    // entry without a value removes the variable from the program's environment.
    for (auto& [k, v] : extra) env[k] = v;
    fs::create_directories(dir.path() / "home" / "Downloads");
    fs::create_directories(downloads());
    app = std::make_unique<Child>(FACILITIES_EXE, dir.path(), env);
    // The detail is matched as a prefix, so this holds for whichever page VELLORAN_TEST_ENTRY
    // names.
    ASSERT_TRUE(app->wait_event("main-loaded", "velloran://localhost/", 20s)) << "the test page did not load";
    const auto w = wait_window(kTitle, 10s);
    ASSERT_TRUE(w);
    // Position and size are taken once here, and click_zone and stop rely on them.
    window = *w;
    pump(300ms);  // first paint
  }

  // As the user does it: close the main window and let the program end.
  void stop() {
    // Exit code 0 is required: a program ended by a signal is reported as 128 plus the signal
    // number and fails here.
    request_close(window);
    EXPECT_EQ(app->wait_exit(10s), std::optional<int>(0));
    app.reset();
  }

  // The page's six zones: three columns, two rows.
  void click_zone(int column, int row) {
    // Aims at the middle of a zone, in root window coordinates. In a 600 by 400 window at (0, 0),
    // zone (2, 1) gives x = 5 * 600 / 6 = 500 and y = 3 * 400 / 4 = 300.
    click(window.x + (2 * column + 1) * window.width / 6, window.y + (2 * row + 1) * window.height / 4);
  }
};

TEST_F(Facilities, BlobDocumentOpensInOwnWindowAndPrintsThere) {
  start();
  click_zone(0, 0);
  // Only the start of the address is compared, since the rest of a blob address is generated anew
  // each time.
  ASSERT_TRUE(app->wait_event("window-loaded", "blob:velloran://localhost/", 10s));
  EXPECT_TRUE(wait_window("blob-doc", 10s)) << "no window with the blob document";
  EXPECT_TRUE(app->wait_event("print", "blob:velloran://localhost/", 10s)) << "window.print() did not reach us";
}

// A report window is opened once its request has answered, outside the click that asked for it.
TEST_F(Facilities, WindowOpenedWithoutAClickStillOpens) {
  start({{"VELLORAN_TEST_ENTRY", "later.html"}});
  EXPECT_TRUE(wait_window("later-doc", 10s)) << "a window opened after a timer was blocked";
}

TEST_F(Facilities, OpenerWritesItsWindowAndClosesIt) {
  start();
  click_zone(1, 0);
  ASSERT_TRUE(wait_window("written-doc", 10s)) << "the opener's document is not in a window";
  ASSERT_TRUE(app->wait_event("window-closed", "", 10s));
  EXPECT_TRUE(wait_window_gone("written-doc", 5s));
  // Checked last, after the page's window is known to be gone, so the main window is seen to
  // outlive it.
  EXPECT_TRUE(wait_window(kTitle, 1s)) << "closing the page's window closed the main window";
}

TEST_F(Facilities, OutsideLinkGoesToTheDefaultBrowser) {
  start();
  click_zone(2, 0);
  EXPECT_TRUE(app->wait_event("default-browser", "https://example.invalid/release.zip", 10s));
  // Leaves time for a window to appear that should not; counting at once could pass too early.
  pump(500ms);
  EXPECT_EQ(top_windows().size(), 1u) << "an outside page opened inside the program";
}

TEST_F(Facilities, DownloadIsWrittenWholeUnderTheProposedName) {
  start({{"VELLORAN_TEST_SAVE", downloads().string()}});
  click_zone(0, 1);
  const fs::path want = downloads() / "REPORT_ACME_DISSO_FA0001.pdf";
  ASSERT_TRUE(app->wait_event("download-finished", want.string(), 15s));
  std::ifstream in(want, std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  ASSERT_EQ(bytes.size(), 64u * 1024u);
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    // The pattern repeats every 251 bytes, which does not divide the usual block sizes. Byte 4096
    // must be 80, so a 4096-byte block that was repeated, dropped or moved shows up as a mismatch.
    ASSERT_EQ(static_cast<unsigned char>(bytes[i]), i % 251) << "at byte " << i;
  }
  // Exactly one entry: no temporary or second copy may stay beside the finished file.
  EXPECT_EQ(std::distance(fs::directory_iterator(downloads()), fs::directory_iterator()), 1);
}

TEST_F(Facilities, CancelledDownloadLeavesNothing) {
  start({{"VELLORAN_TEST_SAVE", "cancel"}});
  click_zone(0, 1);
  ASSERT_TRUE(app->wait_event("download-cancelled", "", 15s));
  pump(500ms);
  // Searches the whole test folder, including home, data and cache, and not just the folder a save
  // would have gone to.
  for (const auto& entry : fs::recursive_directory_iterator(dir.path())) {
    // Looks for a part of the name, so a partial file with an added suffix is caught too.
    EXPECT_EQ(entry.path().filename().string().find("REPORT_"), std::string::npos) << entry.path();
  }
}

TEST_F(Facilities, PrintInTheMainWindowReachesTheShell) {
  start();
  click_zone(1, 1);
  EXPECT_TRUE(app->wait_event("print", "velloran://localhost/index.html", 10s));
}

TEST_F(Facilities, ClipboardWriteFromAClick) {
  start();
  click_zone(2, 1);
  EXPECT_EQ(clipboard_text(10s), std::optional<std::string>("Pw-7#velloran"));
}

// The page's bridge object reaches the capability check: a granted read answers, a change and
// the HTTP plugin are refused, and the refused change has no effect.
TEST_F(Facilities, BridgeAnswersGrantedReadsAndRefusesTheRest) {
  start({{"VELLORAN_TEST_ENTRY", "bridge.html"}});
  EXPECT_TRUE(app->wait_event("title",
                              "bridge-main {\"title\":\"OstrikOneV0.0.1\","
                              "\"set_title\":\"refused: permission denied\",\"fetch\":\"refused: permission denied\"}",
                              10s));
  // The page's attempt to set the title was answered with a refusal; finding the old title on the
  // real window shows nothing changed behind that answer.
  EXPECT_TRUE(wait_window(kTitle, 1s));
}

TEST_F(Facilities, LocalStorageSurvivesARestart) {
  start({{"VELLORAN_TEST_ENTRY", "storage.html"}});
  EXPECT_TRUE(app->wait_event("title", "visits=1", 10s));
  // The first program has to be gone before the second starts on the same data folder, and its
  // orderly exit is part of what is tested.
  stop();
  start({{"VELLORAN_TEST_ENTRY", "storage.html"}});
  // The lambda runs only when the expectation fails, and then adds the program's stderr to the
  // message.
  EXPECT_TRUE(app->wait_event("title", "visits=2", 10s)) << [&] {
    std::string seen;
    for (const auto& line : app->err_lines()) seen += line + "\n";
    return seen;
  }();
}

}  // namespace
}  // namespace velloran::window_test
