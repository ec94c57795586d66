// What the build packed into the program: the interface's table and the window icon.
#include <gtest/gtest.h>
#include <openssl/evp.h>

#include <string>

#include "velloran/asset_store.hpp"
#include "velloran/packed.hpp"

namespace velloran::assets {
namespace {

// Checks the asset table and window icon that were packed into the program. The table tests each
// build a Store over packed_table() and compare what get, resolve and script_hashes return with
// one another or with fixed expectations. Script hashes are worked out again here from the stored
// bytes, so a stale hash list shows up as a mismatch. The icon is read straight from packed_icon()
// as rows of RGBA bytes.
std::string sha256_base64(const std::vector<std::uint8_t>& bytes) {
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int len = 0;
  EVP_Digest(bytes.data(), bytes.size(), digest, &len, EVP_sha256(), nullptr);
  // EVP_EncodeBlock also writes a closing NUL, hence the extra byte. A 32-byte digest gives 4 * 11
  // = 44 characters, so the buffer holds 45 and the resize cuts it back to 44.
  std::string b64(4 * ((len + 2) / 3) + 1, '\0');
  b64.resize(static_cast<std::size_t>(
      EVP_EncodeBlock(reinterpret_cast<unsigned char*>(b64.data()), digest, static_cast<int>(len))));
  return b64;
}

TEST(PackedProgram, HoldsTheEntryPageAndThePicturesOfThePublicFolder) {
  const Store store(packed_table());
  for (const char* key : {"/index.html", "/404.html", "/login.html", "/icons/icon.ico", "/images/hplc.png"})
    EXPECT_TRUE(store.get(key).has_value()) << key;
  EXPECT_EQ(store.resolve("/icons/icon.ico")->content_type, "image/x-icon");
  EXPECT_EQ(store.resolve("/factory/FA0001/module")->key, "/index.html");
}

TEST(PackedProgram, ScriptHashesMatchTheScriptsServed) {
  const Store store(packed_table());
  const auto hashes = store.script_hashes();
  // An empty list would let the loop below pass without checking a script.
  ASSERT_FALSE(hashes.empty());
  for (const auto& [key, hash] : hashes) {
    EXPECT_TRUE(key.ends_with(".js")) << key;
    const auto body = store.get(key);
    ASSERT_TRUE(body.has_value()) << key;
    EXPECT_EQ(hash, "sha256-" + sha256_base64(*body)) << key;
  }
}

TEST(PackedProgram, WindowIconIsDecodedTopDown) {
  const Icon icon = packed_icon();
  ASSERT_EQ(icon.width, 256);
  ASSERT_EQ(icon.height, 205);
  ASSERT_EQ(icon.rgba.size(), 256u * 205u * 4u);
  // Four bytes per pixel, 256 pixels per row: pixel (128, 17) starts at byte (17 * 256 + 128) * 4
  // = 17920.
  auto pixel = [&](int x, int y) { return icon.rgba.subspan((static_cast<std::size_t>(y) * 256 + x) * 4, 4); };
  const auto corner = pixel(0, 0);
  EXPECT_EQ(corner[3], 0);  // transparent around the flask
  // The flask's rim sits at the top, its liquid (brand blue) low in the body.
  for (const auto& p : {pixel(128, 17), pixel(128, 133)}) {
    EXPECT_EQ(p[0], 0x02);
    EXPECT_EQ(p[1], 0x78);
    EXPECT_EQ(p[2], 0xBB);
    EXPECT_EQ(p[3], 0xFF);
  }
  EXPECT_EQ(pixel(128, 188)[3], 0);
}

}  // namespace
}  // namespace velloran::assets
