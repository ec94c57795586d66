#include "packing.hpp"

#include <algorithm>
#include <numeric>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string_view>

#include "velloran/asset_table.hpp"

namespace velloran::packer {
namespace {

using assets::HashParts;
using assets::kNoEntry;

std::uint64_t splitmix64(std::uint64_t& state) {
  std::uint64_t z = (state += 0x9E3779B97F4A7C15ULL);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
  return z ^ (z >> 31);
}

// Upper bound of displacement pairs tried for one bucket before a new hash key is drawn.
constexpr std::uint64_t kMaxTriesPerBucket = 1ULL << 22;
constexpr int kMaxSeeds = 64;

bool try_seed(const std::vector<std::string>& keys, HashLayout& layout) {
  const auto n = static_cast<std::uint32_t>(keys.size());
  const std::uint32_t m = n;  // minimal: one slot per key
  const std::uint32_t b = layout.bucket_count;

  std::vector<HashParts> parts(n);
  std::vector<std::vector<std::uint32_t>> buckets(b);
  for (std::uint32_t i = 0; i < n; ++i) {
    parts[i] = assets::split_hash(assets::keyed_hash(layout.k0, layout.k1, keys[i]), b, m);
    buckets[parts[i].bucket].push_back(i);
  }
  // Two keys of one bucket with equal slot functions can never be separated.
  for (const auto& bucket : buckets) {
    std::set<std::pair<std::uint32_t, std::uint32_t>> seen;
    for (auto i : bucket)
      if (!seen.emplace(parts[i].f1, parts[i].f2).second) return false;
  }

  std::vector<std::uint32_t> order(b);
  std::iota(order.begin(), order.end(), 0u);
  std::stable_sort(order.begin(), order.end(), [&](std::uint32_t x, std::uint32_t y) {
    return buckets[x].size() > buckets[y].size();
  });

  layout.slots.assign(m, kNoEntry);
  layout.displacements.assign(2 * std::size_t{b}, 0);
  std::vector<std::uint32_t> base;
  for (auto bi : order) {
    const auto& bucket = buckets[bi];
    if (bucket.empty()) break;
    bool placed = false;
    std::uint64_t tries = 0;
    for (std::uint32_t d0 = 0; d0 < m && !placed && tries < kMaxTriesPerBucket; ++d0) {
      // With d1 = 0 the keys must already differ; d1 then shifts them together.
      base.clear();
      for (auto i : bucket) base.push_back(assets::slot_of(parts[i], d0, 0, m));
      std::vector<std::uint32_t> sorted = base;
      std::sort(sorted.begin(), sorted.end());
      if (std::adjacent_find(sorted.begin(), sorted.end()) != sorted.end()) {
        ++tries;
        continue;
      }
      for (std::uint32_t d1 = 0; d1 < m && tries < kMaxTriesPerBucket; ++d1, ++tries) {
        const bool free = std::all_of(base.begin(), base.end(), [&](std::uint32_t s) {
          return layout.slots[(std::uint64_t{s} + d1) % m] == kNoEntry;
        });
        if (!free) continue;
        for (std::size_t k = 0; k < bucket.size(); ++k)
          layout.slots[(std::uint64_t{base[k]} + d1) % m] = bucket[k];
        layout.displacements[2 * std::size_t{bi}] = d0;
        layout.displacements[2 * std::size_t{bi} + 1] = d1;
        placed = true;
        break;
      }
    }
    if (!placed) return false;
  }
  return true;
}

}  // namespace

HashLayout build_perfect_hash(const std::vector<std::string>& keys) {
  if (keys.empty()) throw std::runtime_error("no keys to hash");
  if (keys.size() >= kNoEntry) throw std::runtime_error("too many keys");
  std::set<std::string_view> unique(keys.begin(), keys.end());
  if (unique.size() != keys.size()) throw std::runtime_error("duplicate key in the asset table");

  HashLayout layout;
  layout.bucket_count = static_cast<std::uint32_t>((keys.size() + 3) / 4);
  std::uint64_t state = 0x56656C6C6F72616EULL;  // fixed, so builds are reproducible
  for (int attempt = 0; attempt < kMaxSeeds; ++attempt) {
    layout.k0 = splitmix64(state);
    layout.k1 = splitmix64(state);
    if (try_seed(keys, layout)) return layout;
  }
  throw std::runtime_error("no collision-free hash layout found for " +
                           std::to_string(keys.size()) + " keys");
}

HashLayout build_perfect_hash(const std::vector<PackedFile>& files) {
  std::vector<std::string> keys;
  keys.reserve(files.size());
  for (const auto& f : files) keys.push_back(f.key);
  return build_perfect_hash(keys);
}

std::string literal_body(const std::string& bytes) {
  std::string out;
  out.reserve(bytes.size() * 3 + bytes.size() / 40 + 2);
  out += '"';
  std::size_t line = 0;
  for (unsigned char c : bytes) {
    if (line >= 160) {
      out += "\"\n\"";
      line = 0;
    }
    if (c >= 0x20 && c < 0x7F && c != '"' && c != '\\' && c != '?') {
      out += static_cast<char>(c);
      ++line;
    } else {
      out += '\\';
      out += static_cast<char>('0' + ((c >> 6) & 7));
      out += static_cast<char>('0' + ((c >> 3) & 7));
      out += static_cast<char>('0' + (c & 7));
      line += 4;
    }
  }
  out += '"';
  return out;
}

namespace {

struct QualifiedName {
  std::string ns;
  std::string name;
};

QualifiedName split_name(const std::string& qualified) {
  const auto pos = qualified.rfind("::");
  if (pos == std::string::npos) return {"", qualified};
  return {qualified.substr(0, pos), qualified.substr(pos + 2)};
}

std::string declare(const std::string& qualified, const std::string& signature_head) {
  const auto [ns, name] = split_name(qualified);
  std::ostringstream out;
  if (!ns.empty()) out << "namespace " << ns << " {\n";
  out << signature_head << " " << name << "();\n";
  if (!ns.empty()) out << "}\n";
  return std::move(out).str();
}

}  // namespace

std::string emit_source(const std::vector<PackedFile>& files, const HashLayout& layout,
                        const std::string& table_fn, const DecodedIcon* icon,
                        const std::string& icon_fn) {
  std::ostringstream src;
  src << "// Generated by velloran_packer from the interface's output folder. Do not edit.\n"
      << "#include <cstdint>\n#include <span>\n\n#include \"velloran/asset_table.hpp\"\n";
  if (icon) src << "#include \"velloran/context.hpp\"\n";
  src << "\nnamespace {\n\n";

  std::string blob;
  std::vector<std::uint64_t> offsets;
  for (const auto& f : files) {
    offsets.push_back(blob.size());
    blob += f.compressed;
  }
  // One long string literal: far quicker for the compiler than a brace list of numbers.
  src << "alignas(16) const unsigned char kBlob[] =\n" << literal_body(blob) << ";\n\n";

  src << "const ::velloran::assets::Entry kEntries[] = {\n";
  for (std::size_t i = 0; i < files.size(); ++i) {
    const auto& f = files[i];
    src << "    {" << literal_body(f.key) << ", " << f.key.size() << "u, " << f.plain_len << "u, "
        << offsets[i] << "u, " << f.compressed.size() << "u, "
        << (f.script_hash.empty() ? std::string("nullptr") : literal_body(f.script_hash)) << "},\n";
  }
  src << "};\n\n";

  auto u32_array = [&src](const char* name, const std::vector<std::uint32_t>& values) {
    src << "const std::uint32_t " << name << "[] = {";
    for (std::size_t i = 0; i < values.size(); ++i) {
      if (i % 12 == 0) src << "\n   ";
      src << " " << values[i] << "u,";
    }
    src << "\n};\n\n";
  };
  u32_array("kSlots", layout.slots);
  u32_array("kDisplacements", layout.displacements);

  src << "constexpr ::velloran::assets::Table kTable{" << layout.k0 << "ULL, " << layout.k1
      << "ULL, " << files.size() << "u, " << layout.slots.size() << "u, " << layout.bucket_count
      << "u, kEntries, kSlots, kDisplacements, kBlob};\n\n";

  if (icon) src << "const unsigned char kIconRgba[] =\n" << literal_body(icon->rgba) << ";\n\n";
  src << "}  // namespace\n\n";

  src << declare(table_fn, "const ::velloran::assets::Table&");
  src << "const ::velloran::assets::Table& " << table_fn << "() { return kTable; }\n";
  if (icon) {
    src << "\n" << declare(icon_fn, "::velloran::Icon");
    src << "::velloran::Icon " << icon_fn << "() {\n  return {" << icon->width << ", "
        << icon->height << ", std::span<const std::uint8_t>(kIconRgba, " << icon->rgba.size()
        << "u)};\n}\n";
  }
  return std::move(src).str();
}

}  // namespace velloran::packer
