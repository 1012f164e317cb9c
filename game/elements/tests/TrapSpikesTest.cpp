// Spikes on screen: the grill on the floor and the spikes in the element layer, what each
// change of state plays on the spikes and on their warning, and hiding and showing them; the
// scheduled spikes likewise.
#include "app/PositionAudioEngine.h"
#include "core/level/traps/IntervalTrapElement.h"
#include "core/level/traps/ScheduledTrapElement.h"
#include "engine/assets/SpriteFrame.h"
#include "engine/nodes/Sprite.h"
#include "game/elements/tests/TrapTestFixture.h"
#include "game/elements/traps/DelayedTrap2DVisualMediator.h"
#include "game/elements/traps/Scheduled1Trap2DVisualMediator.h"
#include "game/elements/traps/SimpleTrapKivo2D.h"
#include "game/scenes/nodes/KivoZOrderHelper.h"
#include "testsupport/elements/ErrorText.h"
#include "testsupport/elements/TrapRecords.h"

#include <gmock/gmock.h>
#include <string>

namespace TrapTesting {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Zaro::Testing::MakeTrapRecord;

constexpr float kDt = 0.005f;
using SpikesSprite = IntervalSpikesKivo2D;
using ScheduledSpikesSprite = ScheduledSpikesKivo2D;

std::string FrameOf(Scena::Sprite* sprite) {
    return sprite->getSpriteFrame() == nullptr ? "" : sprite->getSpriteFrame()->getName();
}

class TrapSpikes : public TrapTest {
protected:
    // Spikes of this kind as trap 1, active for 1 s, on row 3; their state starts at idle.
    SpikesSprite* LoadSpikes(uint32_t kind) {
        return dynamic_cast<SpikesSprite*>(
            LoadOne(MakeTrapRecord<Zaro::DelayedTrapElement>(kind, 1, {2, 3}, {0.0f, 1.0f, 1.0f})));
    }
    static DelayedTrap2DVisualMediator& Visual(SpikesSprite* spikes) {
        return dynamic_cast<DelayedTrap2DVisualMediator&>(spikes->GetVisualMediator());
    }
};

TEST_F(TrapSpikes, TheGrillLiesOnTheFloorAndTheSpikesStandInTheRow) {
    SpikesSprite* spikes = LoadSpikes(10006);
    MediatedSprite* anim = Visual(spikes).GetAnimSprite();
    EXPECT_EQ(FrameOf(spikes), "spike_grill.png");
    EXPECT_EQ(anim->getParent(), m_map);
    EXPECT_EQ(FrameOf(anim), "blank.png");
    EXPECT_EQ(KivoZOrderHelper::GetLocalZOrder(*spikes), m_zOrders->GetFloorZOrderFromGridY(3));
    EXPECT_EQ(KivoZOrderHelper::GetLocalZOrder(*anim), m_zOrders->GetIMEBaseZOrderFromGridY(3));
    EXPECT_EQ(spikes->getContentSize(), Scena::Size(160.0f, 160.0f));
    EXPECT_FALSE(Visual(spikes).GetWarningSprite()->isVisible());
}

// Starting shakes the warning; active hides it and raises the spikes.
TEST_F(TrapSpikes, TheWarningShakesBeforeTheSpikesComeUp) {
    SpikesSprite* spikes = LoadSpikes(10006);
    Scena::Sprite* warning = Visual(spikes).GetWarningSprite();
    MediatedSprite* anim = Visual(spikes).GetAnimSprite();
    SetIntervalState(1, 0);
    const Timeline shaking = Record(warning, 0.5f);
    EXPECT_TRUE(warning->isVisible());
    EXPECT_THAT(shaking.All("frame "), ::testing::Contains("spike_anim_0001C.png"));
    SetIntervalState(1, 1);
    const Timeline rising = Record(anim, 0.2f);
    EXPECT_FALSE(warning->isVisible());
    EXPECT_EQ(warning->getNumberOfRunningActions(), 0u);
    EXPECT_THAT(rising.All("frame "),
                ElementsAre("spike_anim_0001.png", "spike_anim_0002.png", "spike_anim_0003.png",
                            "spike_anim_0004.png", "spike_anim_0005.png"));
    EXPECT_EQ(rising.All("sound ").size(), 1u);
}

// Straight from idle to active, the delayed spikes shake first; the instant ones (10022) have
// no warning to give and come straight up.
TEST_F(TrapSpikes, IdleToActivePlaysTheWarningExceptOnInstantSpikes) {
    const struct {
        uint32_t kind;
        const char* firstFrame;
    } rows[] = {{10006, "spike_anim_0001.png"}, {10022, "spike_anim_0001.png"}};
    for (const auto& row : rows) {
        SCOPED_TRACE("kind " + std::to_string(row.kind));
        SpikesSprite* spikes = LoadSpikes(row.kind);
        MediatedSprite* anim = Visual(spikes).GetAnimSprite();
        SetIntervalState(1, 1);
        const Timeline timeline = Record(anim, 0.2f);
        const std::vector<std::string> frames = timeline.All("frame ");
        ASSERT_FALSE(frames.empty());
        const bool warned =
            std::find(frames.begin(), frames.end(), "spike_anim_0001B.png") != frames.end();
        EXPECT_EQ(warned, row.kind == 10006);
        EXPECT_EQ(timeline.All("sound ").empty(), row.kind == 10006);
    }
}

TEST_F(TrapSpikes, IdleToExitingPlaysNothing) {
    SpikesSprite* spikes = LoadSpikes(10006);
    SetIntervalState(1, 2);
    const Timeline timeline = Record(Visual(spikes).GetAnimSprite(), 0.2f);
    EXPECT_THAT(timeline.events, IsEmpty());
}

TEST_F(TrapSpikes, HidingBlanksTheWarningAndShowingBringsTheSpikesBack) {
    SpikesSprite* spikes = LoadSpikes(10006);
    DelayedTrap2DVisualMediator& visual = Visual(spikes);
    SetIntervalState(1, 0);
    runFrames(3, kDt);
    visual.PlayVisualStateAnimation(0, 1);
    EXPECT_EQ(visual.GetAnimSprite()->getOpacity(), 0);
    EXPECT_EQ(FrameOf(visual.GetWarningSprite()), "blank.png");
    EXPECT_EQ(visual.GetWarningSprite()->getNumberOfRunningActions(), 0u);
    EXPECT_THAT(playedFiles(), ElementsAre("sound/element/hide1.mp3"));
    visual.PlayVisualStateAnimation(1, 0);
    EXPECT_EQ(visual.GetAnimSprite()->getOpacity(), 255);
    EXPECT_EQ(spikes->getOpacity(), 0);
    EXPECT_THAT(playedFiles(), ElementsAre("sound/element/show2.mp3"));
    runFrames(70, kDt);
    EXPECT_EQ(spikes->getOpacity(), 255);
}

// Without a positional audio engine the sets still build; a sound fails when it is due, and
// the hide that would have played it starts nothing.
TEST_F(TrapSpikes, ASoundWithoutAPositionalEngineFailsWhenItIsDue) {
    SpikesSprite* spikes = LoadSpikes(10006);
    PositionAudioEngine::m_default = nullptr;
    EXPECT_EQ(Zaro::Testing::ErrorText([&] { Visual(spikes).PlayVisualStateAnimation(0, 1); }),
              "positionAudioEngine not instantiated!");
    EXPECT_EQ(spikes->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(Visual(spikes).GetAnimSprite()->getOpacity(), 255);
}

class TrapScheduledSpikes : public TrapSpikes {
protected:
    ScheduledSpikesSprite* LoadScheduled() {
        auto record = std::make_unique<Zaro::ScheduledTrapElement>();
        record->mapElementID = 10017;
        record->trapNumber = 1;
        record->gridPosition = {2, 3};
        record->coveredGrids = {{2, 3}};
        record->entries = {{}};
        return dynamic_cast<ScheduledSpikesSprite*>(LoadOne(std::move(record)));
    }
    static Scheduled1Trap2DVisualMediator& Visual(ScheduledSpikesSprite* spikes) {
        return dynamic_cast<Scheduled1Trap2DVisualMediator&>(spikes->GetVisualMediator());
    }
};

TEST_F(TrapScheduledSpikes, WarnRiseStandRetractAndLieFlat) {
    ScheduledSpikesSprite* spikes = LoadScheduled();
    Scheduled1Trap2DVisualMediator& visual = Visual(spikes);
    EXPECT_EQ(KivoZOrderHelper::GetLocalZOrder(*spikes), m_zOrders->GetFloorBaseZOrderFromGridY(3));
    SetIntervalState(1, 5);
    const Timeline warning = Record(visual.GetWarningSprite(), 1.05f);
    EXPECT_TRUE(visual.GetWarningSprite()->isVisible());
    EXPECT_EQ(FrameOf(visual.GetWarningSprite()), "blank.png");
    SetIntervalState(1, 0);
    const Timeline rise = Record(visual.GetAnimSprite(), 0.2f);
    EXPECT_THAT(rise.All("sound "), ElementsAre("sound/spike/down1.mp3"));
    EXPECT_EQ(FrameOf(visual.GetAnimSprite()), "spike_anim_0005.png");
    // Active and the unused state 4 leave the spikes as they are.
    for (uint8_t state : {1, 4}) {
        SetIntervalState(1, state);
        EXPECT_THAT(Record(visual.GetAnimSprite(), 0.05f).events, IsEmpty());
    }
    SetIntervalState(1, 2);
    Record(visual.GetAnimSprite(), 0.2f);
    EXPECT_EQ(FrameOf(visual.GetAnimSprite()), "blank.png");
}

// Off after a rise shows the blank picture at once; off to retracting starts nothing; off to
// rising without a warning still bursts the (invisible) warning and raises the spikes.
TEST_F(TrapScheduledSpikes, FromOffRetractingStartsNothingAndRisingNeedsNoWarning) {
    ScheduledSpikesSprite* spikes = LoadScheduled();
    Scheduled1Trap2DVisualMediator& visual = Visual(spikes);
    SetIntervalState(1, 0);
    runFrames(10, kDt);
    SetIntervalState(1, 3);
    runFrames(2, kDt);
    EXPECT_EQ(FrameOf(visual.GetAnimSprite()), "blank.png");
    SetIntervalState(1, 2);
    runFrames(1, kDt);
    EXPECT_EQ(visual.GetAnimSprite()->getNumberOfRunningActions(), 0u);
    SetIntervalState(1, 3);
    runFrames(1, kDt);
    SetIntervalState(1, 0);
    runFrames(1, kDt);
    EXPECT_FALSE(visual.GetWarningSprite()->isVisible());
    EXPECT_EQ(visual.GetWarningSprite()->getNumberOfRunningActions(), 1u);
    EXPECT_EQ(visual.GetAnimSprite()->getNumberOfRunningActions(), 1u);
}

} // namespace
} // namespace TrapTesting
