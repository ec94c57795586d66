#pragma once
// Helpers over the packed fixture table: a writable copy to damage, and the fixture files on disk.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "fixture.hpp"
#include "velloran/asset_table.hpp"

namespace velloran::assets::testing {

// A copy of a table whose blob and entries may be changed, to model a damaged build.
class TableCopy {
 public:
  explicit TableCopy(const Table& source) : table_(source) {
    std::uint64_t blob_len = 0;
    for (std::uint32_t i = 0; i < source.entry_count; ++i)
      blob_len = std::max(blob_len, source.entries[i].data_off + source.entries[i].data_len);
    blob_.assign(source.blob, source.blob + blob_len);
    blob_.resize(blob_len + 64, 0);  // room to read past the last stream
    entries_.assign(source.entries, source.entries + source.entry_count);
    table_.blob = blob_.data();
    table_.entries = entries_.data();
  }

  Entry& entry(std::string_view key) {
    for (auto& e : entries_)
      if (std::string_view(e.key, e.key_len) == key) return e;
    throw std::out_of_range(std::string(key));
  }
  std::uint8_t* stream(std::string_view key) { return blob_.data() + entry(key).data_off; }
  const Table& table() const { return table_; }

 private:
  Table table_;
  std::vector<std::uint8_t> blob_;
  std::vector<Entry> entries_;
};

inline std::vector<std::uint8_t> read_fixture_file(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline std::filesystem::path fixture_dir() { return VELLORAN_FIXTURE_DIR; }

}  // namespace velloran::assets::testing
