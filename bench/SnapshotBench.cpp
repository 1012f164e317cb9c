// One server step of a game with 16 (or 64) clients on a level with 200 (or 800) traps and
// 100 numbered elements, with the snapshot each client is answered with: the server's world
// step, then every client's reply is generated, packed against the snapshot that client
// acknowledged three steps earlier, and written with its score blocks. "% of step" is that
// work as a share of the 30 ms step; "allocs/step" the heap allocations it made; "kbit/s per
// client" is the snapshot traffic of one client at 33 replies a second, and "% of 64 kbit/s"
// its share of the per-client budget. A quiet level has its traps off, so nothing changes
// from step to step. "peak heap MB" is the most heap the program held during the case, its
// world included; "peak RSS MB" is the process's high-water mark, meaningful for a case run
// alone.
#include "bench/AllocationCount.h"
#include "core/elements/secondary/SecondarySteerableUnitManager.h"
#include "core/session/input/InputAckTracker.h"
#include "core/session/protocol/CommandID.h"
#include "core/session/records/PlayerInfoManager.h"
#include "core/session/scores/DeathScoreKeeper.h"
#include "core/session/scores/MoneyScoreKeeper.h"
#include "core/session/scores/ScoreKeeperManager.h"
#include "core/session/server/MultiClientTickTracker.h"
#include "core/session/server/ServerSimulationUpdater.h"
#include "core/session/snapshots/GameStateGenerator.h"
#include "core/session/snapshots/GameStatePacker.h"
#include "core/session/snapshots/MultiClientCommandPusher.h"
#include "foundation/utilities/ClientDataQueue.h"
#include "testsupport/session/SessionLevel.h"

#include <benchmark/benchmark.h>
#include <chrono>
#include <sys/resource.h>
#include <deque>
#include <memory>
#include <vector>

namespace {

constexpr double kStepSeconds = 0.03;
constexpr double kRepliesPerSecond = 33.0;
constexpr double kBudgetKbits = 64.0;

void BM_ServerStepWithSnapshots(benchmark::State& state) {
    const auto clients = static_cast<uint32_t>(state.range(0));
    const auto traps = static_cast<uint32_t>(state.range(1));
    const bool busy = state.range(2) != 0;
    ResetHeapPeak();
    Zaro::Testing::SessionWorld world(Zaro::Testing::BuildSessionLevel(traps).BuildBytes(),
                                      Zaro::Testing::SessionElements(100));
    if (busy) {
        world.GetServer().GetTraps().EnableAllTraps();
    }
    Zaro::SteerableUnitManager& units = world.GetServer().GetWorld().GetUnits();
    Zaro::PlayerInfoManager players;
    Zaro::InputAckTracker acks;
    Zaro::GameStateGenerator generator(units, world.GetServer().GetWorld().GetSimulator(), players);
    generator.SetMapStateGenerator(&world.GetGenerator());
    generator.SetInputAckTracker(&acks);
    Zaro::GameStatePacker packer;
    Zavediduver::ClientDataQueue outgoing(clients * 2);
    Zaro::MultiClientCommandPusher pushers(generator, outgoing);
    Zaro::ScoreKeeperManager scores;
    std::unique_ptr<Zaro::MultiplayerScoreKeeper> deaths =
        std::make_unique<Zaro::DeathScoreKeeper>(units);
    Zaro::DeathScoreKeeper* deathKeeper = static_cast<Zaro::DeathScoreKeeper*>(deaths.get());
    scores.Add(deaths);
    Zaro::MoneyScoreKeeper money(units);
    scores.Add(&money);
    // The server's step; its tick tracker has no clock, so every update steps.
    Zaro::MultiClientTickTracker ticks;
    Zaro::SecondarySteerableUnitManager secondary(world.GetServer().GetWorld().GetGrid());
    Zaro::ServerSimulationUpdater updater(
        world.GetServer().GetWorld().GetSimulator(), ticks, world.GetServer().GetTraps(),
        world.GetServer().GetUpdater(), world.GetServer().GetTriggers().GetUpdatables(), scores,
        secondary);
    updater.SetDeltaTime(static_cast<float>(kStepSeconds));
    pushers.SetGameStatePacker(&packer);
    pushers.SetScoreKeeperManager(&scores);
    for (uint32_t client = 1; client <= clients; ++client) {
        world.GetServer().AddUnit(
            client, GeometryLib::FPoint(40.0f + 16.0f * static_cast<float>(client % 16),
                                        40.0f + 16.0f * static_cast<float>(client / 16)));
        players.Create(client);
        pushers.Create(client);
        deathKeeper->Create(client);
        money.Create(client);
        acks.ProcessInputStates(client, {Zaro::InputState(client, 1, {})});
    }
    // The ticks each client has been sent and not yet acknowledged, oldest first.
    std::vector<std::deque<uint32_t>> unacknowledged(clients + 1);

    std::chrono::duration<double> measured{0};
    double bytes = 0;
    uint64_t allocations = 0;
    for (auto _ : state) {
        const uint64_t allocationsBefore = AllocationCount();
        const auto start = std::chrono::steady_clock::now();
        updater.Update();
        for (uint32_t client = 1; client <= clients; ++client) {
            std::deque<uint32_t>& pending = unacknowledged[client];
            if (pending.size() == 3) {
                packer.SetLastAckedTick(client, pending.front());
                pending.pop_front();
            }
            Halvo::CommandHeader header(
                client, static_cast<uint32_t>(Zaro::CommandID::StateSyncResponse), 0, 0, 0);
            header.routeDestination = client;
            pushers.GetPusher(client).Push(header);
            pending.push_back(world.GetServer().GetWorld().GetSimulator().GetTick());
        }
        measured += std::chrono::steady_clock::now() - start;
        allocations += AllocationCount() - allocationsBefore;
        while (outgoing.read_available() > 0) {
            bytes += static_cast<double>(outgoing.front().payload.size());
            outgoing.pop();
        }
    }
    const double steps = static_cast<double>(state.iterations());
    state.counters["% of step"] = 100.0 * measured.count() / (steps * kStepSeconds);
    state.counters["allocs/step"] = static_cast<double>(allocations) / steps;
    const double kbitsPerClient = bytes * 8.0 / 1000.0 / (steps * clients) * kRepliesPerSecond;
    state.counters["kbit/s per client"] = kbitsPerClient;
    state.counters["% of 64 kbit/s"] = 100.0 * kbitsPerClient / kBudgetKbits;
    state.counters["peak heap MB"] = static_cast<double>(HeapBytesPeak()) / 1e6;
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["peak RSS MB"] = static_cast<double>(usage.ru_maxrss) / 1e3; // kB on Linux
}

} // namespace

BENCHMARK(BM_ServerStepWithSnapshots)
    ->ArgNames({"clients", "traps", "busy"})
    ->Args({16, 200, 1})
    ->Args({16, 200, 0})
    ->Args({64, 800, 1})
    ->Unit(benchmark::kMicrosecond);
