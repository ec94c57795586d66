// libFuzzer target: any request path must resolve to a stored file (the fixture holds the entry
// page), and percent-decoding must always give valid UTF-8.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "velloran/asset_store.hpp"
#include "velloran/asset_table.hpp"

namespace velloran::assets::testing {
const Table& fixture_table();
}

namespace {

bool valid_utf8(std::string_view s) {
  std::size_t i = 0;
  while (i < s.size()) {
    const auto b = static_cast<unsigned char>(s[i]);
    // Number of continuation bytes the lead byte calls for. 0xC0 and 0xC1 could only start
    // overlong forms and a lead above 0xF4 would pass U+10FFFF, so they get -1, as does a stray
    // continuation byte.
    const int need = b < 0x80                  ? 0
                     : b >= 0xC2 && b <= 0xDF ? 1
                     : b >= 0xE0 && b <= 0xEF ? 2
                     : b >= 0xF0 && b <= 0xF4 ? 3
                                              : -1;
    if (need < 0 || s.size() - i <= static_cast<std::size_t>(need)) return false;
    // The shift leaves the payload bits of the lead byte: 0x1F, 0x0F or 0x07 for need 1, 2 or 3.
    // E2 82 AC gives 0x2, 0x82, then 0x20AC.
    std::uint32_t cp = need == 0 ? b : b & (0x3F >> need);
    for (int k = 1; k <= need; ++k) {
      const auto c = static_cast<unsigned char>(s[i + k]);
      if ((c & 0xC0) != 0x80) return false;
      cp = (cp << 6) | (c & 0x3F);
    }
    if (need == 1 && cp < 0x80) return false;
    if (need == 2 && (cp < 0x800 || (cp >= 0xD800 && cp <= 0xDFFF))) return false;
    if (need == 3 && (cp < 0x10000 || cp > 0x10FFFF)) return false;
    i += need + 1;
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace velloran::assets;
  // Static, so one store serves all inputs of a run.
  static const Store store(testing::fixture_table());
  const std::string_view path(reinterpret_cast<const char*>(data), size);

  if (!valid_utf8(percent_decode(path))) std::abort();
  const auto answer = store.resolve(path);
  if (!answer || answer->key.empty() || answer->key.front() != '/' || answer->content_type.empty())
    std::abort();
  // The reported key must lead back to the same bytes through get, which ties resolve and get
  // together.
  if (!store.get(answer->key) || *store.get(answer->key) != answer->body) std::abort();
  return 0;
}
