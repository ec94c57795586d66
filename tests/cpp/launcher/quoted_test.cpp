// The quoted form of the launcher folder in the first console line.
#include <gtest/gtest.h>

#include "launcher/launcher.hpp"

namespace velloran::launcher {
namespace {

using platform::NativeString;

// Checks how quoted turns a native path into the text shown on the console. Each row pairs a path
// in the system's own string form with the exact UTF-8 output, surrounding quotes included.
// all_cases joins rows that hold on both systems with rows for text only one system can hold:
// unpaired surrogates on Windows, invalid UTF-8 bytes elsewhere.
struct QuoteCase {
  std::string name;
  NativeString path;
  std::string expected;
};
void PrintTo(const QuoteCase& c, std::ostream* os) { *os << c.name; }

// Going through a path converts to UTF-16 on Windows and keeps the UTF-8 bytes on Linux, so one
// table serves both.
NativeString native(std::u8string_view text) { return std::filesystem::path(text).native(); }

std::vector<QuoteCase> common_cases() {
  return {
      {"plain", native(u8"lab/binaries"), "\"lab/binaries\""},
      {"double_quote", native(u8"a\"b"), "\"a\\\"b\""},
      {"backslash", native(u8"a\\b"), "\"a\\\\b\""},
      {"tab_cr_lf", native(u8"a\tb\rc\nd"), "\"a\\tb\\rc\\nd\""},
      {"other_controls", native(u8"a\u0007b\u001bc\u007fd\u0085"), "\"a\\u{7}b\\u{1b}c\\u{7f}d\\u{85}\""},
      {"nul", NativeString(1, 0), "\"\\u{0}\""},
      {"invisible_format_and_spaces", native(u8"a\u200bb\u00a0c\ufeff"), "\"a\\u{200b}b\\u{a0}c\\u{feff}\""},
      {"printable_unicode_as_is", native(u8"Vellöran ✓ 🚀 ä"), "\"Vellöran ✓ 🚀 ä\""},
      {"single_quote_and_space_as_is", native(u8"it's here"), "\"it's here\""},
      {"empty", NativeString(), "\"\""},
  };
}

std::vector<QuoteCase> system_cases() {
#ifdef _WIN32
  // The surrogates are added as single units because a literal may not name one. D83D followed by
  // DE80 is a proper pair and stands for U+1F680, so it prints as the rocket; the same kind of
  // unit alone or in reverse order is escaped.
  return {
      {"windows_folder", L"C:\\Program Files\\Vell\u00f6ran \u2713\\binaries",
       "\"C:\\\\Program Files\\\\Vellöran ✓\\\\binaries\""},
      {"lone_high_surrogate", NativeString(L"a") + wchar_t(0xD800) + L"b", "\"a\\u{d800}b\""},
      {"lone_low_surrogate_at_end", NativeString(L"a") + wchar_t(0xDC01), "\"a\\u{dc01}\""},
      {"reversed_pair", NativeString() + wchar_t(0xDC00) + wchar_t(0xD800),
       "\"\\u{dc00}\\u{d800}\""},
      {"pair_is_one_character", NativeString() + wchar_t(0xD83D) + wchar_t(0xDE80), "\"🚀\""},
  };
#else
  // Bytes that do not form valid UTF-8 are escaped one by one as \xNN, so a cut sequence of two
  // bytes gives two escapes.
  return {
      {"invalid_byte", "a\xff" "b", "\"a\\xffb\""},
      {"cut_sequence", "\xe2\x82", "\"\\xe2\\x82\""},
      {"overlong_slash", "\xc0\xaf", "\"\\xc0\\xaf\""},
      {"encoded_surrogate", "\xed\xa0\x80", "\"\\xed\\xa0\\x80\""},
  };
#endif
}

std::vector<QuoteCase> all_cases() {
  auto cases = common_cases();
  for (auto& c : system_cases()) cases.push_back(std::move(c));
  return cases;
}

class Quoted : public testing::TestWithParam<QuoteCase> {};

TEST_P(Quoted, EscapesAsTheConsoleLineShowsIt) {
  EXPECT_EQ(quoted(GetParam().path), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Launcher, Quoted, testing::ValuesIn(all_cases()),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace velloran::launcher
