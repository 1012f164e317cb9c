// The trap animation factory: its kind table, the first pictures, and the timelines of its
// sets played on a clock stepped by hand, with their sounds.
#include "core/level/traps/IntervalTrapElement.h"
#include "core/level/traps/ScheduledTrapElement.h"
#include "engine/actions/Action.h"
#include "engine/assets/SpriteFrame.h"
#include "engine/assets/SpriteFrameCache.h"
#include "engine/nodes/Sprite.h"
#include "game/elements/tests/TrapTestFixture.h"
#include "testsupport/elements/ErrorText.h"
#include "testsupport/elements/TrapRecords.h"

#include <gmock/gmock.h>
#include <string>

namespace TrapTesting {
namespace {

using ::testing::AnyOf;
using ::testing::ElementsAre;
using Zaro::Testing::ErrorText;

// One frame of 5 ms either way.
constexpr float kTick = 0.0051f;

// Tests build a set with Build, play its actions one at a time with Play and read times and file
// names from the Timeline. All plays share one stage sprite, so an action left running by one play
// would still be changing the sprite's picture during the next; the loops over rows call
// stopAllActions at their end for that reason.
class TrapAnimationSets : public TrapTest {
protected:
    void SetUp() override {
        TrapTest::SetUp();
        m_stage = Stage();
    }

    void TearDown() override {
        // Pays back the retain of each Build call, one entry in m_kept per call, before the base
        // fixture is taken down.
        for (const TrapAnimations& set : m_kept) {
            set.release();
        }
        TrapTest::TearDown();
    }

    // Kept, as a mediator keeps it, until the test ends.
    TrapAnimations Build(const Zaro::TrapElement& record) {
        // Create throws for a refused kind. The retain and the push below are then skipped, so a
        // refusal leaves nothing for TearDown to release.
        TrapAnimations set = m_animations.Create(&record, m_stage);
        set.retain();
        m_kept.push_back(set);
        return set;
    }
    // Plays a copy of the action on the stage sprite.
    Timeline Play(const Scena::FiniteTimeAction* action, float seconds) {
        // The sprite runs a clone, so the set's own action is never started and can be played
        // again. The action must not be null, and sets do hold null entries.
        m_stage->runAction(action->clone());
        return Record(m_stage, seconds);
    }

    // Fills in the kind and the two durations only; every other field keeps the record's default.
    static Zaro::IntervalTrapElement Interval(uint32_t kind, float active, float transition) {
        Zaro::IntervalTrapElement record;
        record.mapElementID = kind;
        record.activeDuration = active;
        record.transitionDuration = transition;
        return record;
    }

    TrapAnimationFactoryImpl m_animations;
    Scena::Sprite* m_stage = nullptr;
    std::vector<TrapAnimations> m_kept;
};

// The set and the first picture are refused independently of each other: 10023 has a picture but
// no set, 10026 and 10060 have a set but no picture, 10007 and 10008 have neither. Code that has
// obtained one can't assume the other.
TEST_F(TrapAnimationSets, KindsWithoutASetOrAFirstPictureAreRefused) {
    const struct {
        uint32_t kind;
        const char* create;
        const char* frame0;
    } rows[] = {
        {10007, "no such trap element animation", "no frame 0 for this trap"},
        {10008, "no such trap element animation", "no frame 0 for this trap"},
        {10023, "no such trap element animation", "no error"},
        {10026, "no error", "no frame 0 for this trap"},
        {10060, "no error", "no frame 0 for this trap"},
        {10003, "no error", "no error"},
    };
    for (const auto& row : rows) {
        const Zaro::IntervalTrapElement record = Interval(row.kind, 1.0f, 1.0f);
        EXPECT_EQ(ErrorText([&] { Build(record); }), row.create) << row.kind;
        EXPECT_EQ(ErrorText([&] { m_animations.GetFrame0(&record); }), row.frame0) << row.kind;
    }
    // The record's class has to fit its kind as well. The text is the same whichever way round the
    // mismatch is: a scheduled record under 10006 and an interval record under 10017.
    Zaro::ScheduledTrapElement scheduled;
    scheduled.mapElementID = 10006;
    EXPECT_EQ(ErrorText([&] { Build(scheduled); }), "not interval trap element");
    const Zaro::IntervalTrapElement notScheduled = Interval(10017, 1.0f, 1.0f);
    EXPECT_EQ(ErrorText([&] { Build(notScheduled); }), "not interval trap element");
}

TEST_F(TrapAnimationSets, FirstPicturesFollowTheTable) {
    const std::pair<uint32_t, const char*> rows[] = {
        {10003, "Trap_Door_1.png"}, {10006, "blank.png"},       {10009, "Slap_Trap_1.png"},
        {10014, "Trap_Door_1.png"}, {10015, "RedGreen_4.png"},  {10017, "blank.png"},
        {10022, "blank.png"},       {10023, "Bomb_Marker.png"}, {10034, "CTrap_Door_1.png"}};
    for (const auto& [kind, frame] : rows) {
        const Zaro::IntervalTrapElement record = Interval(kind, 1.0f, 1.0f);
        Scena::SpriteFrame* first = m_animations.GetFrame0(&record);
        // Ends the test on a null picture, before getName is called through it.
        ASSERT_NE(first, nullptr) << kind;
        EXPECT_EQ(first->getName(), frame);
    }
}

// The cannons' set is empty; two traps of one kind never share an action.
TEST_F(TrapAnimationSets, SetsAreNewForEveryTrapAndEmptyForTheCannons) {
    // Kind 10058 is accepted without an error, yet all nine of its actions are null, so a user of
    // a set must check an action before playing it.
    const Zaro::IntervalTrapElement cannon = Interval(10058, 1.0f, 1.0f);
    const TrapAnimations none = Build(cannon);
    for (const Scena::FiniteTimeAction* action :
         {none.showAnim, none.hideAnim, none.thirdAnim, none.stateAnim0, none.stateAnim1,
          none.stateAnim2, none.stateAnim3, none.stateAnim4, none.stateAnim5}) {
        EXPECT_EQ(action, nullptr);
    }
    const Zaro::IntervalTrapElement spikes = Interval(10006, 1.0f, 1.0f);
    const TrapAnimations first = Build(spikes);
    const TrapAnimations second = Build(spikes);
    // Both sets come from the very same record, so a cache by record or by kind would fail here.
    // Two null actions would compare equal and fail too.
    EXPECT_NE(first.stateAnim1, second.stateAnim1);
    EXPECT_NE(first.showAnim, second.showAnim);
}

// Spikes rise over the larger of 0.15 T and 0.1 s, stand, and retract over the rise time,
// T in all; the down sound plays only for an active time of 0.5 s or more.
TEST_F(TrapAnimationSets, SpikesRiseStandAndRetractInTheirActiveTime) {
    const struct {
        float active;
        float rise;
        float stand;
        bool downSound;
    } rows[] = {{1.0f, 0.15f, 0.7f, true}, {0.5f, 0.1f, 0.3f, true}, {0.4f, 0.1f, 0.2f, false}};
    for (const auto& row : rows) {
        SCOPED_TRACE("active " + std::to_string(row.active));
        const Zaro::IntervalTrapElement record = Interval(10006, row.active, 1.0f);
        const TrapAnimations set = Build(record);
        // The extra 0.05 s lets the action run out, which the count of running actions below
        // depends on. For an active time of 1 s the rise takes 0.15 s, the stand 0.7 s and the
        // retraction 0.15 s; for 0.4 s the rise would be 0.06 s and is lifted to 0.1 s, leaving
        // 0.2 s to stand.
        const Timeline timeline = Play(set.stateAnim1, row.active + 0.05f);
        const std::vector<std::string> sounds = timeline.All("sound ");
        ASSERT_FALSE(sounds.empty());
        EXPECT_THAT(sounds[0],
                    AnyOf("sound/spike/up1.mp3", "sound/spike/up2.mp3", "sound/spike/up3.mp3"));
        EXPECT_NEAR(timeline.TimeOf("sound " + sounds[0]), 0.0f, kTick);
        // The fifth of five rising pictures comes at four fifths of the rise.
        EXPECT_NEAR(timeline.TimeOf("frame spike_anim_0005.png"), row.rise * 0.8f, kTick);
        // This picture is shown on the way up as well, so the search starts at the end of the
        // rise. With an active time of 1 s it finds the retraction at 0.85 s.
        const float retract = timeline.TimeOf("frame spike_anim_0004.png", row.rise);
        EXPECT_NEAR(retract, row.rise + row.stand, kTick);
        // Guards sounds[1] below, which exists only when the down sound was played.
        ASSERT_EQ(sounds.size(), row.downSound ? 2u : 1u);
        if (row.downSound) {
            EXPECT_THAT(sounds[1], AnyOf("sound/spike/down1.mp3", "sound/spike/down2.mp3",
                                         "sound/spike/down3.mp3"));
            EXPECT_NEAR(timeline.TimeOf("sound " + sounds[1]), row.rise + row.stand, kTick);
        }
        // The blank picture fills the last quarter of the retraction: for 1 s active, 1 - 0.15 / 4
        // = 0.9625 s.
        EXPECT_NEAR(timeline.TimeOf("frame blank.png", retract), row.active - row.rise / 4.0f,
                    kTick);
        EXPECT_EQ(m_stage->getNumberOfRunningActions(), 0u);
        m_stage->stopAllActions();
    }
}

TEST_F(TrapAnimationSets, ScheduledSpikesWarnRiseAndRetractTheSameForEveryRecord) {
    Zaro::ScheduledTrapElement record;
    record.mapElementID = 10017;
    const TrapAnimations set = Build(record);
    // Seventeen pictures share one second, so the last one, the blank, comes at 16/17, about 0.941
    // s.
    const Timeline warning = Play(set.stateAnim0, 1.05f);
    EXPECT_NEAR(warning.TimeOf("frame blank.png"), 16.0f / 17.0f, kTick);
    EXPECT_EQ(warning.All("frame ").size(), 17u);
    const Timeline rise = Play(set.stateAnim1, 0.2f);
    EXPECT_THAT(rise.All("sound "), ElementsAre("sound/spike/down1.mp3"));
    EXPECT_NEAR(rise.TimeOf("frame spike_anim_0005.png"), 0.12f, kTick);
    const Timeline retract = Play(set.stateAnim2, 0.2f);
    EXPECT_NEAR(retract.TimeOf("frame blank.png"), 0.09f, kTick);
    // The retraction has left the stage on the blank picture. A spike picture is put back so that
    // the switch to blank is a real change.
    m_stage->setSpriteFrame("spike_anim_0005.png");
    const Timeline off = Play(set.stateAnim3, 0.01f);
    EXPECT_NEAR(off.TimeOf("frame blank.png"), 0.0f, kTick);
}

// A door's opening and closing each last half its transition (0.1 s for none), the door
// pictures taking at most 0.1 s of it; the close sound only after more than 0.5 s open.
TEST_F(TrapAnimationSets, TrapDoorsOpenAndCloseInHalfTheirTransition) {
    const struct {
        uint32_t kind;
        float transition;
        float active;
        float door;
        bool closeSound;
        const char* lastOpening;
    } rows[] = {{10003, 0.0f, 1.0f, 0.1f, true, "Trap_Door_4.png"},
                {10003, 0.2f, 0.5f, 0.05f, false, "Trap_Door_4.png"},
                {10003, 1.0f, 0.51f, 0.1f, true, "Trap_Door_4.png"},
                {10034, 1.0f, 1.0f, 0.1f, true, "CTrap_Door_4.png"},
                {10029, 1.0f, 1.0f, 0.1f, true, "Trap_Door_4.png"}};
    for (const auto& row : rows) {
        SCOPED_TRACE("kind " + std::to_string(row.kind) + " transition " +
                     std::to_string(row.transition));
        const Zaro::IntervalTrapElement record = Interval(row.kind, row.active, row.transition);
        const TrapAnimations set = Build(record);
        // The wait fills what the door pictures leave of the half transition: 0.5 - 0.1 = 0.4 s
        // for a transition of 1 s, 0.1 - 0.05 = 0.05 s for 0.2 s. Without a transition the formula
        // would give -0.1 s, so that case is set to zero.
        const float wait = row.transition == 0.0f ? 0.0f : row.transition / 2.0f - row.door;
        const Timeline opening = Play(set.stateAnim0, wait + row.door + 0.02f);
        EXPECT_NEAR(opening.TimeOf("sound sound/trapdoor/open.mp3"), wait, kTick);
        // The pictures step in fifths of the door time. With a transition of 1 s the sound comes
        // at 0.4 s, the fourth picture at 0.46 s and the blank at 0.48 s.
        EXPECT_NEAR(opening.TimeOf(std::string("frame ") + row.lastOpening), wait + row.door * 0.6f,
                    kTick);
        EXPECT_NEAR(opening.TimeOf("frame blank.png"), wait + row.door * 0.8f, kTick);
        const Timeline closing = Play(set.stateAnim2, row.door + wait + 0.02f);
        // The limit is exclusive: 0.5 s open closes silently, 0.51 s is heard.
        EXPECT_EQ(closing.Has("sound sound/trapdoor/close.mp3"), row.closeSound);
        // Unlike stateAnim2, this action plays the close sound whatever the active time, so the
        // 0.5 s row expects it here too.
        const Timeline off = Play(set.stateAnim3, row.door + wait + 0.02f);
        EXPECT_NEAR(off.TimeOf("sound sound/trapdoor/close.mp3"), row.door, kTick);
        EXPECT_EQ(set.stateAnim5 != nullptr, row.kind == 10029);
        m_stage->stopAllActions();
    }
}

TEST_F(TrapAnimationSets, TheBombableDoorBlowsUpWithBothSoundsAndNineteenPictures) {
    const Zaro::IntervalTrapElement record = Interval(10029, 1.0f, 1.0f);
    const TrapAnimations set = Build(record);
    // The blast lasts 1.2 s and shows each picture for 1.2 / 19, about 0.063 s, so the last one
    // appears near 1.137 s. The remaining 0.05 s of play lets the action reach its end, where it
    // hides the sprite.
    const Timeline blast = Play(set.stateAnim5, 1.25f);
    EXPECT_THAT(blast.All("sound "),
                ElementsAre("sound/boss/bomb/explosion.mp3", "sound/boss/bomb/fire_burst.mp3"));
    EXPECT_NEAR(blast.TimeOf("sound sound/boss/bomb/fire_burst.mp3"), 0.0f, kTick);
    EXPECT_EQ(blast.All("frame ").size(), 19u);
    EXPECT_NEAR(blast.TimeOf("frame Explosion_Trap_19.png"), 1.2f * 18.0f / 19.0f, kTick);
    EXPECT_FALSE(m_stage->isVisible());
}

// A transition of 1.6 s: a 0.7 s wait and a 0.1 s switch each way, 0.8 s in all.
TEST_F(TrapAnimationSets, RedGreenSwitchesInTheLastSixteenthOfEachHalfTransition) {
    const Zaro::IntervalTrapElement record = Interval(10015, 2.0f, 1.6f);
    const TrapAnimations set = Build(record);
    EXPECT_FLOAT_EQ(set.stateAnim0->getDuration(), 0.8f);
    EXPECT_FLOAT_EQ(set.stateAnim2->getDuration(), 0.8f);
    const Timeline red = Play(set.stateAnim0, 0.85f);
    EXPECT_NEAR(red.TimeOf("sound sound/redgreen/stop.mp3"), 0.7f, kTick);
    EXPECT_NEAR(red.TimeOf("frame RedGreen_1.png"), 0.7f + 0.075f, kTick);
    // The way back has the reverse order: the switch comes first, with its sound at once, and the
    // wait follows. The fourth picture therefore appears at 0.075 s, not at 0.775 s, though both
    // actions last 0.8 s.
    const Timeline green = Play(set.stateAnim2, 0.85f);
    EXPECT_NEAR(green.TimeOf("sound sound/redgreen/go.mp3"), 0.0f, kTick);
    EXPECT_NEAR(green.TimeOf("frame RedGreen_4.png"), 0.075f, kTick);
}

// Building any slap set moves the shared slap pictures for every later user.
TEST_F(TrapAnimationSets, TheSlapSetOffsetsTheSharedSlapPictures) {
    const Zaro::IntervalTrapElement record = Interval(10009, 1.0f, 1.0f);
    const TrapAnimations set = Build(record);
    EXPECT_EQ(set.showAnim, nullptr);
    EXPECT_FLOAT_EQ(set.stateAnim1->getDuration(), 1.0f);
    // The pictures are fetched from the cache and not from the set, because the offset is written
    // to the cached frames themselves. Building the set is enough to move them; nothing has been
    // played here.
    for (int i = 1; i <= 9; ++i) {
        Scena::SpriteFrame* frame = Scena::SpriteFrameCache::getInstance().getSpriteFrameByName(
            "Slap_Trap_" + std::to_string(i) + ".png");
        ASSERT_NE(frame, nullptr);
        EXPECT_EQ(frame->getOffset(), Scena::Vec2(-103.0f, -44.0f)) << i;
    }
}

} // namespace
} // namespace TrapTesting
