/*
 * Drives a bomb, a trap door and a rat trap through their cycles in small fixed time steps and
 * checks which state they show over which span of time. The timings come from records built in the
 * tests, and the span limits are running sums of those durations. A bomb looks up doors in a map
 * keyed by cell and reports a hit through a callback, so the door scenes keep both traps on one
 * clock. For the rat trap ShouldInteract is a query that also sets the trap off, which makes the
 * order of the calls part of those tests.
 */
#include "core/elements/NullEffect.h"
#include "core/elements/traps/bombs/Bomb.h"
#include "core/elements/traps/bombs/BombableIntervalTrap.h"
#include "core/elements/traps/bombs/RatTrap.h"
#include "core/level/traps/IntervalTrapElement.h"
#include "testsupport/elements/TimeSpans.h"
#include "testsupport/elements/TrapRecords.h"

#include <gtest/gtest.h>
#include <memory>

namespace Zaro {
namespace {

using GeometryLib::Point;
using Testing::Cycle;
using Testing::MakeTrapRecord;
using State = EIntervalTrapState;
using Span = Testing::Span<State>;

// One second is no whole number of steps: 33 steps make 0.99 s and 34 make 1.02 s, so a phase
// change at 1.0 s falls between two steps.
constexpr float kStep = 0.03f;
const Point kCell{3, 3};

// A bomb over a trap door on the same cell; both updated each step, the door first.
struct BombOverDoor {
    // The bomb is given the address of the map, the map the address of the door, and the callback
    // captures this, so a scene must stay where it was constructed.
    explicit BombOverDoor(Cycle doorCycle)
        : bombRecord(MakeTrapRecord(10023, 1, kCell, {1.0f, 0.2f, 0.3f})),
          doorRecord(MakeTrapRecord(10029, 2, kCell, doorCycle)),
          bomb(bombRecord.get(), std::make_unique<NullEffect>()),
          door(doorRecord.get(), std::make_unique<NullEffect>()) {
        doors[kCell] = &door;
        bomb.SetBombableIntervalTraps(&doors);
        bomb.SetBlewUpTrapCallback([this] { ++blewUp; });
        bomb.Enable();
        door.Enable();
    }

    // With the door first, the bomb meets the door state of the same step, not that of the step
    // before.
    void Step(float seconds) {
        door.Update(seconds);
        bomb.Update(seconds);
    }

    // The traps below take raw pointers to these records. Members are built in order of
    // declaration and destroyed in reverse, so the records exist before the traps and outlast
    // them.
    std::unique_ptr<IntervalTrapElement> bombRecord;
    std::unique_ptr<IntervalTrapElement> doorRecord;
    Bomb bomb;
    BombableIntervalTrap door;
    BombableTraps doors;
    int blewUp = 0;
};

TEST(BombTest, ABombFallsExplodesSmokesAndIsDoneForGood) {
    auto record = MakeTrapRecord(10023, 1, kCell, {1.0f, 0.2f, 0.3f});
    Bomb bomb(record.get(), std::make_unique<NullEffect>());
    bomb.Enable();
    // The limits add up the record's durations: 1.0, then 1.0 + 0.2 = 1.2, then 1.2 + 0.3 = 1.5.
    // Off is expected up to 5.0 s, long enough for a second fall to show if the cycle repeated.
    Testing::ExpectSpans<State>(
        kStep, [&](float s) { bomb.Update(s); }, [&] { return bomb.GetTrapState(); },
        {{0, 1.0f, State::Start},
         {1.0f, 1.2f, State::Active},
         {1.2f, 1.5f, State::Exit},
         {1.5f, 5.0f, State::Off}});
    EXPECT_TRUE(bomb.IsDone());
    EXPECT_FALSE(bomb.ShouldInteract(kCell, nullptr));
}

TEST(BombTest, ABombInterruptedBeforeItIsDoneFallsAgain) {
    auto record = MakeTrapRecord(10023, 1, kCell, {1.0f, 0.2f, 0.3f});
    Bomb bomb(record.get(), std::make_unique<NullEffect>());
    bomb.Enable();
    // 36 steps are 1.08 s, inside the active span from 1.0 s to 1.2 s.
    for (int i = 0; i < 36; ++i) {
        bomb.Update(kStep);
    }
    EXPECT_EQ(bomb.GetTrapState(), State::Active);
    EXPECT_TRUE(bomb.ShouldInteract(kCell, nullptr));
    bomb.Disable();
    EXPECT_EQ(bomb.GetTrapState(), State::Off);
    EXPECT_FALSE(bomb.ShouldInteract(kCell, nullptr));
    bomb.Enable();
    // A clock that had kept its 1.08 s would now stand at 1.11 s and still show Active.
    bomb.Update(kStep);
    EXPECT_EQ(bomb.GetTrapState(), State::Start) << "its clock started over";
}

TEST(BombTest, ABombFallsIntoADoorOpenAtTheEndOfItsFall) {
    // The door is open from 0.1 s to 1.1 s, so during the last 0.06 s of the fall.
    BombOverDoor scene({0.0f, 1.0f, 0.2f});
    // No span covers 0.94 s to 0.97 s, where step 32 (0.96 s) lies and the change takes place.
    // Announce then holds to the end, so a bomb that fell into a door never reaches its own Active
    // phase.
    Testing::ExpectSpans<State>(
        kStep, [&](float s) { scene.Step(s); }, [&] { return scene.bomb.GetTrapState(); },
        {{0, 0.94f, State::Start}, {0.97f, 4.0f, State::Announce}});
    EXPECT_EQ(scene.blewUp, 1);
    EXPECT_TRUE(scene.bomb.HasFallen());
    // From here on the door answers for the cell in place of the bomb.
    EXPECT_FALSE(scene.bomb.ShouldInteract(kCell, nullptr));
    EXPECT_TRUE(scene.door.IsBlownUp());
    EXPECT_EQ(scene.door.GetTrapState(), State::Broken);
    EXPECT_TRUE(scene.door.ShouldInteract(kCell, nullptr));
}

TEST(BombTest, ABlownUpDoorShowsTheBlastThenStaysBrokenUntilReset) {
    BombOverDoor scene({0.0f, 1.0f, 0.2f});
    scene.door.Blowup();
    // Only the door is updated, so the bomb plays no part. The blast lasts 0.5 s, which matches
    // none of the door record's durations (0, 1.0 and 0.2).
    Testing::ExpectSpans<State>(
        kStep, [&](float s) { scene.door.Update(s); }, [&] { return scene.door.GetTrapState(); },
        {{0, 0.5f, State::Active}, {0.5f, 3.0f, State::Broken}});
    EXPECT_TRUE(scene.door.ShouldInteract(kCell, nullptr));
    scene.door.Disable();
    EXPECT_TRUE(scene.door.IsEnabled()) << "a broken door cannot be disabled";
    EXPECT_EQ(scene.door.GetTrapState(), State::Broken);
    // Reset has to come before Disable here: it clears the blown-up mark, and only then does
    // Disable take effect.
    scene.door.Reset();
    EXPECT_FALSE(scene.door.IsBlownUp());
    EXPECT_EQ(scene.door.GetTrapState(), State::Off);
    scene.door.Disable();
    EXPECT_FALSE(scene.door.IsEnabled());
    EXPECT_FALSE(scene.door.ShouldInteract(kCell, nullptr));
}

TEST(BombTest, ADoorOpenOnlyUntilShortlyBeforeTheLandingLetsTheBombExplode) {
    // Open from 0.1 s to 0.9 s, closing until 1.0 s.
    BombOverDoor scene({0.0f, 0.8f, 0.2f});
    // At 0.94 s, when the bomb of the test with the longer opening could fall in, this door is
    // already closing. The bomb therefore runs its full cycle.
    Testing::ExpectSpans<State>(
        kStep, [&](float s) { scene.Step(s); }, [&] { return scene.bomb.GetTrapState(); },
        {{0, 1.0f, State::Start},
         {1.0f, 1.2f, State::Active},
         {1.2f, 1.5f, State::Exit},
         {1.5f, 2.0f, State::Off}});
    EXPECT_EQ(scene.blewUp, 0);
    EXPECT_FALSE(scene.door.IsBlownUp());
}

TEST(RatTrapTest, ThePanelsRunFourPhasesAndRestBeforeTheyCanBeSetOffAgain) {
    struct Row {
        const char* name;
        Point panel;
        // Raw ERatTrapState values in the order they are passed through: the panel that was
        // stepped on selects the even or the odd series.
        uint8_t phases[4];
    };
    const Row rows[] = {
        {"left panel", kCell, {2, 4, 6, 8}},
        {"right panel", {4, 3}, {1, 3, 5, 7}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        auto record = MakeTrapRecord<RatTrapElement>(10009, 1, kCell, {0.0f, 1.0f, 0.5f});
        record->preActiveDuration = 0.2f;
        record->afterActiveDuration = 0.2f;
        record->recoverDuration = 0.3f;
        RatTrap trap(record.get(), std::make_unique<NullEffect>());
        trap.Enable();
        // This call starts the cycle, so it must come before the spans are measured.
        EXPECT_FALSE(trap.ShouldInteract(row.panel, nullptr)) << "setting it off is no hit";
        EXPECT_TRUE(trap.IsTriggered());
        using Rat = ERatTrapState;
        const auto phase = [&](int i) { return static_cast<Rat>(row.phases[i]); };
        // The start offset is 0, so the limits are 0.2, + 1.0 = 1.2, + 0.2 = 1.4, + 0.3 = 1.7, and
        // the record's last 0.5 s of rest ends at 2.2. The state is Idle both during and after the
        // rest; IsTriggered tells whether the trap has been released.
        Testing::ExpectSpans<Rat>(
            kStep, [&](float s) { trap.Update(s); }, [&] { return trap.GetRatTrapState()->state; },
            {{0, 0.2f, phase(0)},
             {0.2f, 1.2f, phase(1)},
             {1.2f, 1.4f, phase(2)},
             {1.4f, 1.7f, phase(3)},
             {1.7f, 2.2f, Rat::Idle},
             {2.2f, 2.5f, Rat::Idle}});
        EXPECT_FALSE(trap.IsTriggered());
        EXPECT_FALSE(trap.ShouldInteract({9, 9}, nullptr)) << "not a panel";
        EXPECT_FALSE(trap.ShouldInteract(row.panel, nullptr));
        EXPECT_TRUE(trap.IsTriggered()) << "set off again";
    }
}

TEST(RatTrapTest, AUnitIsAnsweredOnceTheTrapHasLeftIdleAndADisabledTrapFreezes) {
    auto record = MakeTrapRecord<RatTrapElement>(10009, 1, kCell, {0.1f, 1.0f, 0.5f});
    record->preActiveDuration = 0.2f;
    record->afterActiveDuration = 0.2f;
    record->recoverDuration = 0.3f;
    RatTrap trap(record.get(), std::make_unique<NullEffect>());
    // A disabled trap gives the same answer as an idle one, but is not set off by the call.
    EXPECT_FALSE(trap.ShouldInteract(kCell, nullptr)) << "disabled";
    EXPECT_FALSE(trap.IsTriggered());
    trap.Enable();
    EXPECT_FALSE(trap.ShouldInteract(kCell, nullptr));
    trap.Update(kStep);
    EXPECT_FALSE(trap.ShouldInteract(kCell, nullptr)) << "still idle during the start offset";
    // Six steps in all are 0.18 s, past the 0.1 s offset but before 0.1 + 0.2 = 0.3 s, so the
    // first phase is showing.
    for (int i = 0; i < 5; ++i) {
        trap.Update(kStep);
    }
    EXPECT_EQ(trap.GetRatTrapState()->state, static_cast<ERatTrapState>(2));
    EXPECT_TRUE(trap.ShouldInteract(kCell, nullptr));
    EXPECT_TRUE(trap.ShouldInteract({4, 3}, nullptr)) << "either panel";
    trap.Disable();
    // 100 steps are 3 s, more than the whole cycle of 2.3 s, so a clock that still ran would have
    // left this state.
    for (int i = 0; i < 100; ++i) {
        trap.Update(kStep);
    }
    EXPECT_EQ(trap.GetRatTrapState()->state, static_cast<ERatTrapState>(2)) << "frozen";
    trap.Enable();
    // The clock goes on from 0.18 s, unlike the bomb's, which starts over: five more steps reach
    // 0.33 s, just past the change at 0.3 s.
    for (int i = 0; i < 5; ++i) {
        trap.Update(kStep);
    }
    EXPECT_EQ(trap.GetRatTrapState()->state, static_cast<ERatTrapState>(4));
}

} // namespace
} // namespace Zaro
