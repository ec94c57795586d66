// Asset-store speed on the packed interface: lookup alone, and lookup plus decompression of the
// largest script bundle (what one request of that bundle costs).
#include <benchmark/benchmark.h>

#include <string>

#include "velloran/asset_store.hpp"
#include "velloran/packed.hpp"

namespace {

using velloran::assets::Entry;
using velloran::assets::packed_table;

// Starts from entry 0 and lets the first entry with a script hash replace it whatever its size;
// after that only a longer plain_len wins, so equal lengths keep the earlier entry. With no script
// in the table, entry 0 comes back. The table must hold at least one entry.
const Entry& largest_script() {
  const auto& t = packed_table();
  const Entry* best = &t.entries[0];
  for (std::uint32_t i = 0; i < t.entry_count; ++i) {
    const Entry& e = t.entries[i];
    if (e.script_hash && (!best->script_hash || e.plain_len > best->plain_len)) best = &e;
  }
  return *best;
}

void BM_Lookup(benchmark::State& state) {
  const Entry& e = largest_script();
  // The key is built once, with key_len giving its length, so the timed loop does not pay for the
  // copy.
  const std::string key(e.key, e.key_len);
  for (auto _ : state) benchmark::DoNotOptimize(velloran::assets::find_entry(packed_table(), key));
}
BENCHMARK(BM_Lookup);

void BM_LookupMissing(benchmark::State& state) {
  const std::string key = "/factory/FA0001/module.html";
  for (auto _ : state) benchmark::DoNotOptimize(velloran::assets::find_entry(packed_table(), key));
}
BENCHMARK(BM_LookupMissing);

void BM_GetLargestBundle(benchmark::State& state) {
  const velloran::assets::Store store(packed_table());
  const Entry& e = largest_script();
  const std::string key(e.key, e.key_len);
  for (auto _ : state) benchmark::DoNotOptimize(store.get(key));
  state.SetLabel(key + " " + std::to_string(e.plain_len) + " B plain, " +
                 std::to_string(e.data_len) + " B packed");
  // Counts plain bytes, so the reported rate is decompressed output per second, not packed input.
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * e.plain_len);
}
BENCHMARK(BM_GetLargestBundle)->Unit(benchmark::kMicrosecond);

void BM_ResolveRoute(benchmark::State& state) {
  const velloran::assets::Store store(packed_table());
  for (auto _ : state) benchmark::DoNotOptimize(store.resolve("/login"));
}
BENCHMARK(BM_ResolveRoute)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
