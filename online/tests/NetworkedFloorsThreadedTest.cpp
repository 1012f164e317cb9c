// The floors of the custom online games played to their end over 127.0.0.1: networked game
// clients against our game server hosted on the transport, each player walking the floor's
// designed way corner by corner as a person taps it, the next tap once the unit stands at the
// corner before. A race is won by its one player; the co-op floor is left through its exit by
// both of its players. The test thread is the main thread.
#include "content/floors/ArcadeFloors.h"
#include "content/floors/FloorRegistry.h"
#include "core/elements/modes/RaceMode.h"
#include "core/level/catalogue/MapHashDictionary.h"
#include "core/session/client/ZaroGameNotifier.h"
#include "core/session/protocol/CommandID.h"
#include "core/session/records/InputData.h"
#include "core/units/SteerableUnitManager.h"
#include "online/ConnectionHelpers.h"
#include "online/NetworkedZaroClient.h"
#include "testsupport/online/HostedGameServer.h"
#include "testsupport/online/RecordingSceneDirector.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace ZaroLobby::Testing {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
using Zaro::Testing::HostedGameServer;

// Waits are for conditions; this only bounds a run that went wrong.
constexpr auto kPatience = 120s;
constexpr float kFrameSeconds = 1.0f / 60.0f;
constexpr auto kFrame = std::chrono::microseconds(1000000 / 60);
constexpr uint32_t kFirstClient = 10;
// A unit sent to a point comes to rest within a few units of it.
constexpr float kArrived = 6.0f;
// Players on one way start this many frames apart, so that none walks into another.
constexpr int kStartSpacing = 90;

// Main thread only, like the client that tells it.
class CountingNotifier : public Zaro::ZaroGameNotifier {
public:
    void KillGame() override { ++kills; }
    void PlayerEnter(uint32_t) override {}
    void PlayerExit(uint32_t clientId) override { ++exits[clientId]; }
    int kills = 0;
    std::map<uint32_t, int> exits;
};

// A player walking the way: the corner tapped last, none before the first tap.
struct Walker {
    NetworkedZaroClient* client;
    int startFrame;
    std::optional<std::size_t> corner;
    // How often the client's game ended: the players it waits for have left through the
    // exit, as a play scene learns it.
    int ends = 0;
};

// A floor of the registry hosted for `players` networked clients, connected as the online
// scenes connect them.
class HostedFloor {
public:
    HostedFloor(const std::string& path, uint32_t players)
        : HostedFloor(path, players, MapBytes(path)) {}
    // The floor is built once, for the server and the clients' scenes alike.
    HostedFloor(const std::string& path, uint32_t players, Zavediduver::Buffer map)
        : m_path(path), server(MakeOptions(path, players, map)) {
        director.mapBytes = std::move(map);
        server.Start();
        for (uint32_t i = 0; i < players; ++i) {
            notifiers.push_back(std::make_unique<CountingNotifier>());
        }
    }
    ~HostedFloor() {
        director.scenes.clear();
        g_gameClientIOServiceThread.join();
    }

    static Zavediduver::Buffer MapBytes(const std::string& path) {
        for (const Zaro::FloorEntry& floor : Zaro::FloorRegistry()) {
            if (floor.path == path) {
                return floor.build().BuildBytes();
            }
        }
        return {};
    }
    static HostedGameServer::Options MakeOptions(const std::string& path, uint32_t players,
                                                 const Zavediduver::Buffer& map) {
        HostedGameServer::Options options;
        options.map = map;
        for (uint32_t i = 0; i < players; ++i) {
            options.clientIds.push_back(kFirstClient + i);
        }
        options.mapHash = Zaro::MapHashDictionary().GetMapHashByMapName(path);
        return options;
    }

    bool ConnectAll() {
        for (std::size_t i = 0; i < notifiers.size(); ++i) {
            auto client = std::make_unique<NetworkedZaroClient>(
                server.Address(), 0, kFirstClient + static_cast<uint32_t>(i));
            client->SetGameInstance(server.GetGameInstance());
            client->SetZaroGameNotifier(notifiers[i].get());
            // A machine busy with the whole suite must not trip the silence watch.
            client->SetSilenceTimeout(60000);
            NetworkedZaroClient* raw = client.get();
            if (director.CreatePlayScene(OnlinePlayScene::Kind::Multiplayer, m_path, client) ==
                nullptr) {
                return false;
            }
            walkers.push_back({raw, kStartSpacing * static_cast<int>(i), std::nullopt});
            if (!FramesUntil([raw] { return raw->IsStarted(); })) {
                return false;
            }
        }
        // Set once every walker is in place: the list no longer grows.
        for (Walker& walker : walkers) {
            walker.client->SetExitCallback([&walker] { ++walker.ends; });
        }
        return true;
    }

    // Frames at the display's pace, every player walking, until `done` holds or patience
    // runs out.
    bool WalkUntil(const std::function<bool()>& done) {
        const Zaro::WalkLine& line = Zaro::FindWalkLines(m_path)->front();
        int frame = 0;
        return FramesUntil(done, [&] {
            for (Walker& walker : walkers) {
                Step(walker, line, frame);
            }
            ++frame;
        });
    }

    bool FramesUntil(const std::function<bool()>& done,
                     const std::function<void()>& eachFrame = {}) {
        const auto giveUp = Clock::now() + kPatience;
        auto next = Clock::now();
        while (!done()) {
            if (Clock::now() > giveUp) {
                return false;
            }
            if (eachFrame) {
                eachFrame();
            }
            director.Frame(kFrameSeconds);
            next += kFrame;
            std::this_thread::sleep_until(next);
        }
        return true;
    }

    // Where each player stands, for a failure's message.
    std::string Describe() const {
        std::string text;
        for (const Walker& walker : walkers) {
            const uint32_t id = walker.client->GetClientID();
            text += "player " + std::to_string(id) + " at corner " +
                    (walker.corner ? std::to_string(*walker.corner) : std::string("none"));
            if (walker.client->GetSteerableUnitManager().HasClient(id)) {
                const GeometryLib::FPoint at =
                    walker.client->GetSteerable().steerable.GetPosition();
                text += " at (" + std::to_string(at.x) + ", " + std::to_string(at.y) + ")";
            }
            text += "\n";
        }
        return text;
    }

private:
    static void Step(Walker& walker, const Zaro::WalkLine& line, int frame) {
        NetworkedZaroClient& client = *walker.client;
        if (frame < walker.startFrame ||
            !client.GetSteerableUnitManager().HasClient(client.GetClientID())) {
            return;
        }
        const auto tap = [&](std::size_t corner) {
            walker.corner = corner;
            Zaro::InputData input(Zaro::InputID::MoveTo, Zaro::CellCentreOf(line[corner]));
            client.PushInputRequest(input, Zaro::CommandID::Input);
        };
        if (!walker.corner) {
            tap(0);
            return;
        }
        const GeometryLib::FPoint at = client.GetSteerable().steerable.GetPosition();
        const GeometryLib::FPoint target = Zaro::CellCentreOf(line[*walker.corner]);
        if (*walker.corner + 1 < line.size() &&
            std::hypot(at.x - target.x, at.y - target.y) <= kArrived) {
            tap(*walker.corner + 1);
        }
    }

    std::string m_path;

public:
    RecordingSceneDirector director;
    HostedGameServer server;
    std::vector<Walker> walkers;
    std::vector<std::unique_ptr<CountingNotifier>> notifiers;
};

Zaro::RaceMode* RaceOf(NetworkedZaroClient& client) {
    for (const auto& [number, element] : client.GetNumberedElementManager().GetElements()) {
        if (auto* race = dynamic_cast<Zaro::RaceMode*>(element)) {
            return race;
        }
    }
    return nullptr;
}

TEST(NetworkedFloorsThreaded, EachRaceIsWonByItsPlayerAgainstTheHostedServer) {
    for (const char* path : {"multi/seven_long_race.map", "multi/simple_rg_race.map"}) {
        SCOPED_TRACE(path);
        HostedFloor floor(path, 1);
        ASSERT_TRUE(floor.ConnectAll());
        NetworkedZaroClient& client = *floor.walkers.front().client;
        Zaro::RaceMode* race = RaceOf(client);
        ASSERT_NE(race, nullptr);
        ASSERT_TRUE(floor.WalkUntil([&] { return floor.walkers.front().ends > 0; }))
            << floor.Describe();
        EXPECT_EQ(race->GetRaceModeState().state, Zaro::ERaceModeState::Finished)
            << "the race was run and won";

        EXPECT_EQ(client.GetGameClient().GetSelfScore().deathCount, 0u);
    }
}

TEST(NetworkedFloorsThreaded, TwoPlayersFinishTheVintageFloorTogether) {
    HostedFloor floor("multi/vintage_0.map", 2);
    ASSERT_TRUE(floor.ConnectAll());
    // Each client's game ends once both players stand in the exit.
    ASSERT_TRUE(floor.WalkUntil([&] {
        return std::all_of(floor.walkers.begin(), floor.walkers.end(),
                           [](const Walker& walker) { return walker.ends > 0; });
    })) << floor.Describe();
    for (const Walker& walker : floor.walkers) {
        EXPECT_EQ(walker.client->GetGameClient().GetSelfScore().deathCount, 0u)
            << "player " << walker.client->GetClientID();
    }
    for (const Walker& walker : floor.walkers) {
        EXPECT_EQ(walker.ends, 1) << "player " << walker.client->GetClientID();
    }
}

} // namespace
} // namespace ZaroLobby::Testing
