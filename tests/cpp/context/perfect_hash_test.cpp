// The packer's hash-and-displacement layout, read back through the run-time lookup.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "fixture.hpp"
#include "packing.hpp"
#include "velloran/asset_table.hpp"

namespace velloran::assets::testing {
namespace {

using packer::build_perfect_hash;
using packer::HashLayout;

// A Table over the layout whose entries carry only keys.
struct KeyTable {
  // The entries point into these strings, and layout is built from them, so keys must stay
  // declared before layout: members are initialised in declaration order.
  std::vector<std::string> keys;
  HashLayout layout;
  std::vector<Entry> entries;
  Table table{};

  // Builds the layout first, then one entry per key in the same order, so the entry at index i
  // belongs to key i. The finished Table holds raw pointers into this object's vectors: changing
  // them later, or using a copy after the source is gone, would leave those pointers dangling.
  explicit KeyTable(std::vector<std::string> k) : keys(std::move(k)), layout(build_perfect_hash(keys)) {
    // All entries are added before the table takes entries.data(), because growing the vector may
    // move it.
    for (const auto& key : keys)
      entries.push_back({key.data(), static_cast<std::uint32_t>(key.size()), 0, 0, 0, nullptr});
    table = {layout.k0,           layout.k1,           static_cast<std::uint32_t>(keys.size()),
             static_cast<std::uint32_t>(layout.slots.size()), layout.bucket_count,
             entries.data(),      layout.slots.data(), layout.displacements.data(), nullptr};
  }
};

// Mixes four key shapes of different lengths. The running index in each key keeps them distinct,
// which build_perfect_hash insists on. For example, i = 2 gives "/r2", and i = 39 gives two x's
// (39 % 37) followed by "39".
std::vector<std::string> route_like_keys(std::size_t n) {
  std::vector<std::string> keys;
  for (std::size_t i = 0; i < n; ++i) {
    switch (i % 4) {
      case 0: keys.push_back("/factory/[factoryID]/page" + std::to_string(i) + ".html"); break;
      case 1: keys.push_back("/static/chunk-" + std::to_string(i * 7919) + ".js"); break;
      case 2: keys.push_back("/r" + std::to_string(i)); break;
      default: keys.push_back(std::string(i % 37, 'x') + std::to_string(i)); break;
    }
  }
  return keys;
}

class PerfectHash : public ::testing::TestWithParam<std::size_t> {};

TEST_P(PerfectHash, FindsEveryKeyAndRejectsOthers) {
  const KeyTable t(route_like_keys(GetParam()));
  EXPECT_EQ(t.layout.slots.size(), t.keys.size());  // minimal: one slot per key
  // As many distinct slot values as keys means that no entry is named twice.
  std::set<std::uint32_t> used(t.layout.slots.begin(), t.layout.slots.end());
  EXPECT_EQ(used.size(), t.keys.size());
  for (std::size_t i = 0; i < t.keys.size(); ++i) {
    const Entry* e = find_entry(t.table, t.keys[i]);
    ASSERT_NE(e, nullptr) << t.keys[i];
    // Compares addresses, not key text, so the lookup must lead to the very entry of this key.
    EXPECT_EQ(e, &t.entries[i]);
  }
  for (const auto& key : t.keys) {
    // Near misses of a real key: "/r2" yields "/r2x", "/r", "//r2" and "/r2/". With one slot per
    // key there is no spare slot to signal a miss, so the lookup has to tell these apart from the
    // key it lands on.
    for (const std::string& other : {key + "x", key.substr(0, key.size() - 1), "/" + key, key + "/"}) {
      // A shortened key can itself be real: "/r22" without its last character is "/r2", and both
      // are in the larger sets.
      if (std::find(t.keys.begin(), t.keys.end(), other) == t.keys.end()) {
        EXPECT_EQ(find_entry(t.table, other), nullptr) << other;
      }
    }
  }
  EXPECT_EQ(find_entry(t.table, ""), nullptr);
}

INSTANTIATE_TEST_SUITE_P(AssetTable, PerfectHash, ::testing::Values(1, 2, 3, 5, 164, 600, 5000));

// Equal keys hash alike under whatever hash key is tried, so no layout could separate them. An
// empty list is refused with the same exception type.
TEST(AssetTable, DuplicateKeysAreAnError) {
  EXPECT_THROW(build_perfect_hash(std::vector<std::string>{"/a", "/b", "/a"}), std::runtime_error);
  EXPECT_THROW(build_perfect_hash(std::vector<std::string>{}), std::runtime_error);
}

TEST(AssetTable, LayoutIsReproducible) {
  const auto keys = route_like_keys(200);
  const HashLayout a = build_perfect_hash(keys), b = build_perfect_hash(keys);
  EXPECT_EQ(a.k0, b.k0);
  EXPECT_EQ(a.slots, b.slots);
  EXPECT_EQ(a.displacements, b.displacements);
}

TEST(AssetTable, PackedFixtureFindsItsOwnKeys) {
  const Table& t = fixture_table();
  // Keeps the loop from passing on an empty table.
  ASSERT_GT(t.entry_count, 0u);
  for (std::uint32_t i = 0; i < t.entry_count; ++i) {
    const Entry& e = t.entries[i];
    // The length comes from key_len, so the lookup does not rely on a NUL after the key.
    EXPECT_EQ(find_entry(t, std::string_view(e.key, e.key_len)), &e);
  }
}

// SipHash-1-3 under key 00..0f, checked against an independent implementation whose 2-4 variant
// gives the published vectors: the packer and the program must agree on this hash.
TEST(AssetTable, KeyedHashIsSipHash13) {
  // Bytes 0 to 14 make one full 8-byte word and a 7-byte tail, the longest tail possible. The
  // empty string and the 11-byte path cover no tail bytes and three. The key words are bytes 00 to
  // 0f read in little-endian order.
  std::string msg;
  for (int i = 0; i < 15; ++i) msg += static_cast<char>(i);
  const std::uint64_t k0 = 0x0706050403020100ULL, k1 = 0x0F0E0D0C0B0A0908ULL;
  EXPECT_EQ(keyed_hash(k0, k1, ""), 0xabac0158050fc4dcULL);
  EXPECT_EQ(keyed_hash(k0, k1, msg), 0xd320d86d2a519956ULL);
  EXPECT_EQ(keyed_hash(k0, k1, "/index.html"), 0xadf9389e13321a73ULL);
}

}  // namespace
}  // namespace velloran::assets::testing
