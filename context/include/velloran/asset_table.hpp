#pragma once
// Layout of a packed asset table. The packer writes these arrays; the store reads them.
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace velloran::assets {

struct Entry {
  const char* key;
  std::uint32_t key_len;
  std::uint32_t plain_len;
  std::uint64_t data_off;  // into Table::blob
  std::uint64_t data_len;
  const char* script_hash;  // "sha256-..." for script files, else nullptr
};

// Hash and displacement: slot = (f2 + f1 * d0 + d1) % slot_count, where (d0, d1) is the pair of
// the key's bucket. Empty slots hold kNoEntry.
struct Table {
  std::uint64_t k0;
  std::uint64_t k1;
  std::uint32_t entry_count;
  std::uint32_t slot_count;
  std::uint32_t bucket_count;
  const Entry* entries;
  const std::uint32_t* slots;          // slot_count
  const std::uint32_t* displacements;  // 2 * bucket_count
  const std::uint8_t* blob;
};

inline constexpr std::uint32_t kNoEntry = 0xFFFFFFFFu;

// SipHash-1-3 of the key bytes under (k0, k1).
std::uint64_t keyed_hash(std::uint64_t k0, std::uint64_t k1, std::string_view bytes);

struct HashParts {
  std::uint32_t bucket;
  std::uint32_t f1;
  std::uint32_t f2;
};

// Splits one hash into the bucket and the two slot functions (21 bits each before reduction).
inline HashParts split_hash(std::uint64_t h, std::uint32_t bucket_count, std::uint32_t slot_count) {
  const auto a = static_cast<std::uint32_t>(h & 0x1FFFFF);
  const auto b = static_cast<std::uint32_t>((h >> 21) & 0x1FFFFF);
  const auto c = static_cast<std::uint32_t>(h >> 42);
  return {a % bucket_count, b % slot_count, c % slot_count};
}

inline std::uint32_t slot_of(const HashParts& p, std::uint32_t d0, std::uint32_t d1,
                             std::uint32_t slot_count) {
  const std::uint64_t v = std::uint64_t{p.f2} + std::uint64_t{p.f1} * d0 + d1;
  return static_cast<std::uint32_t>(v % slot_count);
}

// Index of the entry stored under `key`, or nullptr. One hash, one pair, one comparison.
const Entry* find_entry(const Table& table, std::string_view key);

}  // namespace velloran::assets
