// The bridge: one dispatch, checked against the capability set, one reply shape.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "velloran/bridge.hpp"
#include "velloran/capabilities.hpp"

namespace velloran::bridge {
namespace {

using nlohmann::json;

// Stands in for the real window. The toggles only count calls and leave state alone, so a test can
// tell that a command arrived without the snapshot changing under it.
class FakeWindow final : public WindowState {
 public:
  WindowSnapshot state;
  int maximize_toggles = 0;
  int devtools_toggles = 0;
  WindowSnapshot snapshot() override { return state; }
  void toggle_maximize() override { ++maximize_toggles; }
  void toggle_devtools() override { ++devtools_toggles; }
};

class BridgeTest : public testing::Test {
 protected:
  BridgeTest() {
    // The bridge is already built when this body runs. The values reach the replies because
    // snapshot() is asked during dispatch, which also lets a test change window.state later.
    window.state.title = "OstrikOneV0.0.1";
    window.state.inner_size = {800, 600};
    window.state.maximized = true;
  }
  // Parsing the reply is itself a check: json::parse throws on anything that is not valid JSON,
  // and the test fails.
  json call(std::string_view message, std::string_view label = "main", bool local = true) {
    return json::parse(bridge.dispatch(label, local, message));
  }
  json call_cmd(const std::string& cmd, std::string_view label = "main", bool local = true) {
    return call(json{{"id", 1}, {"cmd", cmd}, {"args", json::object()}}.dump(), label, local);
  }

  // Members are initialised in declaration order, so caps and window must stay above bridge, whose
  // initialiser uses both.
  CapabilitySet caps;
  FakeWindow window;
  Bridge bridge{caps, {"Velloran", "0.1.0", "com.developmentQorvane.dev", "gtk-layer 1.0"}, window};
};

// Whole replies are compared, so an extra or missing field fails as well as a wrong value.
// is_maximized is true and is_fullscreen false, which shows that the two are not mixed up.
TEST_F(BridgeTest, GrantedReadsAnswerFromTheirState) {
  const std::vector<std::pair<std::string, json>> reads = {
      {"plugin:window|title", "OstrikOneV0.0.1"},
      {"plugin:window|inner_size", {{"width", 800}, {"height", 600}}},
      {"plugin:window|is_maximized", true},
      {"plugin:window|is_fullscreen", false},
      {"plugin:window|get_all_windows", json::array({"main"})},
      {"plugin:app|name", "Velloran"},
      {"plugin:app|version", "0.1.0"},
      {"plugin:app|identifier", "com.developmentQorvane.dev"},
      {"plugin:app|framework_version", "gtk-layer 1.0"},
  };
  for (const auto& [cmd, value] : reads) {
    const json r = call_cmd(cmd);
    // The extra parentheses keep the commas inside the braces from being taken as macro argument
    // separators.
    EXPECT_EQ(r, (json{{"id", 1}, {"ok", true}, {"value", value}})) << cmd;
  }
}

TEST_F(BridgeTest, TogglesReachTheWindow) {
  EXPECT_TRUE(call_cmd("plugin:window|internal_toggle_maximize")["ok"]);
  EXPECT_TRUE(call_cmd("plugin:webview|internal_toggle_devtools")["ok"]);
  EXPECT_EQ(window.maximize_toggles, 1);
  EXPECT_EQ(window.devtools_toggles, 1);
}

// error_start is only the beginning of the expected error, which leaves the rest of the wording
// free to change.
struct RefusalCase {
  std::string name;
  std::string cmd;
  std::string_view label;
  bool local;
  std::string error_start;
};
void PrintTo(const RefusalCase& c, std::ostream* os) { *os << c.name; }

// Three grounds for refusal are told apart: a known command that is not granted to this label or
// origin, a name that cannot be matched to a command, and a granted command the bridge has no
// answer for. The label and origin rows use commands that succeed for a local "main" page, so the
// caller alone causes the refusal.
const std::vector<RefusalCase> kRefusals = {
    {"set_title", "plugin:window|set_title", "main", true, "permission denied"},
    {"close", "plugin:window|close", "main", true, "permission denied"},
    {"http_fetch", "plugin:http|fetch", "main", true, "permission denied"},
    {"http_fetch_send", "plugin:http|fetch_send", "main", true, "permission denied"},
    {"other_label", "plugin:window|title", "popup", true, "permission denied"},
    {"other_origin", "plugin:window|title", "main", false, "permission denied"},
    {"toggle_from_other_origin", "plugin:window|internal_toggle_maximize", "main", false,
     "permission denied"},
    {"unknown_command", "plugin:window|explode", "main", true, "unknown command"},
    {"no_plugin_prefix", "window|title", "main", true, "unknown command"},
    {"no_bar", "plugin:window.title", "main", true, "unknown command"},
    {"granted_but_unserved", "plugin:tray|new", "main", true, "not supported"},
    {"monitors_unserved", "plugin:window|current_monitor", "main", true, "not supported"},
};

class Refusals : public BridgeTest, public testing::WithParamInterface<RefusalCase> {};

TEST_P(Refusals, AnswerAnErrorAndChangeNothing) {
  const auto& c = GetParam();
  // Sends a value argument even to commands that take none; the title and the toggle count are
  // compared afterwards to show that nothing was carried out.
  const json r = call(json{{"id", 9}, {"cmd", c.cmd}, {"args", {{"value", "Hacked"}}}}.dump(),
                      c.label, c.local);
  // A refusal still echoes the id, so the page can match it to its request.
  EXPECT_EQ(r["id"], 9);
  EXPECT_EQ(r["ok"], false);
  EXPECT_TRUE(r["error"].get<std::string>().starts_with(c.error_start)) << r.dump();
  EXPECT_FALSE(r.contains("value"));
  EXPECT_EQ(window.state.title, "OstrikOneV0.0.1");
  EXPECT_EQ(window.maximize_toggles, 0);
}
INSTANTIATE_TEST_SUITE_P(Bridge, Refusals, testing::ValuesIn(kRefusals),
                         [](const auto& info) { return info.param.name; });

struct MalformedCase {
  std::string name;
  std::string message;
};
void PrintTo(const MalformedCase& c, std::ostream* os) { *os << c.name; }
// Each message breaks one rule: it must be valid JSON in UTF-8, an object, with a text cmd, with
// args an object if present, and with an id that is not an object. An array for args is refused
// even though the title command needs no arguments.
const std::vector<MalformedCase> kMalformed = {
    {"not_json", "{\"id\":1,\"cmd\":"},
    {"empty", ""},
    {"array", "[\"plugin:window|title\"]"},
    {"cmd_missing", "{\"id\":1}"},
    {"cmd_not_text", "{\"id\":1,\"cmd\":5}"},
    {"args_not_object", "{\"id\":1,\"cmd\":\"plugin:window|title\",\"args\":[]}"},
    {"id_object", "{\"id\":{},\"cmd\":\"plugin:window|title\"}"},
    {"invalid_utf8", "{\"id\":1,\"cmd\":\"plugin:window|\xff\"}"},
};
class Malformed : public BridgeTest, public testing::WithParamInterface<MalformedCase> {};
TEST_P(Malformed, IsAnsweredNotThrown) {
  std::string reply;
  // Label and origin are the permitted ones, so the error can only come from the message. reply is
  // declared outside because the macro wraps its statement in a block of its own.
  ASSERT_NO_THROW(reply = bridge.dispatch("main", true, GetParam().message));
  const json r = json::parse(reply);
  EXPECT_EQ(r["ok"], false);
  EXPECT_TRUE(r["error"].get<std::string>().starts_with("malformed message")) << reply;
}
INSTANTIATE_TEST_SUITE_P(Bridge, Malformed, testing::ValuesIn(kMalformed),
                         [](const auto& info) { return info.param.name; });

// An absent id comes back as null rather than being left out, and a text id keeps its type: "a7"
// returns as "a7".
TEST_F(BridgeTest, IdIsOptionalAndEchoed) {
  EXPECT_EQ(call("{\"cmd\":\"plugin:window|title\"}"),
            (json{{"id", nullptr}, {"ok", true}, {"value", "OstrikOneV0.0.1"}}));
  EXPECT_EQ(call("{\"id\":\"a7\",\"cmd\":\"plugin:app|name\"}")["id"], "a7");
}

TEST_F(BridgeTest, TitleThatIsNotUtf8StillAnswers) {
  // The byte 0xff never occurs in UTF-8, and nlohmann's dump() throws on such text by default, so
  // the bridge has to deal with it before or while writing the reply. The test fixes only that the
  // reply is valid JSON and ok, not what replaces the byte.
  window.state.title = "Ostrik\xff";
  const json r = call_cmd("plugin:window|title");
  EXPECT_EQ(r["ok"], true);
}

// Refused commands must be registered too: that is what makes set_title answer "permission denied"
// while explode answers "unknown command".
TEST(BridgeTable, EveryGrantedAndRefusedCommandIsRegistered) {
  for (const auto& list : {capabilities::granted(), capabilities::refused()}) {
    for (const auto& c : list) EXPECT_TRUE(Bridge::registered(c.group, c.name)) << c.group << "." << c.name;
  }
  EXPECT_FALSE(Bridge::registered("window", "explode"));
}

}  // namespace
}  // namespace velloran::bridge
