// The server's map-state work for one step of a game with 16 clients, on a level with 200
// traps and 100 numbered elements: for each client, generate its map state, diff it against
// the state the client acknowledged three steps earlier, and pack the snapshot record. Time is
// per client; the counter "% of step" is the whole step's work for the 16 clients as a share
// of the 30 ms it must fit in.
#include "core/session/records/GameState.h"
#include "core/session/snapshots/MapStateDiffer.h"
#include "testsupport/session/SessionLevel.h"

#include <benchmark/benchmark.h>
#include <chrono>
#include <deque>
#include <vector>

namespace {

constexpr int kClients = 16;
constexpr double kStepSeconds = 0.03;

void BM_MapStatePerClientStep(benchmark::State& state) {
    Zaro::Testing::SessionWorld world(Zaro::Testing::BuildSessionLevel(200).BuildBytes(),
                                      Zaro::Testing::SessionElements(100));
    world.GetServer().GetTraps().EnableAllTraps();
    Zaro::MapStateGenerator& generator = world.GetGenerator();
    std::vector<Zaro::MapStateDiffer> differs(kClients);
    // The states each client has yet to acknowledge, oldest first.
    std::vector<std::deque<Zaro::MapState>> unacknowledged(kClients);

    // The measured part alone, without the paused server steps.
    std::chrono::duration<double> measured{0};
    for (auto _ : state) {
        state.PauseTiming();
        world.GetServer().Step();
        state.ResumeTiming();
        const auto start = std::chrono::steady_clock::now();
        for (int client = 0; client < kClients; ++client) {
            auto& pending = unacknowledged[static_cast<std::size_t>(client)];
            if (pending.size() == 3) {
                differs[static_cast<std::size_t>(client)].SetOriginalState(pending.front());
                pending.pop_front();
            }
            Zaro::GameState snapshot;
            Zaro::MapState complete = generator.Generate(static_cast<uint32_t>(client));
            snapshot.mapState = differs[static_cast<std::size_t>(client)].Diff(complete);
            Zavediduver::BinaryStream stream;
            snapshot.Serialize(stream);
            benchmark::DoNotOptimize(stream.GetBuffer().data());
            pending.push_back(std::move(complete));
        }
        measured += std::chrono::steady_clock::now() - start;
    }
    state.counters["client-step"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * kClients,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["% of step"] =
        100.0 * measured.count() / (static_cast<double>(state.iterations()) * kStepSeconds);
}

} // namespace

BENCHMARK(BM_MapStatePerClientStep)->Unit(benchmark::kMicrosecond);
