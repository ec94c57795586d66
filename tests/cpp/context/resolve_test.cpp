// Request resolution over the packed fixture: candidates in order, entry page for the rest,
// percent-decoding and content types.
#include <gtest/gtest.h>

#include "fixture.hpp"
#include "velloran/asset_store.hpp"

namespace velloran::assets::testing {
namespace {

using namespace std::string_view_literals;

// Runs three tables of cases against the asset store: whole requests, percent-decoding alone and
// content types alone. A request goes through Store::resolve, which yields a stored key, its body
// and a content type. The other two tables call percent_decode and content_type_for directly, so a
// failure there narrows down a failing request. Each table has its own row type, test class and
// PrintTo, and the name column becomes the test's suffix.
struct Route {
  const char* name;
  const char* request;
  const char* key;
  const char* content_type;
};

// GoogleTest finds PrintTo by argument type and uses it in failure messages in place of a byte
// dump of the struct.
void PrintTo(const Route& r, std::ostream* os) { *os << r.name << " '" << r.request << "'"; }

// The key column is the stored file that must answer. "/login" has no file of that exact name and
// falls to "/login.html"; "/docs" falls to its index.html. "/homepage//" loses one slash, and the
// remaining "/homepage/" matches nothing, so the entry page answers. "%255B" decodes to the text
// "%5B", not to a bracket, so that request misses the bracketed file. ".." is not collapsed, so
// "/static/../login" does not reach "/login.html".
const Route kRoutes[] = {
    {"Root", "/", "/index.html", "text/html"},
    {"Empty", "", "/index.html", "text/html"},
    {"EntryUrl", "/index.html", "/index.html", "text/html"},
    {"IndexWithoutExtension", "/index", "/index.html", "text/html"},
    {"RouteAsHtml", "/login", "/login.html", "text/html"},
    {"TrailingSlashDropped", "/homepage/", "/homepage.html", "text/html"},
    {"OnlyOneTrailingSlashDropped", "/homepage//", "/index.html", "text/html"},
    {"NoLeadingSlash", "login", "/login.html", "text/html"},
    {"FolderIndex", "/docs", "/docs/index.html", "text/html"},
    {"FolderIndexWithSlash", "/docs/", "/docs/index.html", "text/html"},
    {"Script", "/static/app-Ab12.js", "/static/app-Ab12.js", "text/javascript"},
    {"Png", "/images/hplc.png", "/images/hplc.png", "image/png"},
    {"Icon", "/icons/icon.ico", "/icons/icon.ico", "image/x-icon"},
    {"Jpeg", "/images/background.jpg", "/images/background.jpg", "image/jpeg"},
    {"Svg", "/images/logo.svg", "/images/logo.svg", "image/svg+xml"},
    {"Json", "/data.json", "/data.json", "application/json"},
    {"BracketedShellLiteral", "/factory/[factoryID]/module", "/factory/[factoryID]/module.html", "text/html"},
    {"BracketedShellEncoded", "/factory/%5BfactoryID%5D/module", "/factory/[factoryID]/module.html", "text/html"},
    {"BracketedShellLowerHex", "/factory/%5bfactoryID%5d/module", "/factory/[factoryID]/module.html", "text/html"},
    {"RealIdGetsEntryPage", "/factory/FA0001/module", "/index.html", "text/html"},
    {"DoubleEncodedIsDecodedOnce", "/factory/%255BfactoryID%255D/module", "/index.html", "text/html"},
    {"MissingFile", "/nothing/here", "/index.html", "text/html"},
    // The type follows the requested path: a missing script or picture gets the entry page's HTML
    // under the type its extension names, which the web view cannot use.
    {"MissingScript", "/static/gone-1234.js", "/index.html", "text/javascript"},
    {"IconNotStored", "/icons/desktop.png", "/index.html", "image/png"},
    {"Utf8Name", "/caf%C3%A9", "/caf\xC3\xA9.html", "text/html"},
    {"InvalidUtf8BecomesReplacement", "/bad%FF", "/bad\xEF\xBF\xBD.html", "text/html"},
    {"DoubleSlash", "//", "/index.html", "text/html"},
    {"DotDotIsJustAName", "/static/../login", "/index.html", "text/html"},
};

class Resolution : public ::testing::TestWithParam<Route> {};

TEST_P(Resolution, ServesTheFirstStoredCandidate) {
  const Store store(fixture_table());
  const Route& r = GetParam();
  const auto answer = store.resolve(r.request);
  // Even a request that matches no file must get an answer, so an empty result is a failure for
  // each row. Stopping here also keeps the lines below from reading an empty optional.
  ASSERT_TRUE(answer.has_value());
  EXPECT_EQ(answer->key, r.key);
  EXPECT_EQ(answer->content_type, r.content_type);
  // The body belongs to the stored key, while the type may belong to the request: a missing script
  // carries the entry page's bytes under text/javascript.
  EXPECT_EQ(answer->body, store.get(r.key));
}

// GoogleTest wants these names unique within the table and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(AssetStore, Resolution, ::testing::ValuesIn(kRoutes),
                         [](const auto& info) { return std::string(info.param.name); });

// in and out are string views so that a NUL can be part of the text: "a\0b"sv keeps its three
// bytes, where a plain C string would end after the "a".
struct Decoding {
  const char* name;
  std::string_view in;
  std::string_view out;
};

void PrintTo(const Decoding& d, std::ostream* os) { *os << d.name; }

// A malformed escape stays as written, while bytes that are not valid UTF-8 become U+FFFD (EF BF
// BD). A sequence that starts well and is cut short counts once: E2 82 before "x" gives one
// replacement. Bytes that cannot belong together count singly: C0 AF gives two, the surrogate ED
// A0 80 three, and F4 90 80 80, above U+10FFFF, four. The literal before "b" is split because b
// would be read as another hex digit.
const Decoding kDecodings[] = {
    {"Plain", "/login"sv, "/login"sv},
    {"Brackets", "%5BfactoryID%5D"sv, "[factoryID]"sv},
    {"Space", "a%20b"sv, "a b"sv},
    {"PlusStaysPlus", "a+b"sv, "a+b"sv},
    {"BadHexStays", "%zz%4g"sv, "%zz%4g"sv},
    {"LonePercentAtEnd", "abc%"sv, "abc%"sv},
    {"ShortEscapeAtEnd", "abc%4"sv, "abc%4"sv},
    {"Utf8", "%C3%A9%E2%82%AC%F0%9F%98%80", "\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80"sv},
    {"LoneContinuation", "a%80b"sv, "a\xEF\xBF\xBD" "b"},
    {"InvalidLead", "%FF%FE"sv, "\xEF\xBF\xBD\xEF\xBF\xBD"sv},
    {"TruncatedSequenceIsOneReplacement", "%E2%82x"sv, "\xEF\xBF\xBDx"sv},
    {"TruncatedAtEnd", "%F0%9F%98"sv, "\xEF\xBF\xBD"sv},
    {"Overlong", "%C0%AF"sv, "\xEF\xBF\xBD\xEF\xBF\xBD"sv},
    {"Surrogate", "%ED%A0%80"sv, "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"sv},
    {"AboveUnicode", "%F4%90%80%80"sv, "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"sv},
    {"RawInvalidBytes", "\xC3("sv, "\xEF\xBF\xBD("sv},
    {"EncodedNul", "a%00b"sv, "a\0b"sv},
};

class PercentDecoding : public ::testing::TestWithParam<Decoding> {};

TEST_P(PercentDecoding, DecodesOnceWithReplacementCharacters) {
  EXPECT_EQ(percent_decode(GetParam().in), GetParam().out);
}

INSTANTIATE_TEST_SUITE_P(AssetStore, PercentDecoding, ::testing::ValuesIn(kDecodings),
                         [](const auto& info) { return std::string(info.param.name); });

struct Typing {
  const char* name;
  std::string_view body;
  const char* path;
  const char* type;
};

void PrintTo(const Typing& t, std::ostream* os) { *os << t.name; }

// A known signature decides before the path does, so PNG bytes under "/x.js" are image/png. Three
// bytes of the PNG signature are not enough and the extension decides. Only a dot in the last path
// segment starts an extension: "/v1.2/page" has none and counts as text/html, while an extension
// that is not known gives application/octet-stream.
const Typing kTypings[] = {
    {"PngBytesWinOverExtension", "\x89PNG\r\n\x1a\nrest"sv, "/x.js", "image/png"},
    {"JpegBytes", "\xFF\xD8\xFF\xE0"sv, "/photo", "image/jpeg"},
    {"IcoBytes", "\x00\x00\x01\x00\x01\x00"sv, "/favicon", "image/x-icon"},
    {"ShortPrefixIsNotPng", "\x89PN"sv, "/x.js", "text/javascript"},
    {"HtmlByExtension", "<html>"sv, "/a/b.html", "text/html"},
    {"ExtensionIgnoresCase", "x"sv, "/A.JS", "text/javascript"},
    {"SvgByExtension", "<svg/>"sv, "/logo.svg", "image/svg+xml"},
    {"RouteWithoutExtension", "<html>"sv, "/factory/FA0001/module", "text/html"},
    {"DotInFolderOnly", "x"sv, "/v1.2/page", "text/html"},
    {"UnknownExtension", "x"sv, "/file.bin", "application/octet-stream"},
    {"EmptyBody", ""sv, "/x.css", "text/css"},
};

class ContentType : public ::testing::TestWithParam<Typing> {};

TEST_P(ContentType, ByContentThenByExtension) {
  const auto& t = GetParam();
  // Views the literal's characters as bytes without copying them. An empty body gives an empty
  // span, and the type then comes from the path alone.
  const std::span<const std::uint8_t> body(reinterpret_cast<const std::uint8_t*>(t.body.data()),
                                           t.body.size());
  EXPECT_EQ(content_type_for(body, t.path), t.type);
}

INSTANTIATE_TEST_SUITE_P(AssetStore, ContentType, ::testing::ValuesIn(kTypings),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace velloran::assets::testing
