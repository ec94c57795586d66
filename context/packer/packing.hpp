#pragma once
// The packer's core, free of file, codec and image libraries so tests can drive it directly.
#include <cstdint>
#include <string>
#include <vector>

namespace velloran::packer {

struct PackedFile {
  std::string key;          // "/login.html"
  std::uint64_t plain_len = 0;
  std::string compressed;   // one Brotli stream
  std::string script_hash;  // "sha256-..." for scripts, else empty
};

// Hash key, slot table and displacement pairs of a collision-free table over the keys.
struct HashLayout {
  std::uint64_t k0 = 0;
  std::uint64_t k1 = 0;
  std::uint32_t bucket_count = 0;
  std::vector<std::uint32_t> slots;          // entry index or kNoEntry
  std::vector<std::uint32_t> displacements;  // (d0, d1) per bucket
};

struct DecodedIcon {
  int width = 0;
  int height = 0;
  std::string rgba;
};

// Searches hash keys and displacements until every key has a slot of its own. Throws when keys
// repeat or no layout is found.
HashLayout build_perfect_hash(const std::vector<std::string>& keys);
HashLayout build_perfect_hash(const std::vector<PackedFile>& files);

// C++ source defining `table_fn` (and `icon_fn` when an icon is given).
std::string emit_source(const std::vector<PackedFile>& files, const HashLayout& layout,
                        const std::string& table_fn, const DecodedIcon* icon,
                        const std::string& icon_fn);

// Bytes as a C++ string literal body (without quotes), split into lines.
std::string literal_body(const std::string& bytes);

}  // namespace velloran::packer
