// One server step of a game with 16 clients on a level with 200 traps and 100 numbered
// elements, with the snapshot each client is answered with: the server's world step, then every
// client's reply is generated, packed against the snapshot that client acknowledged three
// steps earlier, and written with its score blocks. "% of step" is that work as a share of
// the 30 ms step; "kbit/s per client" is the snapshot traffic of one client at 33 replies a
// second, and "% of 64 kbit/s" its share of the per-client budget.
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
#include <deque>
#include <memory>
#include <vector>

namespace {

constexpr uint32_t kClients = 16;
constexpr double kStepSeconds = 0.03;
constexpr double kRepliesPerSecond = 33.0;
constexpr double kBudgetKbits = 64.0;

void BM_ServerStepWithSnapshots(benchmark::State& state) {
    Zaro::Testing::SessionWorld world(Zaro::Testing::BuildSessionLevel(200).BuildBytes(),
                                      Zaro::Testing::SessionElements(100));
    world.GetServer().GetTraps().EnableAllTraps();
    Zaro::SteerableUnitManager& units = world.GetServer().GetWorld().GetUnits();
    Zaro::PlayerInfoManager players;
    Zaro::InputAckTracker acks;
    Zaro::GameStateGenerator generator(units, world.GetServer().GetWorld().GetSimulator(), players);
    generator.SetMapStateGenerator(&world.GetGenerator());
    generator.SetInputAckTracker(&acks);
    Zaro::GameStatePacker packer;
    Zavediduver::ClientDataQueue outgoing(kClients * 2);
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
    for (uint32_t client = 1; client <= kClients; ++client) {
        world.GetServer().AddUnit(
            client, GeometryLib::FPoint(40.0f + 16.0f * static_cast<float>(client), 40.0f));
        players.Create(client);
        pushers.Create(client);
        deathKeeper->Create(client);
        money.Create(client);
        acks.ProcessInputStates(client, {Zaro::InputState(client, 1, {})});
    }
    // The ticks each client has been sent and not yet acknowledged, oldest first.
    std::vector<std::deque<uint32_t>> unacknowledged(kClients + 1);

    std::chrono::duration<double> measured{0};
    double bytes = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        updater.Update();
        for (uint32_t client = 1; client <= kClients; ++client) {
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
        while (outgoing.read_available() > 0) {
            bytes += static_cast<double>(outgoing.front().payload.size());
            outgoing.pop();
        }
    }
    const double steps = static_cast<double>(state.iterations());
    state.counters["% of step"] = 100.0 * measured.count() / (steps * kStepSeconds);
    const double kbitsPerClient = bytes * 8.0 / 1000.0 / (steps * kClients) * kRepliesPerSecond;
    state.counters["kbit/s per client"] = kbitsPerClient;
    state.counters["% of 64 kbit/s"] = 100.0 * kbitsPerClient / kBudgetKbits;
}

} // namespace

BENCHMARK(BM_ServerStepWithSnapshots)->Unit(benchmark::kMicrosecond);
