// The test server's HTTP side over the fixture store: raw paths, queries, types, no recompression.
#include <gtest/gtest.h>

#include <thread>

#include "fixture.hpp"
#include "serve_store.hpp"

namespace velloran::assets::testing {
namespace {

// Runs the test server on a loopback port over the fixture store and compares its HTTP answers
// with the store's own bytes. SetUp binds, mounts the store and starts listening on a second
// thread; TearDown stops the server and joins that thread. Tests send raw targets through get and
// fetch the expected body with file. Stripping of query and fragment is also checked directly on
// request_path, without a server.
class TestServer : public ::testing::Test {
 protected:
  void SetUp() override {
    // The system picks the port, so test programs can run side by side. Binding comes first
    // because the origin given to mount_store contains the port.
    port_ = server_.bind_to_any_port("127.0.0.1");
    ASSERT_GT(port_, 0);
    origin_ = "http://127.0.0.1:" + std::to_string(port_);
    testserver::mount_store(server_, store_, origin_);
    // listen_after_bind blocks until the server stops, hence the thread. The loop after it holds
    // the test back until the server is running.
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    while (!server_.is_running()) std::this_thread::yield();
  }
  // stop makes the listening call return, so the join can finish. If binding failed, SetUp left
  // before starting the thread, and joinable is false.
  void TearDown() override {
    server_.stop();
    if (thread_.joinable()) thread_.join();
  }

  httplib::Result get(const std::string& target, httplib::Headers headers = {}) {
    httplib::Client client("127.0.0.1", port_);
    // Keeps the client from unpacking a body, so tests see the bytes as they were sent.
    client.set_decompress(false);
    return client.Get(target, headers);
  }

  std::string file(const char* key) {
    const auto body = store_.get(key);
    // A key absent from the store gives a marker text, so the comparison fails with a readable
    // message.
    return body ? std::string(body->begin(), body->end()) : std::string("<missing>");
  }

  Store store_{fixture_table()};
  httplib::Server server_;
  std::thread thread_;
  int port_ = 0;
  std::string origin_;
};

struct Request {
  const char* name;
  const char* target;
  const char* key;
  const char* type;
};

void PrintTo(const Request& r, std::ostream* os) { *os << r.name; }

const Request kRequests[] = {
    {"Root", "/", "/index.html", "text/html"},
    {"SignInWithQuery", "/login?next=%2Fhomepage&x=1", "/login.html", "text/html"},
    {"FragmentIgnored", "/login#top", "/login.html", "text/html"},
    {"EncodedBracketsDecodedOnce", "/factory/%5BfactoryID%5D/module", "/factory/[factoryID]/module.html", "text/html"},
    {"DoubleEncodedStaysEncoded", "/factory/%255BfactoryID%255D/module", "/index.html", "text/html"},
    {"RealIdGetsEntryPage", "/factory/FA0001/module?tab=2", "/index.html", "text/html"},
    {"Script", "/static/app-Ab12.js", "/static/app-Ab12.js", "text/javascript"},
    {"Picture", "/images/hplc.png", "/images/hplc.png", "image/png"},
    {"IconNotStored", "/icons/desktop.png", "/index.html", "image/png"},
};

// TestServer is already a test class, so the parameter comes in through WithParamInterface and the
// server set-up is reused for each row.
class TestServerRequests : public TestServer, public ::testing::WithParamInterface<Request> {};

TEST_P(TestServerRequests, AnswersThroughResolution) {
  const Request& r = GetParam();
  auto res = get(r.target);
  // The result is empty when the exchange itself failed, and must not be dereferenced then.
  ASSERT_TRUE(res) << httplib::to_string(res.error());
  EXPECT_EQ(res->status, 200);
  EXPECT_EQ(res->get_header_value("Content-Type"), r.type);
  EXPECT_EQ(res->body, file(r.key));
  EXPECT_EQ(res->get_header_value("Access-Control-Allow-Origin"), origin_);
  EXPECT_FALSE(res->has_header("Content-Security-Policy"));
}

INSTANTIATE_TEST_SUITE_P(AssetStore, TestServerRequests, ::testing::ValuesIn(kRequests),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TestServer, SendsFilesAsTheyAreWhenTheClientAcceptsCompression) {
  // The client offers compression, yet the body must equal the stored file and carry no
  // Content-Encoding.
  auto res = get("/login", {{"Accept-Encoding", "br, gzip, deflate"}});
  ASSERT_TRUE(res);
  EXPECT_FALSE(res->has_header("Content-Encoding"));
  EXPECT_EQ(res->body, file("/login.html"));
}

TEST(TestServerPath, StripsQueryAndFragmentOnly) {
  EXPECT_EQ(testserver::request_path("/login?x=1#y"), "/login");
  // An escaped question mark belongs to the path. request_path does not decode, so it cannot
  // mistake "%3F" for the start of a query.
  EXPECT_EQ(testserver::request_path("/a%3Fb"), "/a%3Fb");
  EXPECT_EQ(testserver::request_path("/#frag"), "/");
  EXPECT_EQ(testserver::request_path(""), "");
}

}  // namespace
}  // namespace velloran::assets::testing
