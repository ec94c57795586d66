// The quoted form of a path in console lines.
#include <array>
#include <cstdint>
#include <string>

#include "launcher/launcher.hpp"

namespace velloran::launcher {
namespace {

struct Range {
  char32_t first, last;
};

// Format characters and separators that draw nothing, or change the text around them.
constexpr std::array<Range, 26> kInvisible{{
    {0x00A0, 0x00A0}, {0x00AD, 0x00AD}, {0x0600, 0x0605}, {0x061C, 0x061C},
    {0x06DD, 0x06DD}, {0x070F, 0x070F}, {0x0890, 0x0891}, {0x08E2, 0x08E2},
    {0x1680, 0x1680}, {0x180E, 0x180E}, {0x2000, 0x200F}, {0x2028, 0x202F},
    {0x205F, 0x2064}, {0x2066, 0x206F}, {0x3000, 0x3000}, {0xFEFF, 0xFEFF},
    {0xFFF9, 0xFFFB}, {0x110BD, 0x110BD}, {0x110CD, 0x110CD}, {0x13430, 0x1343F},
    {0x1BCA0, 0x1BCA3}, {0x1D173, 0x1D17A}, {0xE0001, 0xE0001}, {0xE0020, 0xE007F},
    {0xE000, 0xF8FF}, {0xF0000, 0x10FFFF},  // private use
}};

bool printable(char32_t c) {
  if (c < 0x20 || (c >= 0x7F && c <= 0x9F)) return false;
  if (c >= 0xD800 && c <= 0xDFFF) return false;
  if ((c >= 0xFDD0 && c <= 0xFDEF) || (c & 0xFFFE) == 0xFFFE) return false;  // non-characters
  for (const auto& r : kInvisible) {
    if (c >= r.first && c <= r.last) return false;
  }
  return true;
}

void append_hex(std::string& out, std::uint32_t v) {
  constexpr char kDigits[] = "0123456789abcdef";
  std::string digits;
  do {
    digits.insert(digits.begin(), kDigits[v & 0xF]);
    v >>= 4;
  } while (v != 0);
  out += digits;
}

void append_utf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

void append_char(std::string& out, char32_t c) {
  switch (c) {
    case U'\\': out += "\\\\"; return;
    case U'"': out += "\\\""; return;
    case U'\t': out += "\\t"; return;
    case U'\r': out += "\\r"; return;
    case U'\n': out += "\\n"; return;
    default: break;
  }
  if (printable(c)) {
    append_utf8(out, c);
  } else {
    out += "\\u{";
    append_hex(out, static_cast<std::uint32_t>(c));
    out += '}';
  }
}

// UTF-16: pairs make one character; a surrogate without its partner stands for itself.
[[maybe_unused]] void append_all(std::string& out, const std::wstring& s) {
  for (std::size_t i = 0; i < s.size(); ++i) {
    const auto u = static_cast<char32_t>(static_cast<std::uint16_t>(s[i]));
    if (sizeof(wchar_t) == 2 && u >= 0xD800 && u <= 0xDBFF && i + 1 < s.size()) {
      const auto lo = static_cast<char32_t>(static_cast<std::uint16_t>(s[i + 1]));
      if (lo >= 0xDC00 && lo <= 0xDFFF) {
        append_char(out, 0x10000 + ((u - 0xD800) << 10) + (lo - 0xDC00));
        ++i;
        continue;
      }
    }
    append_char(out, sizeof(wchar_t) == 2 ? u : static_cast<char32_t>(s[i]));
  }
}

// Length of the valid UTF-8 sequence at `i` and its character, or 0 when it is not valid.
[[maybe_unused]] std::size_t decode_utf8(const std::string& s, std::size_t i, char32_t& c) {
  const auto b0 = static_cast<unsigned char>(s[i]);
  if (b0 < 0x80) {
    c = b0;
    return 1;
  }
  std::size_t len = 0;
  char32_t min = 0;
  if ((b0 & 0xE0) == 0xC0) {
    len = 2, c = b0 & 0x1F, min = 0x80;
  } else if ((b0 & 0xF0) == 0xE0) {
    len = 3, c = b0 & 0x0F, min = 0x800;
  } else if ((b0 & 0xF8) == 0xF0) {
    len = 4, c = b0 & 0x07, min = 0x10000;
  } else {
    return 0;
  }
  if (i + len > s.size()) return 0;
  for (std::size_t k = 1; k < len; ++k) {
    const auto b = static_cast<unsigned char>(s[i + k]);
    if ((b & 0xC0) != 0x80) return 0;
    c = (c << 6) | (b & 0x3F);
  }
  if (c < min || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return 0;
  return len;
}

[[maybe_unused]] void append_all(std::string& out, const std::string& s) {
  for (std::size_t i = 0; i < s.size();) {
    char32_t c = 0;
    const std::size_t len = decode_utf8(s, i, c);
    if (len == 0) {
      out += "\\x";
      const auto b = static_cast<unsigned char>(s[i]);
      out += "0123456789abcdef"[b >> 4];
      out += "0123456789abcdef"[b & 0xF];
      ++i;
      continue;
    }
    append_char(out, c);
    i += len;
  }
}

}  // namespace

std::string quoted(const platform::NativeString& path) {
  std::string out = "\"";
  append_all(out, path);
  out += '"';
  return out;
}

}  // namespace velloran::launcher
