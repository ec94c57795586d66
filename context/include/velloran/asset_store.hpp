#pragma once
// Read-only store of the interface's files, packed at build time (Brotli, perfect hash).
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace velloran::assets {

// One packed table, as the generated source defines it. Layout is the packer's business.
struct Table;

struct Response {
  std::vector<std::uint8_t> body;
  std::string content_type;
  std::string key;  // the stored key that answered, e.g. "/index.html"
};

class Store {
 public:
  explicit Store(const Table& table) : table_(&table) {}

  // Plain bytes of the file stored under `key` ("/login.html"), or nothing when absent or corrupt.
  std::optional<std::vector<std::uint8_t>> get(std::string_view key) const;

  // Request resolution for a request path (no query, no fragment): candidates in order, then the
  // entry page. Empty only when not even the entry page is stored.
  std::optional<Response> resolve(std::string_view request_path) const;

  // "sha256-..." hashes of the script files, by key.
  std::vector<std::pair<std::string, std::string>> script_hashes() const;

  std::size_t size() const;

 private:
  const Table* table_;
};

// Percent-decodes a request path; a "%" not followed by two hex digits stays as it is, and bytes
// that are not valid UTF-8 become U+FFFD.
std::string percent_decode(std::string_view path);

// Content type of an answer: by its first bytes (PNG, JPEG, ICO), else by the extension of the
// requested path; a path without an extension is a route and gets HTML. No CSP header goes along.
std::string_view content_type_for(std::span<const std::uint8_t> body, std::string_view request_path);

}  // namespace velloran::assets
