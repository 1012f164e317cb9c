// One simulator step over player units on a 128 x 128 grid with walls, each unit pushed by
// its stick and kept out of the walls by obstacle avoidance. Time is per unit-step; the
// counter "allocs/unit-step" counts heap allocations during the measured steps.
#include "bench/AllocationCount.h"
#include "testsupport/units/TestWorld.h"

#include <atomic>
#include <benchmark/benchmark.h>
#include <cmath>
#include <cstdlib>
#include <malloc.h>
#include <new>
#include <string>
#include <vector>

namespace {

std::atomic<uint64_t> g_allocations{0};
std::atomic<uint64_t> g_bytesHeld{0};
std::atomic<uint64_t> g_bytesPeak{0};

void CountHeld(void* memory) {
    const std::size_t size = malloc_usable_size(memory);
    const uint64_t held = g_bytesHeld.fetch_add(size, std::memory_order_relaxed) + size;
    uint64_t peak = g_bytesPeak.load(std::memory_order_relaxed);
    while (held > peak &&
           !g_bytesPeak.compare_exchange_weak(peak, held, std::memory_order_relaxed)) {
    }
}

void CountReleased(void* memory) {
    if (memory != nullptr) {
        g_bytesHeld.fetch_sub(malloc_usable_size(memory), std::memory_order_relaxed);
    }
}

} // namespace

// Counting replacements of the global allocation functions; one relaxed increment each, and
// the block's size added to or taken from the bytes held.
void* operator new(std::size_t size) {
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* memory = std::malloc(size == 0 ? 1 : size)) {
        CountHeld(memory);
        return memory;
    }
    throw std::bad_alloc();
}

// GCC sees the free of what its own operator new returned as a mismatch; here it is the pair.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void operator delete(void* memory) noexcept {
    CountReleased(memory);
    std::free(memory);
}

void operator delete(void* memory, std::size_t) noexcept {
    CountReleased(memory);
    std::free(memory);
}
#pragma GCC diagnostic pop

uint64_t AllocationCount() {
    return g_allocations.load(std::memory_order_relaxed);
}

uint64_t HeapBytesHeld() {
    return g_bytesHeld.load(std::memory_order_relaxed);
}

uint64_t HeapBytesPeak() {
    return g_bytesPeak.load(std::memory_order_relaxed);
}

void ResetHeapPeak() {
    g_bytesPeak.store(g_bytesHeld.load(std::memory_order_relaxed), std::memory_order_relaxed);
}

namespace {

using GeometryLib::FPoint;
using Zaro::Testing::TestWorld;

constexpr int kSide = 128;
constexpr int kWarmUpSteps = 100;

// A walled border with short wall bars scattered inside, every eighth cell.
std::vector<std::string> WalledGrid() {
    std::vector<std::string> rows(kSide, std::string(kSide, '.'));
    for (int i = 0; i < kSide; ++i) {
        rows[0][i] = rows[kSide - 1][i] = '#';
        rows[i][0] = rows[i][kSide - 1] = '#';
    }
    for (int y = 4; y < kSide - 4; y += 8) {
        for (int x = 4; x < kSide - 4; x += 8) {
            for (int d = 0; d < 3; ++d) {
                const bool horizontal = (x / 8 + y / 8) % 2 == 0;
                rows[horizontal ? y : y + d][horizontal ? x + d : x] = '#';
            }
        }
    }
    return rows;
}

void BM_SimulatorStep(benchmark::State& state) {
    const int unitCount = static_cast<int>(state.range(0));
    TestWorld world(WalledGrid());
    for (int i = 0; i < unitCount; ++i) {
        // Units start on free cells between the bars and push in fixed, varied directions.
        const int x = 2 + (i % 16) * 8;
        const int y = 2 + (i / 16) * 8;
        Zaro::SteerableUnit& unit =
            world.AddUnit(static_cast<unsigned int>(i + 1), world.CellCentre(x, y));
        const float angle = static_cast<float>(i) * 0.7f;
        unit.steerer.GetJoystick().Move(FPoint(std::cos(angle), std::sin(angle)));
    }
    world.Step(kWarmUpSteps);
    const uint64_t allocationsBefore = g_allocations.load(std::memory_order_relaxed);
    for (auto _ : state) {
        world.Step();
    }
    const uint64_t allocations = g_allocations.load(std::memory_order_relaxed) - allocationsBefore;
    const auto unitSteps = static_cast<double>(state.iterations()) * unitCount;
    state.SetItemsProcessed(static_cast<int64_t>(unitSteps));
    // Seconds per unit-step.
    state.counters["per-unit-step"] =
        benchmark::Counter(unitSteps, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["allocs/unit-step"] = static_cast<double>(allocations) / unitSteps;
}

BENCHMARK(BM_SimulatorStep)->Arg(16)->Arg(256);

} // namespace
