#include <brotli/decode.h>

#include <algorithm>
#include <memory>

#include "velloran/asset_store.hpp"
#include "velloran/asset_table.hpp"

namespace velloran::assets {
namespace {

constexpr std::size_t kBufferSize = 4096;

struct DecoderDeleter {
  void operator()(BrotliDecoderState* s) const { BrotliDecoderDestroyInstance(s); }
};

// One stored stream to plain bytes; nothing when the stream is damaged or does not match its entry.
std::optional<std::vector<std::uint8_t>> decompress(const Entry& entry, const std::uint8_t* blob) {
  std::unique_ptr<BrotliDecoderState, DecoderDeleter> decoder(
      BrotliDecoderCreateInstance(nullptr, nullptr, nullptr));
  if (!decoder) return std::nullopt;

  std::vector<std::uint8_t> plain;
  plain.reserve(entry.plain_len);
  const std::uint8_t* stream = blob + entry.data_off;
  std::size_t stream_left = entry.data_len;
  std::uint8_t out_buf[kBufferSize];

  std::size_t avail_in = 0;
  const std::uint8_t* next_in = stream;
  for (;;) {
    if (avail_in == 0 && stream_left > 0) {
      // The stream is already in memory: feed it in windows of the input buffer's size.
      next_in = stream;
      avail_in = std::min(stream_left, kBufferSize);
      stream += avail_in;
      stream_left -= avail_in;
    }
    std::size_t avail_out = kBufferSize;
    std::uint8_t* next_out = out_buf;
    const BrotliDecoderResult r = BrotliDecoderDecompressStream(decoder.get(), &avail_in, &next_in,
                                                               &avail_out, &next_out, nullptr);
    plain.insert(plain.end(), out_buf, next_out);
    if (r == BROTLI_DECODER_RESULT_SUCCESS) break;
    if (r == BROTLI_DECODER_RESULT_ERROR) return std::nullopt;
    if (r == BROTLI_DECODER_RESULT_NEEDS_MORE_INPUT && avail_in == 0 && stream_left == 0)
      return std::nullopt;  // truncated
    if (plain.size() > entry.plain_len) return std::nullopt;
  }
  // Trailing bytes or a length other than the packed one mean the table is damaged.
  if (avail_in != 0 || stream_left != 0 || plain.size() != entry.plain_len) return std::nullopt;
  return plain;
}

}  // namespace

std::optional<std::vector<std::uint8_t>> Store::get(std::string_view key) const {
  const Entry* entry = find_entry(*table_, key);
  if (!entry) return std::nullopt;
  return decompress(*entry, table_->blob);
}

std::vector<std::pair<std::string, std::string>> Store::script_hashes() const {
  std::vector<std::pair<std::string, std::string>> out;
  for (std::uint32_t i = 0; i < table_->entry_count; ++i) {
    const Entry& e = table_->entries[i];
    if (e.script_hash) out.emplace_back(std::string(e.key, e.key_len), e.script_hash);
  }
  return out;
}

std::size_t Store::size() const { return table_->entry_count; }

}  // namespace velloran::assets
