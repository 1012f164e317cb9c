// The score keepers as scenarios over a server timer that moves only when told: each row is
// one server step (time, the unit's state) and what the keeper then shows.
#include "core/level/elements/CoinElement.h"
#include "core/session/scores/DeathScoreKeeper.h"
#include "core/session/scores/LimitedLivesSK.h"
#include "core/session/scores/MoneyEffect.h"
#include "core/session/scores/MoneyScoreKeeper.h"
#include "core/session/scores/ScoreKeeperManager.h"
#include "core/session/scores/TimeAttackScoreKeeper.h"
#include "core/session/scores/TimerScoreKeeper.h"
#include "core/units/SteerableUnitManager.h"
#include "foundation/utilities/BinaryStream.h"
#include "foundation/utilities/Command.h"
#include "foundation/utilities/Timer.h"
#include "foundation/utilities/tests/FakeClock.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

namespace Zaro {
namespace {

using Zavediduver::Buffer;

constexpr PlayerState Alive = PlayerState::None;
constexpr PlayerState Spikes = PlayerState::SpikeDeath;
constexpr PlayerState Exploded = PlayerState::ExplodeDeath;
constexpr PlayerState Exit = PlayerState::Exit;

// Counts its executions. Keepers are given its address, so a test declares it before the keeper
// and it outlives the keeper.
class CountingCommand : public Zavediduver::Command {
public:
    void Execute() override { ++runs; }
    int runs = 0;
};

// The server's units and its pausable timer over a clock the test moves.
struct ServerParts {
    // Started here, the timer reads 0 on the fake clock, so a step's time is simply the time since
    // these parts were built.
    ServerParts() { timer.Start(); }

    // Creates the client's unit, so a test calls it once per id and later goes through
    // units.GetUnit. The coin test keeps the reference for client 6 while client 7 is created, and
    // so relies on units staying at their address.
    SteerableUnit& Unit(uint32_t clientId) {
        units.Create(clientId);
        return units.GetUnit(clientId);
    }
    // What a death, a respawn or an exit does to the unit's overtake state.
    void SetState(uint32_t clientId, PlayerState state) {
        PlayerStateManager& states = units.GetUnit(clientId).steerable.GetStateManager();
        // Cleared first, so the new state never meets the one a previous step left behind.
        states.ClearOvertakeState();
        states.SetOvertakeState(state);
    }
    void AdvanceTo(uint64_t ms) {
        // The target is an absolute server time and the difference is unsigned, so steps must not
        // go back: moving from 400 to 100 would wrap to a huge advance. Naming the current time
        // again advances by 0.
        clock.AdvanceMilliseconds(ms - timer.Time());
        // A failed assert leaves only this function; the calling test runs on with its next line.
        ASSERT_EQ(timer.Time(), ms);
    }

    // The timer is built on the clock, so the clock has to be declared before it.
    Zavediduver::FakeClock clock;
    Zavediduver::Timer timer{clock};
    SteerableUnitManager units;
};

// A score block spelled field by field: u32 and u64 values, little-endian.
struct Field {
    // Wide enough for both kinds of field; width alone decides how many bytes are written.
    uint64_t value;
    int width;
};
Field U32(uint64_t value) {
    return {value, 4};
}
Field U64(uint64_t value) {
    return {value, 8};
}
Buffer Block(std::initializer_list<Field> fields) {
    Zavediduver::BinaryStream stream;
    for (const Field& field : fields) {
        // The type handed to WriteValue decides the byte count. Without the cast a U32 field would
        // take 8 bytes and shift those behind it. Block({U32(1), U32(2), U64(300)}) gives 4 + 4 +
        // 8 = 16 bytes.
        if (field.width == 4) {
            stream.WriteValue(static_cast<uint32_t>(field.value));
        } else {
            stream.WriteValue(field.value);
        }
    }
    return stream.MoveBuffer();
}

// Captures what one keeper writes into a fresh stream, ready to be compared byte for byte with a
// Block.
template <typename Keeper> Buffer BlockOf(Keeper& keeper) {
    Zavediduver::BinaryStream stream;
    keeper.SerializeScore(stream);
    return stream.MoveBuffer();
}

TEST(ScoreKeepers, ADeathCountsOnceOnTheTickTheUnitEntersIt) {
    struct Step {
        PlayerState state;
        uint32_t deaths;
    };
    struct Row {
        std::string name;
        std::vector<Step> steps;
    };
    // A death is counted on the change from not dead to dead, as seen by two updates in a row.
    // Spikes, Alive, Exploded therefore gives 2, while Spikes followed directly by Exploded stays
    // at 1. A unit that is dead at the first update counts too, since tracking starts from not
    // dead.
    const std::vector<Row> rows = {
        {"alive throughout", {{Alive, 0}, {Alive, 0}}},
        {"a death lasting many ticks",
         {{Alive, 0}, {Spikes, 1}, {Spikes, 1}, {Spikes, 1}, {Spikes, 1}}},
        {"dying again after respawning", {{Spikes, 1}, {Alive, 1}, {Exploded, 2}, {Alive, 2}}},
        {"already dead when tracking starts", {{Spikes, 1}, {Spikes, 1}}},
        {"one death state straight after another", {{Spikes, 1}, {Exploded, 1}}},
        {"an exit is no death", {{Exit, 0}, {Alive, 0}}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        ServerParts server;
        server.Unit(4);
        DeathScoreKeeper keeper(server.units);
        keeper.Create(4);
        for (const Step& step : row.steps) {
            server.SetState(4, step.state);
            // The keeper looks at the unit only here, so the step's state has to be set before it.
            keeper.Update();
            EXPECT_EQ(keeper.GetDeathCount(4), step.deaths);
        }
    }
}

TEST(ScoreKeepers, TheTimerRunsUntilAWinStateAndThenStaysFrozen) {
    struct Step {
        uint64_t time; // ms of the server timer
        PlayerState state;
        uint64_t shown; // the block's elapsed ms after the step
        bool finished;
    };
    struct Row {
        std::string name;
        std::vector<Step> steps;
    };
    // The first update fixes each player's start: with updates at 100 and 400 the block shows 300,
    // not 400. The first win state stores 2100 - 100 = 2000, and neither a death nor a return to
    // Alive changes that afterwards.
    const std::vector<Row> rows = {
        {"never winning shows the running time",
         {{100, Alive, 0, false}, {400, Spikes, 300, false}, {1000, Alive, 900, false}}},
        {"the elevator-pad exit freezes it, a later death does not move it",
         {{100, Alive, 0, false},
          {2100, Exit, 2000, true},
          {5000, Spikes, 2000, true},
          {9000, Alive, 2000, true}}},
        {"the other win states 12 and 18",
         {{0, Alive, 0, false},
          {30, static_cast<PlayerState>(12), 30, true},
          {60, static_cast<PlayerState>(18), 30, true}}},
        {"a unit already in a win state at the first update finishes at once",
         {{0, Exit, 0, true}, {30, Exit, 0, true}}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        ServerParts server;
        TimerScoreKeeper keeper(server.timer);
        keeper.AddPlayer(2, &server.Unit(2));
        for (const Step& step : row.steps) {
            SCOPED_TRACE(step.time);
            server.AdvanceTo(step.time);
            server.SetState(2, step.state);
            keeper.Update();
            // One entry: the count 1, client 2, then its elapsed time as a u64.
            EXPECT_EQ(BlockOf(keeper), Block({U32(1), U32(2), U64(step.shown)}));
            // A value no row produces, so the check below proves that the call writes 0 for a
            // player who has not finished.
            uint64_t finishedTime = 99;
            EXPECT_EQ(keeper.GetTimedPlayerTime(2, finishedTime), step.finished);
            EXPECT_EQ(finishedTime, step.finished ? step.shown : 0);
        }
    }
}

TEST(ScoreKeepers, TheTimeAttackCountdownRestartsAfterItsPause) {
    struct Step {
        uint64_t time;
        uint64_t remaining; // GetTime after the update
        int timeouts;
    };
    struct Row {
        std::string name;
        // Time of the update that starts the countdown, made before the steps run.
        uint64_t firstUpdate;
        std::vector<Step> steps;
    };
    // Timing follows the updates, not the ideal schedule. The limit passes at 10000 but is noticed
    // at 10030, so the pause lasts until 12030. At 12500 the new countdown has used 470 ms, which
    // leaves 9530, and it runs out at 12030 + 10000 = 22030. The late end of the pause is not
    // added to the countdown.
    const std::vector<Row> rows = {
        {"10000 then a 2000 pause, the pause ended by a late update",
         0,
         {{5000, 5000, 0},
          {9999, 1, 0},
          {10030, 0, 1},    // runs out: the pause starts at this update
          {11000, 0, 1},    // in the pause
          {12500, 9530, 1}, // the countdown began at 12030, when the pause ended
          {22029, 1, 1},
          {22030, 0, 2}}},
        {"the countdown starts at the first update, not at construction",
         3000,
         {{3000, 10000, 0}, {12999, 1, 0}, {13000, 0, 1}}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        ServerParts server;
        CountingCommand timeout;
        TimeAttackScoreKeeper keeper(server.timer);
        keeper.SetTimeLimit(10000);
        keeper.SetRestartTime(2000);
        keeper.SetTimeoutCommand(&timeout);
        server.AdvanceTo(row.firstUpdate);
        // Until an update has started the countdown, the full limit is shown however far the timer
        // has moved, as at 3000 in the second row.
        EXPECT_EQ(keeper.GetTime(), 10000u) << "before the first update";
        keeper.Update();
        for (const Step& step : row.steps) {
            SCOPED_TRACE(step.time);
            server.AdvanceTo(step.time);
            keeper.Update();
            EXPECT_EQ(keeper.GetTime(), step.remaining);
            EXPECT_EQ(BlockOf(keeper), Block({U64(step.remaining)}));
            // The command runs once per countdown that runs out; updates during the pause, as at
            // 11000, do not run it again.
            EXPECT_EQ(timeout.runs, step.timeouts);
        }
    }
}

TEST(ScoreKeepers, LimitedLivesRunTheirCommandsPerLostLife) {
    struct Row {
        std::string name;
        bool withGameOver;
        // Running totals, not runs per death: index 0 holds the count after the first death.
        std::vector<int> lifeLostAfterDeath; // runs of each command after deaths 1..4
        std::vector<int> gameOverAfterDeath;
        std::vector<uint32_t> livesAfterDeath;
    };
    // Starting from 3 lives, deaths 1 and 2 run the life-lost command. Death 3 takes the last life
    // and runs the game-over command in its place, or life-lost once more if no game-over command
    // is set. Death 4 finds 0 lives: no command runs, and the unsigned count stays at 0 instead of
    // wrapping.
    const std::vector<Row> rows = {
        {"both commands", true, {1, 2, 2, 2}, {0, 0, 1, 1}, {2, 1, 0, 0}},
        {"no game-over command", false, {1, 2, 3, 3}, {0, 0, 0, 0}, {2, 1, 0, 0}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        ServerParts server;
        CountingCommand lifeLost;
        CountingCommand gameOver;
        LimitedLivesSK keeper;
        keeper.AddPlayer(1, &server.Unit(1));
        // A player added without SetLives has one life.
        EXPECT_EQ(keeper.GetLives(1), 1u);
        keeper.SetLives(1, 3);
        keeper.SetLifeLostCommand(&lifeLost);
        if (row.withGameOver) {
            keeper.SetGameOverCommand(&gameOver);
        }
        for (std::size_t death = 0; death < 4; ++death) {
            SCOPED_TRACE(death + 1);
            server.SetState(1, Spikes);
            keeper.Update();
            keeper.Update(); // still dead: nothing more
            server.SetState(1, Alive);
            // The keeper must see the unit alive once, or the next death would look like the same
            // one going on.
            keeper.Update();
            EXPECT_EQ(lifeLost.runs, row.lifeLostAfterDeath[death]);
            EXPECT_EQ(gameOver.runs, row.gameOverAfterDeath[death]);
            EXPECT_EQ(keeper.GetLives(1), row.livesAfterDeath[death]);
        }
        EXPECT_EQ(BlockOf(keeper), Block({U32(1), U32(1), U32(0)}));
    }
}

TEST(ScoreKeepers, CoinsCreditTheUnitThatTouchedThem) {
    ServerParts server;
    SteerableUnit& collector = server.Unit(6);
    SteerableUnit& stranger = server.Unit(7);
    MoneyScoreKeeper keeper(server.units);
    keeper.Create(6);
    CoinElement coin;
    coin.value = 25;
    MoneyEffect effect(keeper, &coin);

    // The result names the unit that was credited. The coin is worth 25 and is applied twice to
    // the collector, giving 50; the effect does not use the coin up.
    const std::unique_ptr<EffectResult> result = effect.Apply(&collector);
    EXPECT_TRUE(result->applied);
    EXPECT_EQ(result->id, EffectID::Money);
    EXPECT_EQ(result->units, std::vector<SteerableUnit*>{&collector});
    effect.Apply(&collector);
    effect.Apply(&stranger); // untracked: nothing
    EXPECT_EQ(keeper.GetMoney(&collector), 50);
    EXPECT_EQ(keeper.GetMoney(&stranger), 0);
    // Money is signed and may go below zero: 50 - 60 = -10.
    keeper.SubtractMoney(&collector, 60);
    EXPECT_EQ(keeper.GetMoney(&collector), -10);
    keeper.SetMoney(6, 1000);
    // Setting money for an untracked client adds no entry, so the block below lists client 6
    // alone.
    keeper.SetMoney(7, 5);
    EXPECT_EQ(BlockOf(keeper), Block({U32(1), U32(6), U32(1000)}));

    // Removing a client that was never tracked does nothing. After the second call the block is
    // just its count of 0, and the balance reads as 0.
    keeper.Remove(7);
    keeper.Remove(6);
    EXPECT_EQ(keeper.GetMoney(&collector), 0);
    EXPECT_EQ(BlockOf(keeper), Block({U32(0)}));
}

TEST(ScoreKeepers, TheManagerWritesOneBlockPerKeeperInAscendingID) {
    ServerParts server;
    // Declared before the manager, which gets only its address, so the keeper outlives it.
    MoneyScoreKeeper money(server.units);
    ScoreKeeperManager manager;
    // Added out of order, and the money keeper by reference as the server adds its own.
    std::unique_ptr<ScoreKeeper> lives = std::make_unique<LimitedLivesSK>();
    std::unique_ptr<ScoreKeeper> attack = std::make_unique<TimeAttackScoreKeeper>(server.timer);
    // Held through another base type than the other keepers, so this covers adding by that pointer
    // type as well.
    std::unique_ptr<MultiplayerScoreKeeper> deaths =
        std::make_unique<DeathScoreKeeper>(server.units);
    std::unique_ptr<ScoreKeeper> timer = std::make_unique<TimerScoreKeeper>(server.timer);
    manager.Add(lives);
    manager.Add(&money);
    manager.Add(attack);
    manager.Add(deaths);
    manager.Add(timer);
    // Add takes the pointer by reference and empties it when it accepts the keeper.
    EXPECT_FALSE(lives || attack || deaths || timer) << "every keeper was taken";

    // An empty game: u32 0 for the per-client blocks, the u64 countdown for the time attack.
    Zavediduver::BinaryStream empty;
    manager.SerializeScores(empty);
    // Blocks follow in the order deaths, timer, time attack, lives, money. No time limit was set
    // here, so 10000 is the keeper's own default.
    EXPECT_EQ(empty.GetBuffer(), Block({U32(0), U32(0), U64(10000), U32(0), U32(0)}));

    // A second keeper under a present id leaves the first in place and stays the caller's.
    std::unique_ptr<ScoreKeeper> secondTimer = std::make_unique<TimerScoreKeeper>(server.timer);
    ScoreKeeper* firstTimer = manager.Get(ScoreKeeperID::Timer);
    manager.Add(secondTimer);
    EXPECT_TRUE(secondTimer);
    EXPECT_EQ(manager.Get(ScoreKeeperID::Timer), firstTimer);
    MoneyScoreKeeper otherMoney(server.units);
    manager.Add(&otherMoney);
    EXPECT_EQ(manager.Get(ScoreKeeperID::Money), &money);

    // Two clients, one dying, and 30 ms of game.
    server.Unit(1);
    server.Unit(2);
    // The cast is unchecked; it holds because a DeathScoreKeeper was added under this id above.
    auto* deathKeeper = static_cast<DeathScoreKeeper*>(manager.Get(ScoreKeeperID::DeathCount));
    deathKeeper->Create(1);
    deathKeeper->Create(2);
    money.Create(2);
    static_cast<TimerScoreKeeper*>(firstTimer)->AddPlayer(2, &server.units.GetUnit(2));
    static_cast<LimitedLivesSK*>(manager.Get(ScoreKeeperID::LimitedLives))
        ->AddPlayer(1, &server.units.GetUnit(1));
    // This update at 0 starts both the timer and the countdown. The one at 30 then shows 30
    // elapsed and 10000 - 30 = 9970 remaining, and client 1's death takes its single life.
    manager.Update();
    server.AdvanceTo(30);
    server.SetState(1, Spikes);
    manager.Update();
    Zavediduver::BinaryStream scores;
    manager.SerializeScores(scores);
    EXPECT_EQ(scores.GetBuffer(), Block({U32(2), U32(1), U32(1), U32(2), U32(0), // deaths
                                         U32(1), U32(2), U64(30),                // timer
                                         U64(9970),                              // time attack
                                         U32(1), U32(1), U32(0),                 // lives
                                         U32(1), U32(2), U32(0)}));              // money

    // Dropping the server's money keeper leaves the keeper itself alone.
    manager.Remove(ScoreKeeperID::Money);
    manager.Remove(ScoreKeeperID::TimeAttack);
    EXPECT_FALSE(manager.Has(ScoreKeeperID::Money));
    Zavediduver::BinaryStream fewer;
    manager.SerializeScores(fewer);
    // Deaths take 4 + 2 * 8 = 20 bytes, the timer 4 + 4 + 8 = 16 and lives 4 + 4 + 4 = 12. A
    // removed keeper leaves no empty block in its place.
    EXPECT_EQ(fewer.GetBuffer().size(), 20u + 16u + 12u);
    EXPECT_EQ(BlockOf(money), Block({U32(1), U32(2), U32(0)}));
}

} // namespace
} // namespace Zaro
