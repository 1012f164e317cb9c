// Headless play in lockstep: the server keeps its thread, but runs only inside the handshake,
// so what it does depends on the records, the stepped clock and the seed alone.
#include "core/elements/traps/spawning/TrapSpawningTrap.h"
#include "core/session/local/SinglePlayerKeepers.h"
#include "core/session/local/SinglePlayerZaro.h"
#include "core/session/protocol/CommandData.h"
#include "core/session/protocol/CommandID.h"
#include "core/session/server/ZaroServer.h"
#include "foundation/commands/CommandHeader.h"
#include "foundation/utilities/BinaryStream.h"
#include "foundation/utilities/SteppedClock.h"
#include "testsupport/level/BossFloor.h"
#include "content/floors/DemoFloor.h"
#include "testsupport/session/SessionLevel.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <gtest/gtest.h>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace Zaro {
namespace {

constexpr uint32_t kFramesPerSecond = 60;
constexpr float kFrameSeconds = 1.0f / kFramesPerSecond;

struct Tap {
    uint32_t frame;
    InputData input;
};

InputData MoveTo(float x, float y) {
    return InputData(InputID::MoveTo, GeometryLib::FPoint(x, y));
}

std::string Bytes(const MapBuilder& builder) {
    const auto bytes = builder.BuildBytes();
    return std::string(bytes.begin(), bytes.end());
}

// A session on a stepped clock, played frame by frame as the headless driver plays it.
class LockstepGame {
public:
    LockstepGame(const std::string& map, uint32_t seed) {
        session.SetSeed(seed);
        AddDeathAndTimerKeepers(session);
        std::istringstream in(map);
        session.LoadMap(in);
        session.StartServer();
        session.WaitForServer();
    }

    // `pause` runs where thread timing could leak in: between the handshake and the clock's
    // step, and between the step and the next frame.
    void Frame(
        const std::vector<Tap>& taps, const std::function<void()>& pause = [] {}) {
        bool sent = false;
        for (const Tap& tap : taps) {
            if (tap.frame == frames) {
                session.GetInputManager()->AddInputData(session.GetClientID(), tap.input);
                sent = true;
            }
        }
        if (sent) {
            session.SetNextUpdateRequestID(CommandID::Input);
        }
        session.Update(kFrameSeconds);
        session.WaitForServer();
        pause();
        clock.Step();
        pause();
        ++frames;
    }

    Zavediduver::SteppedClock clock{kFramesPerSecond};
    SinglePlayerZaro session{clock};
    uint32_t frames = 0;
};

// The client's view after each frame: where its unit is, what befell it, its scores.
std::vector<std::string> PlayDemoFloor(const std::function<void()>& pause) {
    static const std::string map = Bytes(BuildDemoMap());
    // The shipped input file's way to the exit, in frames.
    const std::vector<Tap> route{{0, MoveTo(224, 224)},
                                 {60, InputData(InputID::ContinueDialog, {})},
                                 {220, MoveTo(160, 416)},
                                 {380, MoveTo(480, 416)},
                                 {500, MoveTo(640, 128)},
                                 {640, MoveTo(736, 224)},
                                 {700, InputData(InputID::ContinueDialog, {})},
                                 {720, MoveTo(800, 224)}};
    LockstepGame game(map, 1);
    int exits = 0;
    game.session.SetExitCallback([&] { ++exits; });
    std::vector<std::string> trace;
    while (exits == 0 && game.frames < 1200) {
        game.Frame(route, pause);
        const auto& unit = game.session.GetSteerableUnitManager().GetUnit(0).steerable;
        const auto& score = game.session.GetScore();
        std::ostringstream line;
        line << unit.GetPosition().x << " " << unit.GetPosition().y << " "
             << static_cast<uint32_t>(unit.GetStateManager().GetOvertakeState()) << " "
             << score.deathCount << " " << score.timer << " " << score.money;
        trace.push_back(line.str());
    }
    EXPECT_EQ(exits, 1);
    game.session.Stop();
    EXPECT_FALSE(game.session.IsServerStarted());
    game.session.WaitForServer(); // stopped: returns at once
    return trace;
}

// However long the threads take between frames, even past the server's 30 ms pass, every
// frame of the demo floor looks the same, to the last bit of every position.
TEST(LockstepThreaded, ThreadTimingChangesNothingTheClientSees) {
    const std::vector<std::string> steady = PlayDemoFloor([] {});
    std::mt19937 random(3);
    const std::vector<std::string> jostled = PlayDemoFloor([&random] {
        const int wait = std::uniform_int_distribution<int>(0, 99)(random);
        if (wait < 3) {
            std::this_thread::sleep_for(std::chrono::milliseconds(40));
        } else if (wait < 20) {
            std::this_thread::sleep_for(std::chrono::microseconds(wait * 50));
        }
    });
    ASSERT_EQ(jostled.size(), steady.size());
    for (std::size_t frame = 0; frame < steady.size(); ++frame) {
        ASSERT_EQ(jostled[frame], steady[frame]) << "frame " << frame;
    }
}

// The cells the small spawner of the boss floor placed its traps on, as the client received
// them, for one seed; the player walks in and out of the spawner's area all game.
std::vector<std::set<GeometryLib::Point>> SpawnCells(uint32_t seed) {
    static const std::string map = Bytes(BossFloor::Build());
    constexpr float tile = BossFloor::TileSize;
    const float inside = (BossFloor::SmallSpawnerLeft + 2.5f) * tile;
    const float row = (BossFloor::SmallSpawnerTop + 1.5f) * tile;
    std::vector<Tap> walk;
    for (uint32_t frame = 0; frame < 60 * 40; frame += 90) {
        walk.push_back({frame, MoveTo(frame % 180 == 0 ? inside : 2.5f * tile, row)});
    }
    LockstepGame game(map, seed);
    auto* spawner = dynamic_cast<TrapSpawningTrap*>(
        game.session.GetTrapManager().GetTrapByNumber(BossFloor::SmallSpawnerNumber));
    EXPECT_NE(spawner, nullptr);
    std::vector<std::set<GeometryLib::Point>> spawns;
    while (spawner != nullptr && game.frames < 60 * 40) {
        game.Frame(walk);
        std::set<GeometryLib::Point> cells;
        for (const auto& spawned : spawner->GetRawSpawningIntervalTrapState()->spawnedTraps) {
            cells.insert(spawned.cell);
        }
        if (!cells.empty() && (spawns.empty() || spawns.back() != cells)) {
            spawns.push_back(cells);
        }
    }
    return spawns;
}

// The spawner's draws follow the session seed: each seed places the same traps every run, and
// two seeds place them differently.
TEST(LockstepThreaded, EachSeedSpawnsOnItsOwnCellsEveryRun) {
    const auto first = SpawnCells(1);
    ASSERT_FALSE(first.empty()) << "the spawner never placed a trap";
    EXPECT_EQ(SpawnCells(1), first);
    const auto second = SpawnCells(2);
    ASSERT_FALSE(second.empty());
    EXPECT_EQ(SpawnCells(2), second);
    EXPECT_NE(second.front(), first.front());
}

// A server of one level on a stepped clock and its thread, with client 0 or with nobody.
struct SteppedServer {
    explicit SteppedServer(bool withClient) {
        const Zavediduver::Buffer map = Testing::BuildSessionLevel(0).BuildBytes();
        Zavediduver::ByteReader in(map.data(), map.size());
        server.LoadMap(in);
        if (withClient) {
            server.AddClient(0);
        }
        thread = std::thread([this] { server.Start(); });
    }
    ~SteppedServer() {
        server.Stop();
        if (thread.joinable()) {
            thread.join();
        }
    }

    // The command header of the oldest answer.
    Halvo::CommandHeader FirstAnswer() {
        Zavediduver::ByteReader in(fromServer.front().payload.data(),
                                   fromServer.front().payload.size());
        return Halvo::CommandHeader::Deserialize(in);
    }

    Zavediduver::SteppedClock clock{kFramesPerSecond};
    Zavediduver::ClientDataQueue toServer{512};
    Zavediduver::ClientDataQueue fromServer{512};
    ZaroServer server{toServer, fromServer, clock};
    std::thread thread;
};

// Between two handshakes the server stays in its wait, woken or not, however long the owner
// takes; the next handshake finds the request answered.
TEST(LockstepThreaded, AHeldServerAnswersOnlyInsideTheHandshake) {
    SteppedServer held(true);
    ASSERT_TRUE(held.server.WaitUntilIdle());

    Halvo::CommandHeader header(0, static_cast<uint32_t>(CommandID::StateUpdate), 1, 0, 0);
    Zavediduver::BinaryStream request;
    CommandData(header, GameState()).Serialize(request);
    ASSERT_TRUE(held.toServer.push(Zavediduver::ClientData{0, 0, 0, request.MoveBuffer()}));
    held.server.Wake();
    for (int frame = 0; frame < 3; ++frame) {
        held.clock.Step(); // past the 30 ms pass as well
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(60));
    EXPECT_EQ(held.fromServer.read_available(), 0u);
    EXPECT_EQ(held.toServer.read_available(), 1u);

    ASSERT_TRUE(held.server.WaitUntilIdle());
    EXPECT_EQ(held.toServer.read_available(), 0u);
    ASSERT_EQ(held.fromServer.read_available(), 1u);
    EXPECT_EQ(held.FirstAnswer().respondsTo, 1u);
}

// The server's passes come every 30 ms of the stepped clock: an empty game stops taking
// commands at exactly 3 s of it and leaves its loop at exactly 6 s, frames of 1/60 s apart,
// however long the frames take on the wall clock.
TEST(LockstepThreaded, AnEmptyGameClosesOnTheSteppedClocksTime) {
    SteppedServer empty(false);
    ASSERT_TRUE(empty.server.WaitUntilIdle());
    uint32_t closedAt = 0;
    bool running = true;
    while (running && empty.clock.Frames() < 1000) {
        empty.clock.Step();
        running = empty.server.WaitUntilIdle();
        if (closedAt == 0 && empty.fromServer.read_available() > 0) {
            closedAt = static_cast<uint32_t>(empty.clock.Frames());
            EXPECT_EQ(empty.FirstAnswer().commandId,
                      static_cast<uint32_t>(CommandID::GameInstanceEnded));
        }
    }
    EXPECT_EQ(closedAt, 180u);
    EXPECT_EQ(empty.clock.Frames(), 360u);
    empty.thread.join();
    EXPECT_TRUE(empty.server.IsStopped());
}

} // namespace
} // namespace Zaro
