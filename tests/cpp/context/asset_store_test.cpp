// The store over the packed fixture: every file comes back byte for byte, script hashes, and
// damaged streams count as missing.
#include <gtest/gtest.h>

#include <map>

#include "asset_fixture.hpp"
#include "velloran/asset_store.hpp"

namespace velloran::assets::testing {
namespace {

// Walks the fixture folder and asks for each regular file by its relative path with a leading
// slash, so static/app-Ab12.js on disk is looked up as /static/app-Ab12.js. The size comparison at
// the end covers the other direction: a table entry with no file on disk.
TEST(AssetStore, EveryFixtureFileComesBackUnderItsKey) {
  const Store store(fixture_table());
  std::size_t files = 0;
  for (const auto& item : std::filesystem::recursive_directory_iterator(fixture_dir())) {
    if (!item.is_regular_file()) continue;
    ++files;
    // Appended rather than "/" + ...: GCC 12 warns falsely (-Wrestrict) on the operator+ form.
    std::string key = "/";
    // generic_string() joins the parts with forward slashes on any platform, as the keys do.
    key += std::filesystem::relative(item.path(), fixture_dir()).generic_string();
    const auto body = store.get(key);
    ASSERT_TRUE(body.has_value()) << key;
    EXPECT_EQ(*body, read_fixture_file(item.path())) << key;
  }
  EXPECT_EQ(store.size(), files);
}

TEST(AssetStore, KeysAreExactAndCaseSensitive) {
  const Store store(fixture_table());
  // get() wants the whole key and tries no alternatives: "/login" finds nothing here, while
  // resolve("/login") reaches /login.html. Likewise FA0001 does not match the literal [factoryID]
  // in the stored key.
  for (const char* key : {"login.html", "/login", "/LOGIN.html", "/login.html/", "//login.html",
                          "/factory/FA0001/module.html", ""})
    EXPECT_FALSE(store.get(key).has_value()) << key;
  EXPECT_TRUE(store.get("/factory/[factoryID]/module.html").has_value());
}

TEST(AssetStore, StreamsAreCompressed) {
  // index.html repeats nothing much, but a Brotli stream is never the plain file itself.
  const Table& t = fixture_table();
  const Entry* e = find_entry(t, "/index.html");
  ASSERT_NE(e, nullptr);
  const auto plain = read_fixture_file(fixture_dir() / "index.html");
  EXPECT_EQ(e->plain_len, plain.size());
  // The lengths are compared first, so std::equal reads plain.size() bytes of the blob only when
  // the stream is that long.
  EXPECT_FALSE(e->data_len == plain.size() &&
               std::equal(plain.begin(), plain.end(), t.blob + e->data_off));
}

TEST(AssetStore, ScriptHashesCoverScriptsOnly) {
  const Store store(fixture_table());
  const auto hashes = store.script_hashes();
  const std::map<std::string, std::string> by_key(hashes.begin(), hashes.end());
  // openssl dgst -sha256 -binary static/app-Ab12.js | base64
  const std::map<std::string, std::string> want{
      {"/static/app-Ab12.js", "sha256-b0wRP1l0lEIqepjFcKQDB8dAOfMM9dfLe8+hte1QwXg="}};
  EXPECT_EQ(by_key, want);
}

struct Damage {
  const char* name;
  void (*apply)(TableCopy&, std::string_view key);
};

void PrintTo(const Damage& d, std::ostream* os) { *os << d.name; }

// Some cases spoil the bytes, others only the recorded lengths. TrailingBytes adds 3 to data_len;
// even for the last stream in the blob that stays inside the 64 spare bytes TableCopy appends.
const Damage kDamages[] = {
    {"GarbageStream",
     [](TableCopy& t, std::string_view key) {
       // Both recorded lengths stay correct here, so only decoding can reveal the damage.
       std::fill_n(t.stream(key), t.entry(key).data_len, std::uint8_t{0xFF});
     }},
    {"Truncated", [](TableCopy& t, std::string_view key) { t.entry(key).data_len /= 2; }},
    {"Empty", [](TableCopy& t, std::string_view key) { t.entry(key).data_len = 0; }},
    {"TrailingBytes", [](TableCopy& t, std::string_view key) { t.entry(key).data_len += 3; }},
    {"WrongPlainLength", [](TableCopy& t, std::string_view key) { t.entry(key).plain_len += 1; }},
    {"ShorterPlainLength", [](TableCopy& t, std::string_view key) { t.entry(key).plain_len -= 1; }},
};

class DamagedStream : public ::testing::TestWithParam<Damage> {};

TEST_P(DamagedStream, CountsAsMissingAndResolutionMovesOn) {
  // Declared before the store so that it is destroyed after it: the table handed over points into
  // buffers the copy owns.
  TableCopy copy(fixture_table());
  GetParam().apply(copy, "/login.html");
  const Store store(copy.table());

  EXPECT_FALSE(store.get("/login.html").has_value());
  EXPECT_TRUE(store.get("/homepage.html").has_value());  // neighbours are untouched
  const auto answer = store.resolve("/login");
  ASSERT_TRUE(answer.has_value());
  // The answer carries the key of the file actually served, not the path asked for: /login falls
  // past the damaged /login.html to the entry page.
  EXPECT_EQ(answer->key, "/index.html");
}

// The entry page is the last resort of resolve(), so without it a path with no file of its own
// gets no answer. /factory/FA0001/module is such a path, because [factoryID] is not treated as a
// placeholder; /login still finds its own file.
TEST_P(DamagedStream, DamagedEntryPageLeavesNothingToAnswer) {
  TableCopy copy(fixture_table());
  GetParam().apply(copy, "/index.html");
  const Store store(copy.table());
  EXPECT_FALSE(store.resolve("/").has_value());
  EXPECT_FALSE(store.resolve("/factory/FA0001/module").has_value());
  EXPECT_EQ(store.resolve("/login")->key, "/login.html");
}

INSTANTIATE_TEST_SUITE_P(AssetStore, DamagedStream, ::testing::ValuesIn(kDamages),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace velloran::assets::testing
