// The server's step decision and its world step: the tick rule with the slow clients it
// reports or kicks, and the order in which one step moves the world.
#include "core/elements/secondary/SecondarySteerableUnitManager.h"
#include "core/elements/traps/Trap.h"
#include "core/session/scores/ScoreKeeper.h"
#include "core/session/scores/ScoreKeeperManager.h"
#include "core/session/server/MultiClientTickTracker.h"
#include "core/session/server/PlayersKicker.h"
#include "core/session/server/ServerSimulationUpdater.h"
#include "foundation/utilities/Timer.h"
#include "foundation/utilities/Updatable.h"
#include "foundation/utilities/tests/FakeClock.h"
#include "foundation/utilities/tests/LogCapture.h"
#include "testsupport/elements/ElementWorld.h"
#include "testsupport/session/SessionLevel.h"

#include <gtest/gtest.h>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace Zaro {
namespace {

// One entry goes in per Execute, holding the ids set at that moment, so a test can check both how
// often the updater kicked and whom.
class RecordingKicker : public PlayersKicker {
public:
    void Execute() override { kicks.push_back(GetClientIDs()); }
    std::vector<std::vector<uint32_t>> kicks;
};

// Writes what it sees of the step into a shared list.
class RecordingUpdatable : public Zavediduver::Updatable {
public:
    explicit RecordingUpdatable(std::vector<std::string>& seen) : m_seen(seen) {}
    // std::to_string prints six decimals, so a step of 0.5f is recorded as "trigger 0.500000"; the
    // expected lists below rely on that exact text.
    void Update(float seconds) override { m_seen.push_back("trigger " + std::to_string(seconds)); }

private:
    std::vector<std::string>& m_seen;
};

// The keeper reads both ticks at the moment it is updated, so its text shows whether the simulator
// and the tracker had already advanced when the scores got their turn.
class RecordingKeeper : public ScoreKeeper {
public:
    RecordingKeeper(std::vector<std::string>& seen, const Simulator& simulator,
                    const MultiClientTickTracker& ticks)
        : ScoreKeeper(ScoreKeeperID::DeathCount), m_seen(seen), m_simulator(simulator),
          m_ticks(ticks) {}
    void Update() override {
        m_seen.push_back("scores at simulator tick " + std::to_string(m_simulator.GetTick()) +
                         ", tracker tick " + std::to_string(m_ticks.GetCurrentTick()));
    }
    void SerializeScore(Zavediduver::BinaryStream&) override {}

private:
    std::vector<std::string>& m_seen;
    const Simulator& m_simulator;
    const MultiClientTickTracker& m_ticks;
};

// A server world with its tick tracker on a game clock the test moves.
struct Server {
    Server()
        : world(Testing::BuildSessionLevel(4).BuildBytes()), secondary(world.GetWorld().GetGrid()),
          updater(world.GetWorld().GetSimulator(), ticks, world.GetTraps(), world.GetUpdater(),
                  triggers, scores, secondary) {
        timer.Start();
        ticks.SetTimer(&timer);
        updater.SetDeltaTime(0.03f);
    }

    // Takes a time since the timer started, not a distance: after At(100), At(3000) advances the
    // clock by 2900. The subtraction is unsigned, so a time earlier than the current one would
    // wrap to a huge jump.
    void At(uint64_t ms) { clock.AdvanceMilliseconds(ms - timer.Time()); }
    uint32_t Tick() { return world.GetWorld().GetSimulator().GetTick(); }

    // Members are constructed in this order whatever the initializer list says: world comes first
    // because secondary and updater take parts of it, and updater last because it is given ticks,
    // triggers and scores.
    Testing::ElementWorld world;
    SecondarySteerableUnitManager secondary;
    Zavediduver::FakeClock clock;
    Zavediduver::Timer timer{clock};
    MultiClientTickTracker ticks;
    std::vector<Zavediduver::Updatable*> triggers;
    ScoreKeeperManager scores;
    ServerSimulationUpdater updater;
};

TEST(ServerStep, ASingleClientSendingOneRequestPerTickGetsOneStepPerRequest) {
    Server server;
    server.ticks.Create(1);
    Zavediduver::LogCapture log;
    for (uint64_t request = 1; request <= 10; ++request) {
        // Requests arrive at 40, 70 and so on up to 310 ms, 30 ms apart, which equals the 0.03 s
        // step length set in Server.
        server.At(10 + 30 * request);
        server.updater.UpdateFromClient(1);
        EXPECT_EQ(server.Tick(), request);
    }
    EXPECT_EQ(server.ticks.GetClientTick(1).lateMeter, 0u);
    EXPECT_TRUE(log.Messages().empty());
}

TEST(ServerStep, SlowClientsAreReportedOrKicked) {
    // Clients 1 and 2 tick once at 100 ms and then fall silent; client 3 never ticks, so the
    // timed-out checks find too many late clients until the slow ones are dealt with.
    struct Row {
        std::string name;
        std::vector<uint32_t> clients;
        bool kicker;
        // Milliseconds at which the timed check runs; 2999 and 3000 stand on either side of the
        // moment client 3 counts as slow.
        uint64_t at;
        bool steps;
        std::vector<std::string> log;
    };
    // At 3000 client 1 has been silent for 2900 ms and is not named, while clients 3 and 4 have
    // not ticked since the timer started. The spacing inside the messages differs with and without
    // a kicker and is compared exactly.
    const std::vector<Row> rows = {
        {"nobody slow yet", {1, 3}, false, 2999, false, {}},
        {"client 3 slow, no kicker",
         {1, 3},
         false,
         3000,
         false,
         {"WARN: Client(s) 3 slowing down simulation"}},
        {"client 3 slow, kicked",
         {1, 3},
         true,
         3000,
         true,
         {"WARN: Client(s)  3  kicked for slowing down simulation"}},
        {"clients 3 and 4 slow, no kicker",
         {1, 3, 4},
         false,
         3000,
         false,
         {"WARN: Client(s) 3  4 slowing down simulation"}},
        {"clients 3 and 4 slow, kicked",
         {1, 3, 4},
         true,
         3000,
         true,
         {"WARN: Client(s)  3  4  kicked for slowing down simulation"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Server server;
        RecordingKicker kicker;
        if (row.kicker) {
            server.updater.SetPlayerKicker(&kicker);
        }
        for (const uint32_t client : row.clients) {
            server.ticks.Create(client);
        }
        server.At(100);
        server.updater.UpdateFromClient(1);
        ASSERT_EQ(server.Tick(), 1u);
        server.At(row.at);
        Zavediduver::LogCapture log;
        server.updater.Update();
        // Without a kicker the step is held back and the tick stays 1; with one, the same Update
        // both kicks the slow clients and steps to 2.
        EXPECT_EQ(server.Tick(), row.steps ? 2u : 1u);
        EXPECT_EQ(log.Messages(), row.log);
        if (row.kicker) {
            // Skips client 1, the one that ticked, so each row has to list it first: {1, 3, 4}
            // gives {3, 4}. The comparison also demands exactly one kick.
            std::vector<uint32_t> slow(row.clients.begin() + 1, row.clients.end());
            EXPECT_EQ(kicker.kicks, std::vector<std::vector<uint32_t>>{slow});
        }
    }
}

TEST(ServerStep, OneStepMovesTheWorldInItsFixedOrder) {
    Server server;
    std::vector<std::string> seen;
    RecordingUpdatable first(seen);
    RecordingUpdatable second(seen);
    // The updater was built while this list was empty, and the expected text below shows that it
    // reads the list at step time. The list holds plain pointers, so both objects must outlive the
    // step.
    server.triggers = {&first, &second};
    std::unique_ptr<ScoreKeeper> keeper = std::make_unique<RecordingKeeper>(
        seen, server.world.GetWorld().GetSimulator(), server.ticks);
    server.scores.Add(keeper);
    server.world.GetTraps().EnableAllTraps();
    server.updater.SetDeltaTime(0.5f);

    // The traps advance by the step length in the same step the simulator takes.
    Testing::ElementWorld reference(Testing::BuildSessionLevel(4).BuildBytes());
    reference.GetTraps().EnableAllTraps();
    // A second world built from the same level gets one direct trap update of 0.5 s. Equal states
    // later mean that the step passed its length to the traps exactly once.
    reference.GetTraps().UpdateTraps(0.5f);

    server.updater.Update();
    // Both triggers come before the scores, and the scores already see tick 1 in the simulator and
    // the tracker. No client was created, and Update still steps.
    EXPECT_EQ(seen, (std::vector<std::string>{"trigger 0.500000", "trigger 0.500000",
                                              "scores at simulator tick 1, tracker tick 1"}));
    for (uint32_t number = 1; number <= 4; ++number) {
        SCOPED_TRACE(number);
        EXPECT_TRUE(*server.world.TrapByNumber(number).GetState() ==
                    *reference.TrapByNumber(number).GetState());
    }
}

class ThrowingUpdatable : public Zavediduver::Updatable {
public:
    void Update(float) override { throw std::runtime_error("invalid commandID"); }
};

TEST(ServerStep, APartThatThrowsIsLoggedAndTheRestOfTheStepRuns) {
    Server server;
    std::vector<std::string> seen;
    ThrowingUpdatable failing;
    RecordingUpdatable after(seen);
    // The failing trigger stands first, so the entry from the second one shows that an exception
    // ends just that trigger's turn and not the whole list.
    server.triggers = {&failing, &after};
    std::unique_ptr<ScoreKeeper> keeper = std::make_unique<RecordingKeeper>(
        seen, server.world.GetWorld().GetSimulator(), server.ticks);
    server.scores.Add(keeper);
    server.updater.SetDeltaTime(0.5f);

    Zavediduver::LogCapture log;
    // Two steps show that the failing trigger stays in the list and is called and logged again.
    for (int step = 0; step < 2; ++step) {
        server.updater.Update();
    }
    EXPECT_EQ(server.Tick(), 2u);
    EXPECT_EQ(seen, (std::vector<std::string>{
                        "trigger 0.500000", "scores at simulator tick 1, tracker tick 1",
                        "trigger 0.500000", "scores at simulator tick 2, tracker tick 2"}));
    EXPECT_EQ(log.Messages(),
              (std::vector<std::string>{"ERROR: step of the triggers failed: invalid commandID",
                                        "ERROR: step of the triggers failed: invalid commandID"}));
}

// As a keeper's command does when the scene's work behind it fails.
class ThrowingKeeper : public ScoreKeeper {
public:
    ThrowingKeeper() : ScoreKeeper(ScoreKeeperID::LimitedLives) {}
    void Update() override { throw std::runtime_error("game over failed"); }
    void SerializeScore(Zavediduver::BinaryStream&) override {}
};

// The timed step runs outside every command's guard: a throwing keeper must not end the
// server thread.
TEST(ServerStep, AKeeperThatThrowsIsLoggedAndTheNextStepRuns) {
    Server server;
    std::vector<std::string> seen;
    std::unique_ptr<ScoreKeeper> recording = std::make_unique<RecordingKeeper>(
        seen, server.world.GetWorld().GetSimulator(), server.ticks);
    std::unique_ptr<ScoreKeeper> throwing = std::make_unique<ThrowingKeeper>();
    server.scores.Add(recording);
    server.scores.Add(throwing);

    Zavediduver::LogCapture log;
    for (int step = 0; step < 2; ++step) {
        EXPECT_NO_THROW(server.updater.Update());
    }
    EXPECT_EQ(server.Tick(), 2u);
    // One entry per step: the recording keeper still gets its turn in the second step after the
    // other keeper threw in the first.
    EXPECT_EQ(seen.size(), 2u);
    EXPECT_EQ(log.Messages(), (std::vector<std::string>{
                                  "ERROR: step of the score keepers failed: game over failed",
                                  "ERROR: step of the score keepers failed: game over failed"}));
}

} // namespace
} // namespace Zaro
