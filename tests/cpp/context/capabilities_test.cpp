// The capability set: who may call what through the bridge.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "velloran/capabilities.hpp"
#include "velloran/context.hpp"

namespace velloran {
namespace {

// The counts per group add up to 88 (7+4+5+22+8+1+11+4+26). Repeats still count in per_group but
// collapse in the set, so a name listed twice in place of another keeps its group's total and is
// caught by the set having 87 entries. Adding or removing a grant means changing the group's
// number and both totals.
TEST(Capabilities, GrantsTheNineCoreDefaultSets) {
  std::map<std::string_view, int> per_group;
  std::set<std::pair<std::string_view, std::string_view>> unique;
  for (const auto& c : capabilities::granted()) {
    ++per_group[c.group];
    unique.emplace(c.group, c.name);
  }
  const std::map<std::string_view, int> expected{
      {"app", 7},  {"event", 4},     {"image", 5}, {"menu", 22},    {"path", 8},
      {"resources", 1}, {"tray", 11}, {"webview", 4}, {"window", 26}};
  EXPECT_EQ(per_group, expected);
  EXPECT_EQ(unique.size(), 88u);
  EXPECT_EQ(CapabilitySet{}.granted_count(), 88u);
}

// group and command are both plain text and sit next to each other, so the compiler cannot notice
// them being exchanged; the group_and_command_swapped row does.
struct AllowCase {
  std::string name;
  std::string_view label;
  bool local;
  std::string_view group, command;
  bool allowed;
};
void PrintTo(const AllowCase& c, std::ostream* os) { *os << c.name; }

// The label and origin rows reuse window/title, which the first row allows, so only the caller can
// be the reason for the refusal. Labels are compared exactly: "Main" is not "main", and an empty
// label gets nothing.
const std::vector<AllowCase> kAllow = {
    {"title_read", "main", true, "window", "title", true},
    {"app_version", "main", true, "app", "version", true},
    {"maximize_toggle", "main", true, "window", "internal_toggle_maximize", true},
    {"set_title_refused", "main", true, "window", "set_title", false},
    {"set_size_refused", "main", true, "window", "set_size", false},
    {"close_refused", "main", true, "window", "close", false},
    {"http_fetch_refused", "main", true, "http", "fetch", false},
    {"http_send_refused", "main", true, "http", "fetch_send", false},
    {"fs_refused", "main", true, "fs", "read_file", false},
    {"other_label", "second", true, "window", "title", false},
    {"label_case_matters", "Main", true, "window", "title", false},
    {"empty_label", "", true, "window", "title", false},
    {"remote_origin", "main", false, "window", "title", false},
    {"group_and_command_swapped", "main", true, "title", "window", false},
    {"unknown_command", "main", true, "window", "explode", false},
};

class Allows : public testing::TestWithParam<AllowCase> {};
TEST_P(Allows, OnlyGrantedCommandsOfLocalMainPages) {
  const auto& c = GetParam();
  // A default-constructed set already holds the full grant; no setup step is needed before asking
  // it.
  EXPECT_EQ(CapabilitySet{}.allows(c.label, c.local, c.group, c.command), c.allowed);
}
INSTANTIATE_TEST_SUITE_P(Capabilities, Allows, testing::ValuesIn(kAllow),
                         [](const auto& info) { return info.param.name; });

// Guards the granted list against additions. The prefix covers setters such as set_title and
// set_size, while close, hide and destroy have to be named one by one. Groups other than window
// and webview are passed over.
TEST(Capabilities, NoGrantedCommandChangesTheWindowsPlaceOrTitle) {
  for (const auto& c : capabilities::granted()) {
    if (c.group != "window" && c.group != "webview") continue;
    const std::string_view n = c.name;
    EXPECT_FALSE(n.starts_with("set_") || n == "close" || n == "hide" || n == "destroy")
        << c.group << "." << c.name;
  }
}

// Identifiers are written with hyphens where command names have underscores: set_title becomes
// core:window:allow-set-title and read_file becomes fs:allow-read-file. The http and fs groups
// stand without the core prefix.
TEST(Capabilities, CatalogueHasAllowAndDenyForEveryCommandAndParses) {
  const auto cat = capabilities::catalogue();
  const std::set<std::string> ids(cat.begin(), cat.end());
  // The set drops repeats, so equal sizes mean that the vector had none.
  EXPECT_EQ(ids.size(), cat.size());  // no duplicates
  for (const auto* id : {"core:window:allow-title", "core:window:deny-title",
                         "core:window:allow-set-title", "core:window:default", "core:default",
                         "http:allow-fetch", "http:deny-fetch-cancel", "http:default",
                         "fs:allow-read-file", "fs:default"}) {
    EXPECT_TRUE(ids.count(id)) << id;
  }
  EXPECT_NO_THROW(capabilities::check_catalogue());
}

struct ParseCase {
  std::string name;
  std::string_view id;
  bool parses;
};
void PrintTo(const ParseCase& c, std::ostream* os) { *os << c.name; }
// Outside scopes, the rows ask for two or three non-empty parts split by colons, in lower case,
// with hyphens only between words: "core:default" passes, "a:b:c:d" has one part too many. After
// "scope:" the text is a path pattern under other rules, where capitals, $ and * are fine but a
// blank, an unclosed bracket or nothing at all is not.
const std::vector<ParseCase> kParse = {
    {"core_command", "core:window:allow-title", true},
    {"plugin_command", "http:allow-fetch", true},
    {"default_set", "core:default", true},
    {"scope_glob", "scope:$APPDATA/**", true},
    {"no_group", "allow-title", false},
    {"upper_case", "core:Window:allow-title", false},
    {"underscore", "core:window:allow_title", false},
    {"empty_part", "core::allow-title", false},
    {"trailing_hyphen", "http:allow-", false},
    {"too_many_parts", "a:b:c:d", false},
    {"unbalanced_scope", "scope:$APPDATA/[ab", false},
    {"blank_in_scope", "scope:$APP DATA/**", false},
    {"empty_scope", "scope:", false},
};
class PermissionParse : public testing::TestWithParam<ParseCase> {};
TEST_P(PermissionParse, AcceptsOnlyWellFormedIdentifiers) {
  EXPECT_EQ(capabilities::parses(GetParam().id), GetParam().parses);
}
INSTANTIATE_TEST_SUITE_P(Capabilities, PermissionParse, testing::ValuesIn(kParse),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace velloran
