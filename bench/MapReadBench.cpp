// Reading a large map file from memory (256 x 256 tiles, 10,000 traps and elements with their
// map events) into map components, beside a plain copy of the same bytes.
#include "core/level/format/MapComponents.h"
#include "testsupport/level/MapLoading.h"
#include "testsupport/level/RecordMixMap.h"

#include <benchmark/benchmark.h>
#include <cstring>

namespace {

const Zavediduver::Buffer& LargeMap() {
    static const Zavediduver::Buffer bytes = Zaro::BuildRecordMixMap(256, 256, 10000).BuildBytes();
    return bytes;
}

void BM_ReadLargeMap(benchmark::State& state) {
    const Zavediduver::Buffer& bytes = LargeMap();
    for (auto _ : state) {
        Zaro::MapComponents map;
        Zaro::ImportMap(bytes, map);
        benchmark::DoNotOptimize(map.mapElements.data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) *
                            static_cast<int64_t>(bytes.size()));
    state.counters["file_bytes"] = static_cast<double>(bytes.size());
}
BENCHMARK(BM_ReadLargeMap)->Unit(benchmark::kMillisecond);

void BM_CopyLargeMapBytes(benchmark::State& state) {
    const Zavediduver::Buffer& bytes = LargeMap();
    Zavediduver::Buffer copy(static_cast<unsigned int>(bytes.size()));
    for (auto _ : state) {
        std::memcpy(copy.data(), bytes.data(), bytes.size());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) *
                            static_cast<int64_t>(bytes.size()));
}
BENCHMARK(BM_CopyLargeMapBytes)->Unit(benchmark::kMillisecond);

} // namespace
