#include <array>

#include "velloran/asset_store.hpp"

namespace velloran::assets {
namespace {

int hex_value(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

constexpr std::string_view kReplacement = "\xEF\xBF\xBD";

// Valid UTF-8 stays; each maximal invalid subpart becomes one U+FFFD.
std::string utf8_lossy(std::string_view in) {
  std::string out;
  out.reserve(in.size());
  std::size_t i = 0;
  while (i < in.size()) {
    const auto b = static_cast<unsigned char>(in[i]);
    if (b < 0x80) {
      out += static_cast<char>(b);
      ++i;
      continue;
    }
    int need = 0;
    unsigned char lo = 0x80, hi = 0xBF;  // bounds of the first continuation byte
    if (b >= 0xC2 && b <= 0xDF) need = 1;
    else if (b == 0xE0) need = 2, lo = 0xA0;
    else if (b == 0xED) need = 2, hi = 0x9F;
    else if (b >= 0xE1 && b <= 0xEF) need = 2;
    else if (b == 0xF0) need = 3, lo = 0x90;
    else if (b == 0xF4) need = 3, hi = 0x8F;
    else if (b >= 0xF1 && b <= 0xF3) need = 3;
    if (need == 0) {
      out += kReplacement;
      ++i;
      continue;
    }
    std::size_t j = i + 1;
    bool ok = true;
    for (int k = 0; k < need; ++k, ++j) {
      if (j >= in.size()) { ok = false; break; }
      const auto c = static_cast<unsigned char>(in[j]);
      const unsigned char l = k == 0 ? lo : 0x80, h = k == 0 ? hi : 0xBF;
      if (c < l || c > h) { ok = false; break; }
    }
    if (ok) out.append(in.substr(i, j - i));
    else out += kReplacement;
    i = j;
  }
  return out;
}

char ascii_lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

std::string extension_of(std::string_view path) {
  const auto slash = path.rfind('/');
  const auto segment = slash == std::string_view::npos ? path : path.substr(slash + 1);
  const auto dot = segment.rfind('.');
  if (dot == std::string_view::npos) return {};
  std::string ext(segment.substr(dot + 1));
  for (auto& c : ext) c = ascii_lower(c);
  return ext;
}

bool starts_with(std::span<const std::uint8_t> body, std::string_view magic) {
  if (body.size() < magic.size()) return false;
  for (std::size_t i = 0; i < magic.size(); ++i)
    if (body[i] != static_cast<std::uint8_t>(magic[i])) return false;
  return true;
}

}  // namespace

std::string percent_decode(std::string_view path) {
  std::string bytes;
  bytes.reserve(path.size());
  for (std::size_t i = 0; i < path.size(); ++i) {
    if (path[i] == '%' && i + 2 < path.size()) {
      const int h = hex_value(path[i + 1]), l = hex_value(path[i + 2]);
      if (h >= 0 && l >= 0) {
        bytes += static_cast<char>(h * 16 + l);
        i += 2;
        continue;
      }
    }
    bytes += path[i];
  }
  return utf8_lossy(bytes);
}

std::string_view content_type_for(std::span<const std::uint8_t> body, std::string_view request_path) {
  using namespace std::string_view_literals;
  if (starts_with(body, "\x89PNG\r\n\x1a\n"sv)) return "image/png";
  if (starts_with(body, "\xFF\xD8\xFF"sv)) return "image/jpeg";
  if (starts_with(body, "\x00\x00\x01\x00"sv)) return "image/x-icon";

  static constexpr std::array<std::pair<std::string_view, std::string_view>, 14> kByExtension{{
      {"html", "text/html"},
      {"htm", "text/html"},
      {"js", "text/javascript"},
      {"mjs", "text/javascript"},
      {"svg", "image/svg+xml"},
      {"css", "text/css"},
      {"json", "application/json"},
      {"map", "application/json"},
      {"txt", "text/plain"},
      {"png", "image/png"},
      {"jpg", "image/jpeg"},
      {"jpeg", "image/jpeg"},
      {"ico", "image/x-icon"},
      {"woff2", "font/woff2"},
  }};
  const std::string ext = extension_of(request_path);
  if (ext.empty()) return "text/html";
  for (const auto& [e, type] : kByExtension)
    if (e == ext) return type;
  return "application/octet-stream";
}

std::optional<Response> Store::resolve(std::string_view request_path) const {
  std::string_view path = request_path;
  if (!path.empty() && path.back() == '/') path.remove_suffix(1);
  const std::string decoded = percent_decode(path);

  std::string name;
  if (decoded.empty()) name = "index.html";
  else name = decoded.front() == '/' ? decoded.substr(1) : decoded;

  const std::array<std::string, 4> keys{"/" + name, "/" + name + ".html", "/" + name + "/index.html",
                                        std::string("/index.html")};
  for (const auto& key : keys) {
    auto body = get(key);
    if (!body) continue;
    Response r;
    r.content_type = std::string(content_type_for(*body, decoded));
    r.body = std::move(*body);
    r.key = key;
    return r;
  }
  return std::nullopt;
}

}  // namespace velloran::assets
