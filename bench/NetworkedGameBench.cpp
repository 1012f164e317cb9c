// Online play on 127.0.0.1 against the game server hosted on the transport, next to the same
// work in process. One client's frame: its update sends one request, and the frame is over
// when the server's answer has come back and run (a round trip through both transports and the
// server's step); beside it the local session's frame over its queues. The hosted server's
// step with 16 networked clients: each sends one request, and the step is over when all 16
// answers are back; compare it with BM_ServerStepWithSnapshots, the same step and snapshots in
// process without any transport. Every benchmark is bounded in count and sends to 127.0.0.1 only.
#include "core/session/local/SinglePlayerZaro.h"
#include "online/ConnectionHelpers.h"
#include "online/NetworkedZaroClient.h"
#include "testsupport/online/HostedGameServer.h"
#include "testsupport/online/RecordingSceneDirector.h"
#include "testsupport/session/SessionLevel.h"

#include <benchmark/benchmark.h>
#include <chrono>
#include <functional>
#include <sstream>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
using Zaro::Testing::HostedGameServer;

constexpr float kTickSeconds = 0.03f;
constexpr auto kPatience = std::chrono::seconds(10);
constexpr uint32_t kFirstClient = 10;

Zavediduver::Buffer Level() {
    return Zaro::Testing::BuildOpenSessionLevel(200, 40).BuildBytes();
}

// The mean time of one iteration as a share of `budget` seconds, in %.
double ShareOf(Clock::duration elapsed, const benchmark::State& state, double budget) {
    const double seconds = std::chrono::duration<double>(elapsed).count();
    return 100.0 * seconds / (static_cast<double>(state.iterations()) * budget);
}

// Repeats `step` (the main thread's frame) until `done` holds; false when it never did.
bool Until(const std::function<bool()>& done, const std::function<void()>& step) {
    const auto giveUp = Clock::now() + kPatience;
    while (!done()) {
        if (Clock::now() > giveUp) {
            return false;
        }
        step();
        std::this_thread::yield();
    }
    return true;
}

// `players` networked clients, each in a play scene, connected and playing.
struct OnlinePlayers {
    explicit OnlinePlayers(uint32_t players) : server(Options(players)) {
        director.mapBytes = Level();
        server.Start();
        for (uint32_t i = 0; i < players; ++i) {
            auto client =
                std::make_unique<NetworkedZaroClient>(server.Address(), 0, kFirstClient + i);
            client->SetGameInstance(server.GetGameInstance());
            clients.push_back(client.get());
            director.CreatePlayScene(OnlinePlayScene::Kind::Multiplayer, "bench.map", client);
            ready = ready && Until([&] { return clients.back()->IsStarted(); },
                                   [&] { director.Frame(0.0f); });
        }
        ready =
            ready && Until(
                         [&] {
                             for (NetworkedZaroClient* client : clients) {
                                 if (client->GetSteerableUnitManager().GetRaw().size() != players) {
                                     return false;
                                 }
                             }
                             return true;
                         },
                         [&] { Frame(kTickSeconds); });
    }
    ~OnlinePlayers() {
        director.scenes.clear();
        g_gameClientIOServiceThread.join();
    }
    static HostedGameServer::Options Options(uint32_t players) {
        HostedGameServer::Options options;
        options.map = Level();
        for (uint32_t i = 0; i < players; ++i) {
            options.clientIds.push_back(kFirstClient + i);
        }
        return options;
    }
    void Frame(float seconds) {
        for (NetworkedZaroClient* client : clients) {
            client->Update(seconds);
        }
    }
    // One request from every client, then their answers back and run.
    bool RoundTrip() {
        std::vector<uint64_t> before;
        for (NetworkedZaroClient* client : clients) {
            before.push_back(client->GetArrivals());
        }
        Frame(kTickSeconds);
        return Until(
            [&] {
                for (std::size_t i = 0; i < clients.size(); ++i) {
                    if (clients[i]->GetArrivals() <= before[i]) {
                        return false;
                    }
                }
                return true;
            },
            [] {});
    }

    ZaroLobby::Testing::RecordingSceneDirector director;
    HostedGameServer server;
    std::vector<NetworkedZaroClient*> clients;
    bool ready = true;
};

// Round trips of `players` clients; the counter is the mean one's share of `budget` seconds.
void RunRoundTrips(benchmark::State& state, uint32_t players, const char* counter, double budget) {
    OnlinePlayers game(players);
    if (!game.ready) {
        state.SkipWithError("the clients did not connect");
        return;
    }
    const auto start = Clock::now();
    for (auto _ : state) {
        if (!game.RoundTrip()) {
            state.SkipWithError("no answer");
            return;
        }
        game.Frame(0.0f); // runs the answers
    }
    state.counters[counter] = ShareOf(Clock::now() - start, state, budget);
}

void BM_NetworkedClientFrame(benchmark::State& state) {
    RunRoundTrips(state, 1, "% of a 60 Hz frame", 1.0 / 60.0);
}
BENCHMARK(BM_NetworkedClientFrame)->Unit(benchmark::kMicrosecond)->Iterations(2000);

void BM_LocalSessionFrame(benchmark::State& state) {
    Zaro::SinglePlayerZaro session;
    const Zavediduver::Buffer bytes = Level();
    std::istringstream map(std::string(bytes.begin(), bytes.end()));
    session.LoadMap(map);
    session.StartServer();
    Zaro::SteerableSimulator& ticks = session.GetClient().GetSimulator();
    const auto start = Clock::now();
    for (auto _ : state) {
        const uint32_t before = ticks.GetTick();
        session.Update(kTickSeconds);
        if (!Until([&] { return ticks.GetTick() > before; }, [&] { session.Update(0.0f); })) {
            state.SkipWithError("no answer");
            return;
        }
    }
    state.counters["% of a 60 Hz frame"] = ShareOf(Clock::now() - start, state, 1.0 / 60.0);
    session.Stop();
}
BENCHMARK(BM_LocalSessionFrame)->Unit(benchmark::kMicrosecond)->Iterations(2000);

void BM_HostedServerStepWith16Clients(benchmark::State& state) {
    RunRoundTrips(state, 16, "% of step", kTickSeconds);
}
BENCHMARK(BM_HostedServerStepWith16Clients)->Unit(benchmark::kMicrosecond)->Iterations(500);

} // namespace
