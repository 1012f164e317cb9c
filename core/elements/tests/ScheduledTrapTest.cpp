/*
 * Plays scheduled traps through time and checks the state they show. Entry and Timeline build a
 * record, and ExpectTimeline enables the trap, advances it in updates of 0.1 s and compares its
 * state with a list of spans. Other tests ask which cells interact and switch a multi trap between
 * several schedules. A trap is enabled and then updated before its entries show; disabling it or
 * choosing another schedule takes it back to Off.
 */
#include "core/elements/traps/scheduled/ScheduledTrap.h"

#include "core/elements/NullEffect.h"
#include "core/elements/traps/scheduled/MultiScheduledTrap.h"
#include "testsupport/elements/TimeSpans.h"

#include <cmath>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace Zaro {
namespace {

using GeometryLib::Point;
using State = EIntervalTrapState;
using Kind = EScheduledTrapState;

const Point kCell{4, 6};

ScheduledTrapEntry Entry(float time, Kind kind, float duration) {
    ScheduledTrapEntry entry;
    entry.time = time;
    entry.state = static_cast<uint8_t>(kind);
    entry.duration = duration;
    return entry;
}

std::unique_ptr<ScheduledTrapElement> Timeline(TrapSchedule entries, float transition,
                                               bool loop = false, float startOffset = 0) {
    auto record = std::make_unique<ScheduledTrapElement>();
    record->mapElementID = 10016;
    record->trapNumber = 1;
    record->gridPosition = kCell;
    // The second cell is covered but is not the position, which lets a test tell the two apart.
    record->coveredGrids = {kCell, {5, 6}};
    record->entries = std::move(entries);
    record->transitionDuration = transition;
    record->loop = loop ? 1 : 0;
    record->startOffset = startOffset;
    return record;
}

using Span = Testing::Span<State>;

// Spans are in seconds since Enable. Where two of them do not touch, as with 1.25 to 2 and 2.1 to
// 5, no state is listed for the gap.
void ExpectTimeline(ScheduledTrapBase& trap, const std::vector<Span>& spans) {
    trap.Enable();
    Testing::ExpectSpans<State>(
        0.1f, [&](float seconds) { trap.Update(seconds); },
        [&] { return trap.GetTrapState()->state; }, spans);
}

// The first entry is announced 0.75 s ahead: an up entry at 1 is announced at 0.25 and, with a
// transition of 0.3, rises from 0.7. Between two entries the announcement lasts one transition
// instead: for the up entry at 5 it starts at 4.4 and the rise at 4.7.
TEST(ScheduledTrapTest, TimelinesWalkThroughTheIntervalStates) {
    struct Row {
        const char* name;
        std::unique_ptr<ScheduledTrapElement> record;
        std::vector<Span> spans;
    };
    // A down entry works towards its end: down at 2 for 3 s with a transition of 0.5 rises from
    // 4.5 and is up from 5. A looping timeline repeats from the end of its last entry, so up at 1
    // for 1 s comes back at 3 and 5. The start offset shifts the first pass only: up at 1 + 0.5 =
    // 1.5, then again 1.5 s later at 3. It also holds the first announcement back to 1, which 0.75
    // s ahead would have been 0.75.
    Row rows[] = {
        {"two up entries: up, down, announced, rising, up, then down for good",
         Timeline({Entry(0, Kind::Up, 2), Entry(5, Kind::Up, 1)}, 0.3f),
         {{0, 2, State::Active},
          {2, 4.4f, State::Exit},
          {4.4f, 4.7f, State::Announce},
          {4.7f, 5, State::Start},
          {5, 6, State::Active},
          {6, 20, State::Exit}}},
        {"one up entry: the reset state, announced 0.75 s before, rising from 0.7",
         Timeline({Entry(1, Kind::Up, 1)}, 0.3f),
         {{0, 0.25f, State::Off},
          {0.25f, 0.7f, State::Announce},
          {0.7f, 1, State::Start},
          {1, 2, State::Active},
          {2, 10, State::Exit}}},
        {"up then down: rising L before the down entry's end",
         Timeline({Entry(0, Kind::Up, 1), Entry(2, Kind::Down, 3)}, 0.5f),
         {{0, 1, State::Active},
          {1, 4.5f, State::Exit},
          {4.5f, 5, State::Start},
          {5, 10, State::Active}}},
        {"a down entry alone is opened before its time with a hold of 1.5",
         Timeline({Entry(2, Kind::Down, 3)}, 0.5f),
         {{0, 1.25f, State::Off},
          {1.25f, 2, State::Announce},
          {2.1f, 5, State::Start},
          {5, 10, State::Active}}},
        {"of two entries with the same time only the first is used",
         Timeline({Entry(1, Kind::Up, 1), Entry(1, Kind::Down, 3)}, 0.3f),
         {{0, 0.25f, State::Off},
          {0.25f, 0.7f, State::Announce},
          {0.7f, 1, State::Start},
          {1, 2, State::Active},
          {2, 10, State::Exit}}},
        {"a looping entry repeats every 2 s",
         Timeline({Entry(1, Kind::Up, 1)}, 0.3f, true),
         {{0, 0.25f, State::Off},
          {0.25f, 0.7f, State::Announce},
          {0.7f, 1, State::Start},
          {1, 2, State::Active},
          {2, 2.25f, State::Exit},
          {2.25f, 2.7f, State::Announce},
          {2.7f, 3, State::Start},
          {3, 4, State::Active},
          {4, 4.25f, State::Exit},
          {4.25f, 4.7f, State::Announce},
          {4.7f, 5, State::Start},
          {5, 6, State::Active}}},
        {"a last down-and-stay entry rises in time for an early first up entry",
         Timeline({Entry(0.2f, Kind::Up, 1), Entry(2, Kind::DownAndStay, 2)}, 0.5f, true),
         {{0, 0.2f, State::Off},
          {0.2f, 1.2f, State::Active},
          {1.2f, 3.5f, State::Exit},
          {3.5f, 4, State::Start},
          {4, 5.2f, State::Active},
          {5.2f, 7.5f, State::Exit},
          {7.5f, 8, State::Start},
          {8, 9, State::Active}}},
        {"the start offset is waited once, not again when the timeline loops",
         Timeline({Entry(0.5f, Kind::Up, 1)}, 0.3f, true, 1),
         {{0, 1, State::Off},
          {1, 1.2f, State::Announce},
          {1.2f, 1.5f, State::Start},
          {1.5f, 2.5f, State::Active},
          {2.6f, 2.7f, State::Announce},
          {2.7f, 3, State::Start},
          {3, 4, State::Active}}},
        {"a flip between entries flips the announced, rising trap up",
         Timeline({Entry(0, Kind::Up, 1), Entry(3, Kind::Flip, 1)}, 0.3f),
         {{0, 1, State::Active},
          {1, 2.4f, State::Exit},
          {2.4f, 2.7f, State::Announce},
          {2.7f, 3.1f, State::Start},
          {3.1f, 4, State::Active},
          {4, 8, State::Exit}}},
        // Read literally, the announced trap is never flipped and shows 5 for ever.
        {"a flip as the first entry acts on the announced trap as on a down one",
         Timeline({Entry(1, Kind::Flip, 1)}, 0.3f),
         {{0, 0.25f, State::Off},
          {0.25f, 1, State::Announce},
          {1.1f, 2, State::Active},
          {2, 10, State::Exit}}},
    };
    for (Row& row : rows) {
        SCOPED_TRACE(row.name);
        ScheduledTrap trap(row.record.get(), std::make_unique<NullEffect>());
        ExpectTimeline(trap, row.spans);
    }
}

TEST(ScheduledTrapTest, OnlyThePositionCellOfAnUpTrapInteracts) {
    auto record = Timeline({Entry(0, Kind::Up, 1), Entry(2, Kind::Down, 1)}, 0.3f);
    ScheduledTrap trap(record.get(), std::make_unique<NullEffect>());
    EXPECT_FALSE(trap.ShouldInteract(kCell, nullptr)) << "disabled and not initially on";
    // The record is changed after the trap was built and the next answer follows it, so the trap
    // reads this field from the record and not from a copy of its own.
    record->initiallyOn = 1;
    EXPECT_TRUE(trap.ShouldInteract(kCell, nullptr)) << "disabled and initially on";
    EXPECT_TRUE(trap.ShouldInteract({5, 6}, nullptr)) << "a disabled trap answers for every cell";
    record->initiallyOn = 0;
    trap.Enable();
    trap.Update(0.1f);
    EXPECT_EQ(trap.GetTrapState()->state, State::Active);
    EXPECT_TRUE(trap.ShouldInteract(kCell, nullptr));
    EXPECT_FALSE(trap.ShouldInteract({5, 6}, nullptr)) << "covered, but not the position";
    // With the update above this makes 1.1 s, past the end of the up entry at 1 and well before
    // the rise at 2.7 that leads to the down entry's end at 3.
    for (int i = 0; i < 10; ++i) {
        trap.Update(0.1f);
    }
    EXPECT_EQ(trap.GetTrapState()->state, State::Exit);
    EXPECT_FALSE(trap.ShouldInteract(kCell, nullptr));

    trap.Disable();
    EXPECT_EQ(trap.GetTrapState()->state, State::Off) << "disabling starts the timeline over";
    // The up entry at 0 is active again after 0.1 s; had the time gone on from 1.1 s, the trap
    // would still be down.
    trap.Enable();
    trap.Update(0.1f);
    EXPECT_EQ(trap.GetTrapState()->state, State::Active);
}

TEST(ScheduledTrapTest, TheMultiTrapRunsTheChosenScheduleOnly) {
    MultiScheduledTrapElement record;
    record.mapElementID = 10061;
    record.gridPosition = kCell;
    record.transitionDuration = 0.3f;
    // The first schedule is up from 0 and the second down, so after 0.1 s the state tells which
    // one runs. The third is empty but can still be chosen.
    record.schedules = {{Entry(0, Kind::Up, 1)}, {Entry(0, Kind::Down, 5)}, {}};
    MultiScheduledTrap trap(&record, std::make_unique<NullEffect>());
    trap.Enable();
    trap.Update(0.1f);
    EXPECT_EQ(trap.GetTrapState()->state, State::Off) << "no schedule chosen yet";

    struct Row {
        int32_t index;
        int32_t expected;
    };
    // The rows share one trap, so their order matters. An index outside 0 to 2 is ignored, not
    // clamped: 3 and -1 leave the 1 set before, where clamping would give 2 and 0, and 7 leaves
    // the 2.
    const Row rows[] = {{1, 1}, {3, 1}, {-1, 1}, {0, 0}, {2, 2}, {7, 2}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.index);
        trap.SetScheduleIndex(row.index);
        EXPECT_EQ(trap.GetScheduleIndex(), row.expected);
    }

    trap.SetScheduleIndex(1);
    trap.Update(0.1f);
    EXPECT_EQ(trap.GetTrapState()->state, State::Exit) << "schedule 1 is down";
    trap.SetScheduleIndex(0);
    EXPECT_EQ(trap.GetTrapState()->state, State::Off) << "a change resets the state";
    trap.Update(0.1f);
    EXPECT_EQ(trap.GetTrapState()->state, State::Active);

    trap.SetScheduleIndex(2);
    trap.NextSchedule();
    EXPECT_EQ(trap.GetScheduleIndex(), 2) << "no loop: the last stays";
    trap.SetScheduleIndex(0);
    trap.PrevSchedule();
    EXPECT_EQ(trap.GetScheduleIndex(), 0);
    // With loop set the index wraps at both ends: back from 0 to 2, then on from 2 to 0. Without
    // it the calls above left 2 and 0 as they were.
    record.loop = 1;
    MultiScheduledTrap looping(&record, std::make_unique<NullEffect>());
    looping.PrevSchedule();
    EXPECT_EQ(looping.GetScheduleIndex(), 2);
    looping.NextSchedule();
    EXPECT_EQ(looping.GetScheduleIndex(), 0);
}

TEST(ScheduledTrapTest, AMultiTrapWithoutSchedulesIgnoresEveryChange) {
    MultiScheduledTrapElement record;
    // Looping is on, so the index would wrap, but zero schedules leave nothing to wrap to. Each
    // change has to leave the index at 0 without dividing by the count or picking from the empty
    // list.
    record.loop = 1;
    MultiScheduledTrap trap(&record, std::make_unique<NullEffect>());
    trap.InitializeTrapSchedule();
    trap.NextSchedule();
    trap.PrevSchedule();
    trap.RandomSchedule();
    trap.SetScheduleIndex(0);
    trap.Enable();
    trap.Update(0.1f);
    EXPECT_EQ(trap.GetScheduleIndex(), 0);
    EXPECT_EQ(trap.GetTrapState()->state, State::Off);
}

TEST(ScheduledTrapTest, AnEntryWithoutAFiniteTimeIsLeftOffTheTimeline) {
    // NaN compares as neither less nor greater than any number, so such an entry has no place in
    // an order by time. Although it is listed first, the up entry at 0 must still run as if alone:
    // up until 1, then down.
    auto record = Timeline({Entry(std::nanf(""), Kind::Down, 1), Entry(0, Kind::Up, 1)}, 0.3f);
    ScheduledTrap trap(record.get(), std::make_unique<NullEffect>());
    ExpectTimeline(trap, {{0, 1, State::Active}, {1, 3, State::Exit}});
}

} // namespace
} // namespace Zaro
