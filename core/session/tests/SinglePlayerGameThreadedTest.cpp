#include "core/elements/collectables/Collectable.h"
#include "core/session/client/ZaroGameNotifier.h"
#include "core/session/local/SinglePlayerKeepers.h"
#include "core/session/local/SinglePlayerZaro.h"
#include "testsupport/elements/ErrorText.h"
#include "content/floors/DemoFloor.h"

#include <chrono>
#include <gtest/gtest.h>
#include <sstream>
#include <thread>

namespace Zaro {
namespace {

using Clock = std::chrono::steady_clock;

constexpr uint32_t kDemoCoinNumber = 13;

std::string DemoMapText() {
    const auto bytes = BuildDemoMap().BuildBytes();
    return std::string(bytes.begin(), bytes.end());
}

struct ScriptedTap {
    uint32_t tick;
    InputData input;
};

InputData Tap(float x, float y) {
    return InputData(InputID::MoveTo, GeometryLib::FPoint(x, y));
}

// The demo floor's way out, as its shipped input file plays it: onto the kill tile the
// greeting sets going, back from the spawn point to the lever, through the door it opens,
// onto the coin and past the sign to the exit pad.
const std::vector<ScriptedTap>& DemoRoute() {
    static const std::vector<ScriptedTap> route{
        {0, Tap(224, 224)},
        {30, InputData(InputID::ContinueDialog, {})},
        {110, Tap(160, 416)},
        {190, Tap(480, 416)},
        {250, Tap(640, 128)},
        {320, Tap(736, 224)},
        {350, InputData(InputID::ContinueDialog, {})},
        {360, Tap(800, 224)},
    };
    return route;
}

class CountingNotifier : public ZaroGameNotifier {
public:
    void KillGame() override { ++kills; }
    void PlayerEnter(uint32_t) override { ++enters; }
    void PlayerExit(uint32_t) override { ++exits; }
    int kills = 0;
    int enters = 0;
    int exits = 0;
};

// The whole floor on a real server thread, paused for a while on the way: the exit fires
// once, the death, the coin's money and the time reach the client's scores, and the paused
// time is not counted.
TEST(SinglePlayerGameThreaded, TheDemoFloorIsPlayedToItsExitThroughADeathAndTheCoin) {
    SinglePlayerZaro session;
    AddDeathAndTimerKeepers(session);
    std::istringstream map(DemoMapText());
    session.LoadMap(map);
    int exits = 0;
    session.SetExitCallback([&] { ++exits; });
    CountingNotifier notifier;
    session.SetZaroGameNotifier(&notifier);
    EXPECT_EQ(session.GetScoreKeepersIDs(),
              (std::vector<ScoreKeeperID>{ScoreKeeperID::DeathCount, ScoreKeeperID::Timer,
                                          ScoreKeeperID::Money}));

    const auto pause = std::chrono::milliseconds(600);
    const auto started = Clock::now();
    session.StartServer();
    EXPECT_TRUE(session.IsServerStarted());
    auto next = DemoRoute().begin();
    const auto frame = std::chrono::microseconds(1000000 / 60);
    auto deadline = Clock::now();
    uint32_t frames = 0;
    for (; exits == 0 && frames < 60 * 40; ++frames) {
        const auto tick = static_cast<uint32_t>(static_cast<float>(frames) / 60.0f / 0.03f);
        bool sent = false;
        for (; next != DemoRoute().end() && next->tick <= tick; ++next) {
            session.GetInputManager()->AddInputData(session.GetClientID(), next->input);
            sent = true;
        }
        if (sent) {
            session.SetNextUpdateRequestID(CommandID::Input);
        }
        if (frames == 200) {
            session.Pause();
            EXPECT_FALSE(session.IsServerStarted());
            std::this_thread::sleep_for(pause);
            session.Resume();
            deadline = Clock::now();
        }
        session.Update(1.0f / 60.0f);
        deadline += frame;
        std::this_thread::sleep_until(deadline);
    }
    const auto elapsed =
        std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - started).count();
    for (int settle = 0; settle < 30; ++settle) {
        session.Update(1.0f / 60.0f);
        std::this_thread::sleep_for(frame);
    }
    session.Stop();
    EXPECT_FALSE(session.IsServerStarted());

    ASSERT_EQ(exits, 1) << "frames " << frames;
    EXPECT_EQ(next, DemoRoute().end());
    const auto& score = session.GetScore();
    EXPECT_EQ(score.deathCount, 1u);
    EXPECT_EQ(score.money, 10);
    const auto& elements = session.GetNumberedElementManager().GetElements();
    const auto coin = elements.find(kDemoCoinNumber);
    ASSERT_NE(coin, elements.end());
    const auto* pickUp = dynamic_cast<const Collectable*>(coin->second);
    ASSERT_NE(pickUp, nullptr);
    EXPECT_TRUE(pickUp->IsCollected());
    EXPECT_GT(score.timer, 5000u);
    // The server's clock stood still while paused.
    EXPECT_LT(score.timer, static_cast<uint64_t>(elapsed - pause.count() / 2));
    EXPECT_EQ(notifier.exits, 0);
}

// The player leaves through the interface: the server's confirmation ends the game.
TEST(SinglePlayerGameThreaded, AnExitAskedThroughTheInterfaceEndsTheGame) {
    SinglePlayerZaro session;
    std::istringstream map(DemoMapText());
    session.LoadMap(map);
    CountingNotifier notifier;
    session.SetZaroGameNotifier(&notifier);
    session.StartServer();
    const auto frame = std::chrono::microseconds(1000000 / 60);
    for (int frames = 0; frames < 20; ++frames) {
        session.Update(1.0f / 60.0f);
        std::this_thread::sleep_for(frame);
    }
    session.SetNextUpdateRequestID(CommandID::PlayerExit);
    for (int frames = 0; notifier.kills == 0 && frames < 120; ++frames) {
        session.Update(1.0f / 60.0f);
        std::this_thread::sleep_for(frame);
    }
    session.Stop();
    EXPECT_EQ(notifier.kills, 1);
}

// A second start would replace a running thread, which ends the process.
TEST(SinglePlayerGameThreaded, ASecondStartIsRefused) {
    SinglePlayerZaro session;
    std::istringstream map(DemoMapText());
    session.LoadMap(map);
    session.StartServer();
    EXPECT_EQ(Testing::ErrorText([&] { session.StartServer(); }), "server already started");
    EXPECT_TRUE(session.IsServerStarted());
    session.Stop();
    EXPECT_EQ(Testing::ErrorText([&] { session.StartServer(); }), "server already started");
}

// With the server not yet running nothing drains its queue; a full destination keeps the
// rest of the records where they are, so a second full load of injected records is held.
TEST(SinglePlayerGameThreaded, AFullQueueHoldsTheRecordsForTheNextFrame) {
    SinglePlayerZaro session;
    const Zavediduver::ClientData record{0, 0, 1, {1, 2, 3}};
    for (std::size_t i = 0; i < SinglePlayerZaro::QueueCapacity; ++i) {
        ASSERT_TRUE(session.InjectServerMessage(record));
        ASSERT_TRUE(session.InjectClientMessage(record));
    }
    EXPECT_FALSE(session.InjectServerMessage(record));
    EXPECT_FALSE(session.InjectClientMessage(record));
    session.ProcessCommandData();
    for (std::size_t i = 0; i < SinglePlayerZaro::QueueCapacity; ++i) {
        ASSERT_TRUE(session.InjectServerMessage(record));
        ASSERT_TRUE(session.InjectClientMessage(record));
    }
    session.ProcessCommandData();
    EXPECT_FALSE(session.InjectServerMessage(record));
    EXPECT_FALSE(session.InjectClientMessage(record));
}

// Destroying a running session without Stop stops the server and joins its thread.
TEST(SinglePlayerGameThreaded, DestroyingARunningSessionJoinsTheServerThread) {
    for (int round = 0; round < 3; ++round) {
        SinglePlayerZaro session;
        std::istringstream map(DemoMapText());
        session.LoadMap(map);
        session.StartServer();
        session.Update(1.0f / 60.0f);
        std::this_thread::sleep_for(std::chrono::milliseconds(10 * round));
    }
}

} // namespace
} // namespace Zaro
