// The client's snapshot buffer: order by tick, the erase rules, the failures of reading what is
// not there, and the completion of delta map states.
#include "core/session/client/GameStateBufferManager.h"
#include "foundation/utilities/tests/LogCapture.h"
#include "testsupport/session/KnownNumbers.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <initializer_list>
#include <vector>

namespace Zaro {
namespace {

// Feeds small snapshots into a fresh buffer per test and checks what the buffer then holds,
// erases, refuses or throws. Fill adds ticks in the order written, and Ticks probes the buffer to
// list what is present. That list is ascending by construction, so the order kept inside the
// buffer is checked through the oldest, second oldest and newest getters instead. Most snapshots
// carry only a tick; the duplicate and delta tests add content because a tick cannot show which
// data was kept.
GameState Snapshot(uint32_t tick) {
    GameState state;
    state.tick = tick;
    return state;
}

// Probes each tick from 0 up to but not including `below`, so a buffered tick at or past the limit
// is simply absent from the result. A test with larger ticks must raise the limit.
std::vector<uint32_t> Ticks(GameStateBufferManager& buffer, uint32_t below = 3000) {
    std::vector<uint32_t> ticks;
    for (uint32_t tick = 0; tick < below; ++tick) {
        if (buffer.IsGameStateAvailable(tick)) {
            ticks.push_back(tick);
        }
    }
    return ticks;
}

// The order of the list matters, because each snapshot is judged against those before it.
void Fill(GameStateBufferManager& buffer, std::initializer_list<uint32_t> ticks) {
    for (const uint32_t tick : ticks) {
        buffer.AddGameState(Snapshot(tick));
    }
}

TEST(GameStateBuffer, KeepsSnapshotsInTickOrder) {
    GameStateBufferManager buffer;
    EXPECT_FALSE(buffer.AreNextTwoGameStatesConsecutive());
    Fill(buffer, {5, 3});
    // Ticks 3 and 5 leave a gap, so having two states is not enough. Adding 4 late makes 3 and 4
    // the two oldest.
    EXPECT_FALSE(buffer.AreNextTwoGameStatesConsecutive());
    Fill(buffer, {4});
    EXPECT_EQ(buffer.GetOldestGameState().tick, 3u);
    EXPECT_EQ(buffer.GetSecondOldestGameState().tick, 4u);
    EXPECT_EQ(buffer.GetNewestGameState().tick, 5u);
    EXPECT_EQ(buffer.GetGameState(4).tick, 4u);
    EXPECT_TRUE(buffer.AreNextTwoGameStatesConsecutive());
    EXPECT_TRUE(buffer.HasTwoStatesAvailable());
    EXPECT_EQ(buffer.Size(), 3u);
}

TEST(GameStateBuffer, ADuplicateTickKeepsTheFirstCopy) {
    GameStateBufferManager buffer;
    GameState first = Snapshot(5);
    // Marks the first copy: the second has no client states, so a replacement would show up as
    // size 0.
    first.clientStates.resize(1);
    buffer.AddGameState(first);
    buffer.AddGameState(Snapshot(5));
    EXPECT_EQ(buffer.Size(), 1u);
    EXPECT_EQ(buffer.GetGameState(5).clientStates.size(), 1u);
    EXPECT_FALSE(buffer.HasTwoStatesAvailable());
}

TEST(GameStateBuffer, EraseRules) {
    const struct {
        const char* name;
        // The array behind each list lives as long as `rows`; a row copied out of this scope would
        // point at a dead one.
        std::initializer_list<uint32_t> ticks;
        void (*erase)(GameStateBufferManager&);
        std::vector<uint32_t> left;
    } rows[] = {
        {"extra 2 of 4 does nothing",
         {1, 2, 3, 4},
         [](GameStateBufferManager& b) { b.EraseExtraStates(2); },
         {1, 2, 3, 4}},
        {"extra 2 of 5 keeps the two oldest and the newest",
         {1, 2, 3, 4, 5},
         [](GameStateBufferManager& b) { b.EraseExtraStates(2); },
         {1, 2, 5}},
        {"all old of one keeps it",
         {7},
         [](GameStateBufferManager& b) { b.EraseAllOldStates(); },
         {7}},
        {"all old of none", {}, [](GameStateBufferManager& b) { b.EraseAllOldStates(); }, {}},
        {"all old of three",
         {1, 2, 3},
         [](GameStateBufferManager& b) { b.EraseAllOldStates(); },
         {3}},
        {"oldest", {1, 2, 3}, [](GameStateBufferManager& b) { b.EraseOldestGameState(); }, {2, 3}},
        {"oldest of none", {}, [](GameStateBufferManager& b) { b.EraseOldestGameState(); }, {}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        GameStateBufferManager buffer;
        Fill(buffer, row.ticks);
        row.erase(buffer);
        EXPECT_EQ(Ticks(buffer), row.left);
    }
}

TEST(GameStateBuffer, ReadingWhatIsNotThereLogsAndThrows) {
    // Must exist before the first failing read, or that read's message would be missing from the
    // comparison below.
    Zavediduver::LogCapture log;
    GameStateBufferManager buffer;
    EXPECT_THROW(buffer.GetOldestGameState(), GameStateBufferEmptyException);
    EXPECT_THROW(buffer.GetNewestGameState(), GameStateBufferEmptyException);
    Fill(buffer, {1});
    EXPECT_THROW(buffer.GetSecondOldestGameState(), GameStateNotFoundException);
    EXPECT_THROW(buffer.GetGameState(9), GameStateNotFoundException);
    // A failed lookup leaves no entry behind for tick 9.
    EXPECT_EQ(buffer.Size(), 1u);
    EXPECT_EQ(log.Messages(), (std::vector<std::string>{
                                  "CRITICAL: Critical error game state buffer is empty",
                                  "CRITICAL: Critical error game state buffer is empty",
                                  "CRITICAL: Critical error not enough game states",
                                  "CRITICAL: Critical error game state not found on tick 9",
                              }));
}

TEST(GameStateBuffer, RefusesASnapshotFarAheadOfTheNewest) {
    GameStateBufferManager buffer;
    Fill(buffer, {10});
    // Empties the buffer, yet the reach is still measured from tick 10.
    buffer.EraseOldestGameState();
    // 1011 is 1001 ahead of 10 and is refused, while 1010 is exactly 1000 ahead and is taken. That
    // moves the reach on, so 2000 and then 2010 are taken too.
    Fill(buffer, {1011, 1010, 2000, 2010});
    EXPECT_EQ(Ticks(buffer), (std::vector<uint32_t>{1010, 2000, 2010}));
}

// After a long stall of the client the server really is far ahead: a second snapshot that
// agrees with the refused one confirms it, and both are taken.
TEST(GameStateBuffer, ResynchronisesOnceALaterSnapshotConfirmsTheLead) {
    struct Row {
        const char* name;
        std::initializer_list<uint32_t> ticks;
        std::vector<uint32_t> buffered;
    };
    // In the fourth row 5000 and 7000 are 2000 apart and do not support each other. In the last,
    // 12 is taken and drops the pending 5000, so 5001 stands alone again.
    const Row rows[] = {
        {"a lone snapshot far ahead is refused", {10, 11, 5000, 12}, {10, 11, 12}},
        {"two in a row far ahead are taken",
         {10, 11, 5000, 5001, 5002},
         {10, 11, 5000, 5001, 5002}},
        {"the confirming one may come first", {10, 11, 5001, 5000}, {10, 11, 5000, 5001}},
        {"two far apart from each other confirm nothing", {10, 5000, 7000}, {10}},
        {"a snapshot in reach between them cancels the first", {10, 5000, 12, 5001}, {10, 12}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        GameStateBufferManager buffer;
        Fill(buffer, row.ticks);
        // The rows use ticks up to 7000, beyond the default limit of 3000.
        EXPECT_EQ(Ticks(buffer, 8000), row.buffered);
    }
}

TEST(GameStateBuffer, CompletesDeltasAgainstTheirBase) {
    GameStateBufferManager buffer;
    GameState base = Snapshot(1);
    base.mapState.trapStates.emplace(1, Testing::OnOff(EOnOffState::Off));
    base.mapState.trapStates.emplace(2, Testing::OnOff(EOnOffState::Off));
    buffer.AddGameState(base);
    GameState delta = Snapshot(2);
    // Names the snapshot whose map state fills in what this one leaves out: trap 1 comes from tick
    // 1, trap 2 from the delta.
    delta.mapState.baseTick = 1;
    delta.mapState.trapStates.emplace(2, Testing::OnOff(EOnOffState::On));
    buffer.AddGameState(delta);
    const MapState& complete = buffer.GetGameState(2).mapState;
    ASSERT_EQ(complete.trapStates.size(), 2u);
    // Dereferenced on both sides to compare the records, not their addresses.
    EXPECT_EQ(*complete.trapStates.at(1), *Testing::OnOff(EOnOffState::Off));
    EXPECT_EQ(*complete.trapStates.at(2), *Testing::OnOff(EOnOffState::On));
    EXPECT_TRUE(buffer.GetMerger().HasMapState(2));
}

} // namespace
} // namespace Zaro
