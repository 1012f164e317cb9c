// Snapshot playback on the client: when a pair of buffered snapshots starts, how the world
// moves from the first towards the second across frames, and what is dropped when it ends.
#include "core/elements/collectables/Collectable.h"
#include "core/elements/dialogs/DialogTracker.h"
#include "core/elements/secondary/SteerableIME.h"
#include "core/elements/states/IMEStates.h"
#include "core/elements/traps/Trap.h"
#include "core/level/format/MapComponents.h"
#include "core/level/grid/GridMap.h"
#include "core/session/achievements/AchievementManager.h"
#include "core/session/client/GameStateBufferManager.h"
#include "core/session/client/GameStateBufferProcessor.h"
#include "core/session/client/GameStateInterpolator.h"
#include "core/session/records/PlayerInfoManager.h"
#include "core/session/saves/CollectableData.h"
#include "core/units/SteerableUnitManager.h"
#include "testsupport/elements/ElementWorld.h"
#include "testsupport/session/ClientPlayback.h"
#include "testsupport/session/ScriptedAchievements.h"
#include "testsupport/session/SessionLevel.h"

#include <gtest/gtest.h>
#include <initializer_list>
#include <memory>
#include <set>
#include <vector>

namespace Zaro {
namespace {

// Builds small snapshots by hand, plays them frame by frame and checks where units, traps,
// dialogues and collectables end up. In the playback tests AddGameState fills the buffer, the
// processor's Update picks a pair and drives the interpolator, and the fixture's units and players
// hold the result. Snapshots have to be buffered before the Update that is to play them, and frame
// times are chosen against 30 ms per tick. The element tests skip the buffer and hand states
// straight to InterpolateState, whose last argument is the time to move by.
struct Unit {
    uint32_t clientId;
    GeometryLib::FPoint position;
    // A unit written as {0, {9.0f, 18.0f}} keeps these defaults, so tests that only look at
    // movement carry no overtaking state and colour 0.
    PlayerState overtake = PlayerState::None;
    uint8_t colour = 0;
};

// The units keep the order of the list, which matters because playback pairs them by position in
// it. Map state stays at its defaults until a test fills it in.
GameState Snapshot(uint32_t tick, std::initializer_list<Unit> units) {
    GameState state;
    state.tick = tick;
    for (const Unit& unit : units) {
        ClientState client;
        client.clientId = unit.clientId;
        client.position = unit.position;
        // The same velocity goes into each state, so a unit showing (1, 1) has taken it from a
        // snapshot. It is far too slow to explain the distances the tests expect, which therefore
        // come from interpolating positions.
        client.velocity = {1.0f, 1.0f};
        client.overtakeState = unit.overtake;
        client.character.colour = unit.colour;
        state.clientStates.push_back(client);
    }
    return state;
}

// The client's side of playback over units 0 (the local player), 1, 3 and 5.
struct Playback : Testing::ClientPlayback {
    explicit Playback(uint32_t latency) : ClientPlayback(latency) {
        // Each id gets both a unit and a player record, because playback moves the unit but writes
        // the character's colour to the player record. A snapshot for this fixture should name
        // only these ids.
        for (const uint32_t id : {0u, 1u, 3u, 5u}) {
            units.Create(id);
            players.Create(id);
        }
    }
    GeometryLib::FPoint At(uint32_t clientId) {
        return units.GetUnit(clientId).steerable.GetPosition();
    }
};

// Three ticks at 30 ms make 0.09 s, so a first frame of 0.05 s covers 5/9 of the way from (0, 0)
// to (9, 18), which is (5, 10).
TEST(SnapshotPlayback, APairThreeTicksApartPlaysOverNinetyMilliseconds) {
    Playback playback(10);
    playback.buffer.AddGameState(Snapshot(1, {{0, {0.0f, 0.0f}}}));
    playback.buffer.AddGameState(Snapshot(4, {{0, {9.0f, 18.0f}}}));
    playback.processor.Update(0.05f);
    EXPECT_FLOAT_EQ(playback.interpolator.GetDuration(), 0.09f);
    EXPECT_NEAR(playback.At(0).x, 5.0f, 1e-4f);
    EXPECT_NEAR(playback.At(0).y, 10.0f, 1e-4f);
    EXPECT_FALSE(playback.interpolator.Ended());
    // Both snapshots stay buffered while the pair is in play; the older one goes only when the
    // pair ends.
    EXPECT_EQ(playback.buffer.Size(), 2u);
    // The second frame ends the pair after 0.04 s of it; the last 0.01 s is not carried over.
    playback.processor.Update(0.05f);
    EXPECT_TRUE(playback.interpolator.Ended());
    EXPECT_EQ(playback.At(0), (GeometryLib::FPoint{9.0f, 18.0f}));
    EXPECT_EQ(playback.units.GetUnit(0).steerable.GetVelocity(), (GeometryLib::FPoint{1.0f, 1.0f}))
        << "the end of a pair takes the second snapshot's velocity";
    EXPECT_EQ(playback.buffer.Size(), 1u);
    // The snapshot that ended this pair is kept as the start of the next one. Until a newer one
    // arrives there is nothing to pair it with, and the unit stands still.
    EXPECT_EQ(playback.buffer.GetOldestGameState().tick, 4u);
    playback.processor.Update(0.05f);
    EXPECT_EQ(playback.At(0), (GeometryLib::FPoint{9.0f, 18.0f})) << "one snapshot: no playback";
}

// Ending a pair drops its first snapshot and then any surplus above the four required. From 7, one
// goes and two more follow, leaving 4; from 5, dropping the first already gives 4; from 4, the
// count falls to 3 because the finished snapshot goes even when that leaves fewer than required.
TEST(SnapshotPlayback, TheEndOfAPairDropsWhatTheBufferHoldsBeyondItsNeed) {
    const struct {
        uint32_t buffered;
        uint32_t left;
    } rows[] = {{7, 4}, {5, 4}, {4, 3}};
    for (const auto& row : rows) {
        Playback playback(166); // four to buffer
        for (uint32_t tick = 1; tick <= row.buffered; ++tick) {
            playback.buffer.AddGameState(Snapshot(tick, {{0, {0.0f, 0.0f}}}));
        }
        // Neighbouring ticks are 30 ms apart, so this single frame plays one whole pair and
        // triggers the clean-up exactly once.
        playback.processor.Update(0.03f);
        EXPECT_TRUE(playback.interpolator.Ended());
        EXPECT_EQ(playback.buffer.Size(), row.left) << row.buffered << " buffered";
    }
}

TEST(SnapshotPlayback, WaitsForTheRequiredCountAndPlaysTheNewestWhenLossy) {
    Playback playback(166);
    for (uint32_t tick = 1; tick <= 3; ++tick) {
        playback.buffer.AddGameState(Snapshot(tick, {{0, {static_cast<float>(tick), 0.0f}}}));
        playback.processor.Update(0.03f);
        // (32, 32) is where the unit stands before any snapshot has been applied, so this shows
        // that not even the first snapshot's position is taken while buffering.
        EXPECT_EQ(playback.At(0), (GeometryLib::FPoint{32.0f, 32.0f})) << "still buffering";
    }
    playback.processor.TurnOnLossy();
    playback.buffer.AddGameState(Snapshot(4, {{0, {4.0f, 0.0f}}}));
    playback.processor.Update(0.03f);
    // The duration is what tells lossy playback apart here. Ticks 1 to 4 give 0.09 s, and a third
    // of the way from x = 1 to x = 4 is 2; an ordinary pair of ticks 1 and 2 would also reach x =
    // 2 after 0.03 s, but with a duration of 0.03 s.
    EXPECT_FLOAT_EQ(playback.interpolator.GetDuration(), 0.09f) << "oldest to newest";
    EXPECT_NEAR(playback.At(0).x, 2.0f, 1e-4f);
}

// The client stalled while the server ran on: once two snapshots far ahead confirm the
// server's tick, playback finishes the pair in play and goes on from there, without a pair
// across the gap, which would take minutes to play.
TEST(SnapshotPlayback, AfterALongStallPlaybackGoesOnFromWhereTheServerIs) {
    for (const bool lossy : {false, true}) {
        SCOPED_TRACE(lossy ? "lossy" : "in order");
        Playback playback(166);
        if (lossy) {
            playback.processor.TurnOnLossy();
        }
        for (uint32_t tick = 1; tick <= 4; ++tick) {
            // Each snapshot's x equals its tick, so the unit's position later tells which tick
            // playback has reached.
            playback.buffer.AddGameState(Snapshot(tick, {{0, {static_cast<float>(tick), 0.0f}}}));
        }
        playback.processor.Update(0.03f);
        // The last tick buffered before the stall is 4, so this starts well over nine times the
        // allowed lead beyond it.
        const uint32_t far = 1 + 4 + GameStateBufferManager::MaxTickLead * 9;
        for (uint32_t tick = far; tick < far + 6; ++tick) {
            playback.buffer.AddGameState(Snapshot(tick, {{0, {static_cast<float>(tick), 0.0f}}}));
        }
        // Twenty frames of 0.03 s cover 20 ticks of playback. That is enough to finish the old
        // pair and move into the new run, but not to cross the gap at normal speed.
        for (int frame = 0; frame < 20; ++frame) {
            playback.processor.Update(0.03f);
        }
        EXPECT_GE(playback.At(0).x, static_cast<float>(far));
        // One second is about 33 ticks, so a pair spanning the gap would show up here as a much
        // longer duration.
        EXPECT_LT(playback.interpolator.GetDuration(), 1.0f);
    }
}

TEST(SnapshotPlayback, UnitsArePairedByListPosition) {
    Playback playback(10);
    playback.own = 1;
    playback.buffer.AddGameState(Snapshot(1, {{1, {0.0f, 0.0f}, PlayerState::SpikeDeath, 2},
                                              {5, {50.0f, 0.0f}, PlayerState::None, 2}}));
    // Player 3 joined between the two: unit 5 glides towards what stands at its list position.
    playback.buffer.AddGameState(Snapshot(2, {{1, {3.0f, 0.0f}, PlayerState::None, 4},
                                              {3, {45.0f, 0.0f}, PlayerState::None, 4},
                                              {5, {60.0f, 0.0f}, PlayerState::Exit, 4}}));
    // Half of the 0.03 s pair. Unit 5 is second in the first list and is paired with the second
    // entry of the next one, player 3 at x = 45, giving (50 + 45) / 2 = 47.5; pairing by id would
    // give 55.
    playback.processor.Update(0.015f);
    EXPECT_NEAR(playback.At(1).x, 1.5f, 1e-4f);
    EXPECT_NEAR(playback.At(5).x, 47.5f, 1e-4f);
    const PlayerStateManager& one = playback.units.GetUnit(1).steerable.GetStateManager();
    EXPECT_EQ(one.GetOvertakeState(), PlayerState::SpikeDeath) << "states are the first's";
    EXPECT_EQ(playback.players.GetPlayerInfo(5).character.colour, 4) << "others take the second's";
    EXPECT_EQ(playback.players.GetPlayerInfo(1).character.colour, 0) << "the own one stays";
    // The end of the pair applies the second snapshot by client id, so unit 5 lands on its own 60
    // and not on player 3's 45. Unit 3, absent from the first list, gets its position only now.
    playback.processor.Update(0.015f);
    EXPECT_EQ(playback.At(1), (GeometryLib::FPoint{3.0f, 0.0f}));
    EXPECT_EQ(playback.At(3), (GeometryLib::FPoint{45.0f, 0.0f}));
    EXPECT_EQ(playback.At(5), (GeometryLib::FPoint{60.0f, 0.0f}));
    EXPECT_EQ(one.GetOvertakeState(), PlayerState::None);
    EXPECT_TRUE(playback.units.GetUnit(5).steerable.GetStateManager().IsExiting());
}

// Two ticks last 0.06 s, so a frame of 0.01 s moves the unit a sixth of the way to x = 6, while
// the trap has already switched from Off to Active.
TEST(SnapshotPlayback, TrapsShowTheSecondSnapshotFromTheFirstFrame) {
    Testing::ElementWorld world(Testing::BuildSessionLevel(2).BuildBytes(),
                                Testing::ElementWorld::Side::Client);
    Playback playback(10);
    playback.interpolator.SetTrapManager(&world.GetTraps());
    auto trapState = [](EIntervalTrapState value) {
        auto state = std::make_unique<IntervalTrapState>();
        state->state = value;
        return state;
    };
    GameState first = Snapshot(1, {{0, {0.0f, 0.0f}}});
    first.mapState.trapStates.emplace(1, trapState(EIntervalTrapState::Off));
    GameState second = Snapshot(3, {{0, {6.0f, 0.0f}}});
    second.mapState.trapStates.emplace(1, trapState(EIntervalTrapState::Active));
    // The level is built with two traps, so number 77 matches none of them; the entry must not
    // disturb the update of trap 1.
    second.mapState.trapStates.emplace(77, trapState(EIntervalTrapState::Active));
    playback.buffer.AddGameState(first);
    playback.buffer.AddGameState(second);
    playback.processor.Update(0.01f);
    EXPECT_NEAR(playback.At(0).x, 1.0f, 1e-4f) << "units glide from the first";
    EXPECT_EQ(*world.TrapByNumber(1).GetState(), *trapState(EIntervalTrapState::Active))
        << "a number without a trap is skipped";
}

} // namespace
} // namespace Zaro

namespace Zaro {
namespace {

TEST(SnapshotPlayback, DialoguesFollowTheSnapshots) {
    MapComponents map;
    map.dialogs.emplace(5, DialogEntry{});
    DialogTracker dialogs(map.dialogs);
    Playback playback(10);
    playback.interpolator.SetDialogTracker(&dialogs);
    GameState first = Snapshot(1, {});
    first.mapState.dialoguePlaying = 1;
    first.mapState.dialogueNumber = 5;
    GameState second = Snapshot(2, {});
    playback.buffer.AddGameState(first);
    playback.buffer.AddGameState(second);
    // Setting the pair directly, without the processor, lets the test see the first snapshot's
    // dialogue before any time has passed.
    playback.interpolator.SetInterpolationStates(playback.buffer.GetOldestGameState(),
                                                 playback.buffer.GetSecondOldestGameState());
    EXPECT_TRUE(dialogs.IsDialogPlaying());
    EXPECT_EQ(dialogs.GetLastPlayedDialogNumber(), 5u);
    // Only 0.01 s of the 0.03 s pair has gone by, yet the dialogue stops: from the first update
    // on, the second snapshot decides. The last played number survives the stop.
    playback.interpolator.Update(0.01f);
    EXPECT_FALSE(dialogs.IsDialogPlaying());
    EXPECT_EQ(dialogs.GetLastPlayedDialogNumber(), 5u);
}

// Pick-ups as the client sees them change: whose change counts for the local player (3).
TEST(SnapshotPlayback, PickUpsRecordWhatCountsForTheLocalPlayer) {
    GridMap grid;
    SteerableUnitManager units;
    CollectableData collectables;
    const uint32_t own = 3;
    NumberedElementInterpolator interpolator(own, collectables);
    auto record = [](uint32_t kind, uint32_t number) {
        auto element = std::make_unique<CircleNumberedElement>();
        element->mapElementID = kind;
        element->elementNumber = number;
        return element;
    };
    auto state = [](uint8_t collected, uint32_t collector) {
        CollectableState result;
        result.collectedState = collected;
        result.collector = collector;
        return result;
    };
    // The elements receive raw pointers to these records, so the records are declared first and
    // outlive them.
    const auto coinRecord = record(20006, 40);
    const auto hatRecord = record(20021, 41);
    const auto otherHatRecord = record(20022, 42);
    Coin_Col coin(coinRecord.get(), grid, units, nullptr);
    Hat_Col hat(hatRecord.get(), grid, units, nullptr);
    Hat_Col otherHat(otherHatRecord.get(), grid, units, nullptr);

    CollectableState mine = state(CollectableState::Collected, own);
    CollectableState theirs = state(CollectableState::Collected, 7);
    CollectableState back = state(CollectableState::NotCollected, CollectableState::NoCollector);
    hat.InterpolateState(&interpolator, &mine, 0.0f);
    otherHat.InterpolateState(&interpolator, &theirs, 0.0f);
    // Hats are recorded by their kind, 20021, whereas coins below are recorded by element number,
    // 40.
    EXPECT_EQ(collectables.hats, (std::set<uint32_t>{20021}));
    EXPECT_TRUE(otherHat.IsCollected()) << "another's pick-up changes its look only";

    coin.InterpolateState(&interpolator, &theirs, 0.0f);
    EXPECT_TRUE(collectables.coins.empty());
    // The previous call left the coin collected, which makes this a real change. It counts
    // although the state names no collector, so for coins the return to uncollected matters and
    // not who took them.
    coin.InterpolateState(&interpolator, &back, 0.0f);
    EXPECT_EQ(collectables.coins, (std::set<uint32_t>{40})) << "a coin back to uncollected counts";
    collectables.coins.clear();
    coin.InterpolateState(&interpolator, &back, 0.0f);
    EXPECT_TRUE(collectables.coins.empty()) << "an unchanged state is nothing";
    EXPECT_FALSE(interpolator.ShouldCollectableUpdate(coin, &back));
}

// A time of 0 places the unit on the record at once. With 0.1 s it moves from x = 10 at velocity
// 100 to x = 20, although the later record says 50.
TEST(SnapshotPlayback, AScriptedUnitGlidesAndTakesItsRecordAtThePairsEnds) {
    FreeNumberedMapElement record;
    SecondarySteerableUnit unit;
    SteerableIME element(&record, &unit);
    CollectableData collectables;
    const uint32_t own = 0;
    NumberedElementInterpolator interpolator(own, collectables);
    SecondarySteerableUnitState state;
    state.position = {10.0f, 20.0f};
    state.velocity = {100.0f, 0.0f};
    state.steering = {100.0f, 0.0f};
    element.InterpolateState(&interpolator, &state, 0.0f);
    EXPECT_EQ(unit.GetPosition(), (GeometryLib::FPoint{10.0f, 20.0f}));
    SecondarySteerableUnitState later = state;
    later.position = {50.0f, 20.0f};
    element.InterpolateState(&interpolator, &later, 0.1f);
    EXPECT_NEAR(unit.GetPosition().x, 20.0f, 1e-4f)
        << "between the ends it moves at its own velocity, not to the record";
}

TEST(SnapshotPlayback, ACakeTheLocalPlayerTookUnlocksItsAchievement) {
    testing::ScriptedAchievements platform(testing::ScriptedAchievements::Listed({"GOT_CAKE"}));
    g_achievementManager = std::make_unique<AchievementManager>(platform);
    platform.CompleteFetch();
    // The manager needs this update after the fetch completes before the pick-ups are tried.
    // Clearing the calls afterwards leaves only what the cakes cause in the log.
    g_achievementManager->Update(0.0f);
    platform.ClearCalls();

    GridMap grid;
    SteerableUnitManager units;
    CollectableData collectables;
    const uint32_t own = 3;
    NumberedElementInterpolator interpolator(own, collectables);
    CircleNumberedElement record;
    record.mapElementID = 20008;
    // Two cakes share one record but each starts uncollected, so both calls below are first
    // pick-ups and differ only in the collector.
    Cake_Col others(&record, grid, units, nullptr);
    Cake_Col mine(&record, grid, units, nullptr);
    CollectableState theirs;
    theirs.collectedState = CollectableState::Collected;
    theirs.collector = 7;
    CollectableState taken = theirs;
    taken.collector = own;
    others.InterpolateState(&interpolator, &theirs, 0.0f);
    EXPECT_TRUE(others.IsCollected());
    EXPECT_TRUE(platform.CallsOf("ToStore").empty()) << "another's cake changes its look only";
    mine.InterpolateState(&interpolator, &taken, 0.0f);
    EXPECT_EQ(platform.CallsOf("ToStore"), (std::vector<std::string>{"GOT_CAKE"}));
    // The manager is global while the platform it was built on is local to this test, so it has to
    // go before the platform does and must not leak into other tests.
    g_achievementManager.reset();
}

} // namespace
} // namespace Zaro
