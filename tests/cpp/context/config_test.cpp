// The compiled-in configuration and the checks that guard it.
#include <gtest/gtest.h>

#include <stdexcept>

#include "velloran/config.hpp"
#include "velloran/context.hpp"

namespace velloran {
namespace {

// The expected values are written out here instead of being read from the configuration, so a
// deliberate change to the record has to be made in both places.
TEST(Config, BuildContextHoldsTheCompiledInRecord) {
  const Context ctx = build_context();
  const AppConfig& c = ctx.config;
  EXPECT_EQ(c.product_name, "Velloran");
  EXPECT_EQ(c.package_name, "velloran");
  EXPECT_EQ(c.version, "0.1.0");
  EXPECT_EQ(c.identifier, "com.developmentQorvane.dev");
  EXPECT_FALSE(c.description.empty());
  EXPECT_FALSE(c.csp);
  EXPECT_TRUE(c.global_bridge);
  EXPECT_EQ(c.frontend_dist, "../out");
  EXPECT_EQ(c.dev_url, "http://localhost:3000/");
  EXPECT_EQ(c.icons, (std::vector<std::string>{"icons/32x32.png", "icons/128x128.png",
                                               "icons/128x128@2x.png", "icons/icon.icns",
                                               "icons/icon.ico"}));

  const WindowConfig& w = c.window;
  EXPECT_EQ(w.label, "main");
  EXPECT_EQ(w.entry, "index.html");
  EXPECT_EQ(w.title, "OstrikOneV0.0.1");
  EXPECT_EQ(w.width, 800);
  EXPECT_EQ(w.height, 600);
  // The flags are joined, so a failure shows that one of them is off but not which.
  EXPECT_TRUE(w.resizable && w.maximizable && w.minimizable && w.closable);
  EXPECT_TRUE(w.decorations && w.shadow && w.visible && w.focus);
  EXPECT_TRUE(w.file_drop && w.link_preview);
  EXPECT_FALSE(w.centered);
  EXPECT_FALSE(w.zoom_hotkeys);
  EXPECT_FALSE(w.incognito);  // the session must survive a restart

  EXPECT_NE(ctx.assets, nullptr);
  // The same total as in the capability tests; a change to the grants has to be carried over here.
  EXPECT_EQ(ctx.capabilities.granted_count(), 88u);
}

// Builds the context twice and expects the same path, since data stored in one run is found again
// only if the next run derives the same folder.
TEST(Config, DataFolderIsStableAndDerivedFromTheIdentifier) {
  const auto a = build_context().config.data_folder;
  EXPECT_EQ(a.filename(), "com.developmentQorvane.dev");
  EXPECT_TRUE(a.is_absolute());
  EXPECT_EQ(build_context().config.data_folder, a);
}

// xdg and home are pointers so that a variable that is not set (null) and one set to empty text
// can be told apart, as getenv reports them.
struct FolderCase {
  std::string name;
  const char* xdg;
  const char* home;
  std::string expected;
};
void PrintTo(const FolderCase& c, std::ostream* os) { *os << c.name; }

// An absolute XDG value is used as it is, giving /data/x/id.app; otherwise .local/share under the
// home folder takes its place. An empty or relative value counts as not set, as the XDG base
// directory rules require. With neither variable the result is an empty path, not an exception, so
// callers have to expect one.
const std::vector<FolderCase> kFolders = {
    {"xdg_data_home_wins", "/data/x", "/home/u", "/data/x/id.app"},
    {"home_when_no_xdg", nullptr, "/home/u", "/home/u/.local/share/id.app"},
    {"relative_xdg_is_ignored", "rel/dir", "/home/u", "/home/u/.local/share/id.app"},
    {"empty_xdg_is_ignored", "", "/home/u", "/home/u/.local/share/id.app"},
    {"neither", nullptr, nullptr, ""},
};

class DataFolder : public testing::TestWithParam<FolderCase> {};
TEST_P(DataFolder, FollowsTheXdgRules) {
  const auto& c = GetParam();
  EXPECT_EQ(config::user_data_folder("id.app", c.xdg, c.home).string(), c.expected);
}
INSTANTIATE_TEST_SUITE_P(Config, DataFolder, testing::ValuesIn(kFolders),
                         [](const auto& info) { return info.param.name; });

TEST(Config, DevelopmentServerOnlyInDevelopmentBuilds) {
#ifdef VELLORAN_DEV_SERVER
  EXPECT_TRUE(config::app_config().use_dev_server);
#else
  EXPECT_FALSE(config::app_config().use_dev_server);
#endif
  // Outside the #if on purpose: the address has to parse in both kinds of build, even where it is
  // not used.
  const auto url = config::parse_url(config::app_config().dev_url);
  EXPECT_EQ(url.scheme, "http");
  EXPECT_EQ(url.host, "localhost");
  EXPECT_EQ(url.port, 3000);
  EXPECT_EQ(url.path, "/");
}

// One broken value at a time: the build stops with an error naming it.
struct BadCase {
  std::string name;
  // Changes a fresh copy of the valid configuration in place, so cases cannot influence each
  // other.
  void (*spoil)(AppConfig&);
};
void PrintTo(const BadCase& c, std::ostream* os) { *os << c.name; }

// A version needs three plain numbers without leading zeros, and the entry page a relative path
// that stays inside its folder. Port 70000 is above the limit of 65535. In 30x0 the leading digits
// alone would read as port 30, so the row makes sure that the whole text is checked.
const std::vector<BadCase> kBad = {
    {"version_two_parts", [](AppConfig& c) { c.version = "0.1"; }},
    {"version_letters", [](AppConfig& c) { c.version = "0.one.0"; }},
    {"version_leading_zero", [](AppConfig& c) { c.version = "0.01.0"; }},
    {"entry_absolute", [](AppConfig& c) { c.window.entry = "/index.html"; }},
    {"entry_climbs_out", [](AppConfig& c) { c.window.entry = "../index.html"; }},
    {"entry_empty", [](AppConfig& c) { c.window.entry = ""; }},
    {"entry_url", [](AppConfig& c) { c.window.entry = "http://x/index.html"; }},
    {"dev_url_no_scheme", [](AppConfig& c) { c.dev_url = "localhost:3000"; }},
    {"dev_url_bad_port", [](AppConfig& c) { c.dev_url = "http://localhost:70000/"; }},
    {"dev_url_port_not_number", [](AppConfig& c) { c.dev_url = "http://localhost:30x0/"; }},
    {"dev_url_no_host", [](AppConfig& c) { c.dev_url = "http://:3000/"; }},
    {"dev_url_https", [](AppConfig& c) { c.dev_url = "https://localhost:3000/"; }},
};

class BadValue : public testing::TestWithParam<BadCase> {};
TEST_P(BadValue, StopsTheCheck) {
  AppConfig c = config::app_config();
  // Shows that the untouched copy passes, so the exception expected below can only come from the
  // spoiled value.
  ASSERT_NO_THROW(config::check(c));
  GetParam().spoil(c);
  EXPECT_THROW(config::check(c), std::runtime_error);
}
// The name function turns each row's name into part of the test's name, so names must be unique
// and made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Config, BadValue, testing::ValuesIn(kBad),
                         [](const auto& info) { return info.param.name; });

TEST(Config, GoodValuesParse) {
  // Subfolders are allowed; only absolute, climbing, empty and URL entries are turned away above.
  EXPECT_NO_THROW(config::check_entry_page("pages/index.html"));
  const auto v = config::parse_version("10.20.30");
  EXPECT_EQ(v.major, 10);
  EXPECT_EQ(v.minor, 20);
  EXPECT_EQ(v.patch, 30);
  // Without a path the parser fills in "/", so this address and one ending in a slash give the
  // same path.
  const auto u = config::parse_url("http://127.0.0.1:8081");
  EXPECT_EQ(u.port, 8081);
  EXPECT_EQ(u.path, "/");
}

}  // namespace
}  // namespace velloran
