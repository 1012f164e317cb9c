// The rat trap's boards: which state flips which board, how long a flip lasts, and when its
// three sounds come.
#include "core/level/traps/IntervalTrapElement.h"
#include "engine/actions/Action.h"
#include "engine/assets/SpriteFrame.h"
#include "engine/nodes/Sprite.h"
#include "game/elements/tests/TrapTestFixture.h"
#include "game/elements/traps/RatTrapKivo2D.h"
#include "testsupport/elements/TrapRecords.h"

#include <gmock/gmock.h>
#include <string>

namespace TrapTesting {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Just over one 0.005 s frame, so a time may be off by a single frame and by float rounding.
constexpr float kTick = 0.0051f;

// Seconds, in the order the phases run; the tests' brace lists rely on this field order.
struct Phases {
    float preActive;
    float active;
    float afterActive;
    float recover;
};

class TrapRat : public TrapTest {
protected:
    // Trap 1 on two neighbouring cells of row 3. The durations go into the record before it is
    // moved into LoadOne, because the flip's length is already fixed once the trap is loaded. A
    // node of another type would come back as null.
    RatTrapKivo2D* LoadRat(Phases phases) {
        auto record = Zaro::Testing::MakeTrapRecord<Zaro::RatTrapElement>(
            10009, 1, {2, 3}, {0.0f, phases.active, 0.2f});
        record->coveredGrids.insert({3, 3});
        record->preActiveDuration = phases.preActive;
        record->afterActiveDuration = phases.afterActive;
        record->recoverDuration = phases.recover;
        return dynamic_cast<RatTrapKivo2D*>(LoadOne(std::move(record)));
    }
    // Writes the raw number straight into the trap's state without stepping the world; the boards
    // react in the frames run afterwards. The reference cast throws if trap 1 is not a rat trap.
    void SetRatState(uint8_t state) {
        dynamic_cast<Zaro::RatTrapState&>(*TrapNumber(1).GetState()).state =
            static_cast<Zaro::ERatTrapState>(state);
    }
    Scena::Sprite* Board(RatTrapKivo2D* rat, bool left) {
        RatTrapFlipVisualMediator* flip =
            left ? rat->GetElement2D().GetLeftFlip() : rat->GetElement2D().GetRightFlip();
        return dynamic_cast<Scena::Sprite*>(flip->GetNode());
    }
};

TEST_F(TrapRat, TheNodeIsAnEmptyBoxForTwoBoards) {
    RatTrapKivo2D* rat = LoadRat({0.3f, 0.5f, 0.6f, 0.3f});
    EXPECT_EQ(rat->getContentSize(), Scena::Size(320.0f, 350.0f));
    EXPECT_EQ(rat->getSpriteFrame(), nullptr);
    // 320 units at 0.4 make 128, the width of two 64-unit cells.
    EXPECT_FLOAT_EQ(rat->getScale(), 0.4f);
    EXPECT_EQ(Board(rat, true)->getParent(), rat);
    EXPECT_EQ(Board(rat, false)->getParent(), rat);
    EXPECT_EQ(Board(rat, true)->getSpriteFrame()->getName(), "Slap_Trap_Left_0.png");
    EXPECT_EQ(Board(rat, false)->getSpriteFrame()->getName(), "Slap_Trap_Right_0.png");
}

// A flip lasts T1 + 0.2 + T3 + T2 (T1 the first two active phases, T3 the hold, T2 the
// fall); the squeak comes at 0.15 s, the hit at T1, the landing only after a hold of 0.5 s
// or more.
TEST_F(TrapRat, AFlipFollowsTheTrapsPhases) {
    // The first row flips at 0.3 + 0.5 = 0.8 s and lasts 0.8 + 0.2 + 0.6 + 0.3 = 1.9 s. The second
    // flips at 0.1 s, before the squeak at 0.15 s, so its sounds swap places; its hold of 0.4 s is
    // too short for a landing sound.
    const struct {
        Phases phases;
        std::vector<std::string> sounds;
    } rows[] = {
        {{0.3f, 0.5f, 0.6f, 0.3f},
         {"sound/rattrap/squeak.mp3", "sound/rattrap/board_hit.mp3",
          "sound/rattrap/board_down.mp3"}},
        {{0.05f, 0.05f, 0.4f, 0.3f}, {"sound/rattrap/board_hit.mp3", "sound/rattrap/squeak.mp3"}},
    };
    for (const auto& row : rows) {
        const Phases& p = row.phases;
        const float flipTime = p.preActive + p.active;
        const float total = flipTime + 0.2f + p.afterActive + p.recover;
        SCOPED_TRACE("total " + std::to_string(total));
        RatTrapKivo2D* rat = LoadRat(p);
        RatTrapFlipVisualMediator& left = *rat->GetElement2D().GetLeftFlip();
        EXPECT_FLOAT_EQ(left.GetFlip()->getDuration(), total);
        SetRatState(1);
        // The board takes its state in the first frame and flips from the next.
        const Timeline flip = Record(Board(rat, true), total + 0.1f);
        EXPECT_EQ(flip.All("sound "), row.sounds);
        // The 0.005 s added to each expected time is the frame in which the board takes its state.
        EXPECT_NEAR(flip.TimeOf("sound sound/rattrap/squeak.mp3"), 0.005f + 0.15f, kTick);
        EXPECT_NEAR(flip.TimeOf("sound sound/rattrap/board_hit.mp3"), 0.005f + flipTime, kTick);
        // Picture 5 comes at five sixths of the rise: 1.0 * 5 / 6, about 0.83 s, in the first row.
        EXPECT_NEAR(flip.TimeOf("frame Slap_Trap_Left_5.png"), 0.005f + (flipTime + 0.2f) * 5 / 6,
                    2 * kTick);
        // Picture 0 returns when a third of the fall is left: 1.9 - 0.1 = 1.8 s in the first row.
        // The board also rests on this picture, hence the flipTime argument.
        EXPECT_NEAR(flip.TimeOf("frame Slap_Trap_Left_0.png", flipTime),
                    0.005f + total - p.recover / 3.0f, 2 * kTick);
        EXPECT_EQ(Board(rat, false)->getNumberOfRunningActions(), 0u);
    }
}

// State 1 starts the left board and state 2 the right; the other states start neither. The list
// ends with 0, so state 2 is entered from there.
TEST_F(TrapRat, OnlyTheFirstPhaseOfASideFlipsItsBoard) {
    RatTrapKivo2D* rat = LoadRat({0.3f, 0.5f, 0.6f, 0.3f});
    for (uint8_t state : {3, 4, 5, 6, 7, 8, 0}) {
        SetRatState(state);
        // One frame to take the state, and one more in which a wrongly started flip would still be
        // running.
        runFrames(2, 0.005f);
        EXPECT_EQ(Board(rat, true)->getNumberOfRunningActions(), 0u) << int(state);
        EXPECT_EQ(Board(rat, false)->getNumberOfRunningActions(), 0u) << int(state);
    }
    EXPECT_THAT(playedFiles(), IsEmpty());
    SetRatState(2);
    runFrames(2, 0.005f);
    EXPECT_EQ(Board(rat, true)->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(Board(rat, false)->getNumberOfRunningActions(), 1u);
}

} // namespace
} // namespace TrapTesting
