// The four-panel trap doors on screen: when their panels move and sound for each transition,
// where each opening pattern sends them, the bombable door's outline and explosion, the
// scheduled doors, and the vortex under its door.
#include "core/level/traps/IntervalTrapElement.h"
#include "core/level/traps/ScheduledTrapElement.h"
#include "engine/nodes/DrawNode.h"
#include "engine/nodes/Sprite.h"
#include "game/elements/tests/TrapTestFixture.h"
#include "game/elements/traps/FPTDKivo2D.h"
#include "testsupport/elements/TrapRecords.h"

#include <array>
#include <gmock/gmock.h>
#include <string>

namespace TrapTesting {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Zaro::Testing::Cycle;
using Zaro::Testing::MakeTrapRecord;

constexpr float kTick = 0.0051f;
constexpr float kDt = 0.005f;

class TrapDoors : public TrapTest {
protected:
    // One door; its number is 1.
    FourPanelTrapDoorKivo2DBase* LoadDoor(std::unique_ptr<Zaro::TrapElement> record) {
        return dynamic_cast<FourPanelTrapDoorKivo2DBase*>(LoadOne(std::move(record)));
    }

    // Steps until the top-left panel has moved and then come to rest at its target; the
    // times are seconds after the state was set.
    struct Slide {
        float start = -1.0f;
        float end = -1.0f;
        std::vector<std::string> sounds;
        float firstSound = -1.0f;
    };
    Slide Watch(FourPanelTrapDoorKivo2DBase* door, float seconds) {
        Slide slide;
        Scena::Sprite* panel = door->GetPanels()[0];
        Scena::Vec2 last = panel->getPosition();
        for (int i = 1; i * kDt <= seconds + 1e-4f; ++i) {
            runFrames(1, kDt);
            const float now = static_cast<float>(i) * kDt;
            for (const std::string& file : playedFiles()) {
                slide.sounds.push_back(file);
                if (slide.firstSound < 0.0f) {
                    slide.firstSound = now;
                }
            }
            const Scena::Vec2 at = panel->getPosition();
            if (at != last) {
                if (slide.start < 0.0f) {
                    slide.start = now - kDt;
                }
                slide.end = now;
            }
            last = at;
        }
        return slide;
    }

    static std::unique_ptr<Zaro::FourPanelTrapDoorElement> Door(uint8_t variant, Cycle cycle) {
        auto record = MakeTrapRecord<Zaro::FourPanelTrapDoorElement>(10039, 1, {3, 3}, cycle);
        record->variant = variant;
        return record;
    }
};

// d = transition / 2; the panels move in min(d, 0.15) at its end, after the open sound.
TEST_F(TrapDoors, PanelsOpenAtTheEndOfTheStartingHalf) {
    const struct {
        float transition;
        float delay;
        float slide;
    } rows[] = {{0.2f, 0.0f, 0.1f}, {1.0f, 0.35f, 0.15f}};
    for (const auto& row : rows) {
        SCOPED_TRACE("transition " + std::to_string(row.transition));
        auto* door = LoadDoor(Door(0, {0.0f, 1.0f, row.transition}));
        SetIntervalState(1, 0);
        const Slide slide = Watch(door, row.delay + row.slide + 0.05f);
        // The door sees its new state in the first frame and starts opening in the next.
        EXPECT_THAT(slide.sounds, ElementsAre("sound/trapdoor/open.mp3"));
        EXPECT_NEAR(slide.firstSound, kDt + row.delay, kTick);
        EXPECT_NEAR(slide.start, kDt + row.delay, kTick);
        EXPECT_NEAR(slide.end, kDt + row.delay + row.slide, kTick);
    }
}

TEST_F(TrapDoors, TheCloseSoundComesOnlyAfterMoreThanHalfASecondOpen) {
    for (const float active : {0.5f, 0.6f}) {
        SCOPED_TRACE("active " + std::to_string(active));
        auto* door = LoadDoor(Door(0, {0.0f, active, 0.2f}));
        SetIntervalState(1, 1);
        Watch(door, 0.2f);
        SetIntervalState(1, 2);
        const Slide slide = Watch(door, 0.2f);
        EXPECT_NEAR(slide.end, kDt + 0.1f, kTick);
        if (active > 0.5f) {
            EXPECT_THAT(slide.sounds, ElementsAre("sound/trapdoor/close.mp3"));
            EXPECT_NEAR(slide.firstSound, kDt + 0.1f, kTick);
        } else {
            EXPECT_THAT(slide.sounds, IsEmpty());
        }
    }
}

// Starting then active opens once; idle then active opens.
TEST_F(TrapDoors, ActiveAfterStartingDoesNotOpenAgain) {
    auto* door = LoadDoor(Door(0, {0.0f, 1.0f, 0.2f}));
    SetIntervalState(1, 0);
    Watch(door, 0.2f);
    SetIntervalState(1, 1);
    EXPECT_THAT(Watch(door, 0.2f).sounds, IsEmpty());
    SetIntervalState(1, 3);
    Watch(door, 0.2f);
    SetIntervalState(1, 1);
    EXPECT_THAT(Watch(door, 0.2f).sounds, ElementsAre("sound/trapdoor/open.mp3"));
}

TEST_F(TrapDoors, EachOpeningPatternSendsThePanelsItsOwnWay) {
    using V = Scena::Vec2;
    // Offsets from the closed places of top-left, top-right, bottom-left, bottom-right.
    const std::array<V, 4> vertical = {V(0, 80), V(0, 80), V(0, -80), V(0, -80)};
    const std::array<V, 4> sideways = {V(-80, 0), V(80, 0), V(-80, 0), V(80, 0)};
    const std::array<V, 4> corners = {V(-80, 80), V(80, 80), V(-80, -80), V(80, -80)};
    const std::array<V, 4> spiral = {V(-80, 80), V(80, 0), V(0, -80), V(80, -80)};
    const std::array<V, 4> otherSpiral = {V(-80, 0), V(80, 80), V(-80, -80), V(0, -80)};
    const struct {
        uint8_t pattern;
        std::array<V, 4> offsets;
    } rows[] = {{0, vertical}, {1, sideways},    {2, corners},    {3, spiral},
                {6, spiral},   {4, otherSpiral}, {5, otherSpiral}};
    for (const auto& row : rows) {
        SCOPED_TRACE("pattern " + std::to_string(row.pattern));
        auto* door = LoadDoor(Door(row.pattern, {0.0f, 1.0f, 0.2f}));
        std::array<V, 4> closed;
        for (std::size_t i = 0; i < 4; ++i) {
            closed[i] = door->GetPanels()[i]->getPosition();
        }
        SetIntervalState(1, 0);
        Watch(door, 0.2f);
        for (std::size_t i = 0; i < 4; ++i) {
            EXPECT_EQ(door->GetPanels()[i]->getPosition(), closed[i] + row.offsets[i]) << i;
        }
    }
    // An unknown pattern gathers the panels in the middle of the pit.
    auto* door = LoadDoor(Door(9, {0.0f, 1.0f, 0.2f}));
    SetIntervalState(1, 0);
    Watch(door, 0.2f);
    for (Scena::Sprite* panel : door->GetPanels()) {
        EXPECT_EQ(panel->getPosition(), V(0, 0));
    }
}

// A record that is no trap-door record opens with pattern 0 and keeps its own timings.
TEST_F(TrapDoors, APlainIntervalRecordGetsATrapDoorRecordOfItsOwn) {
    auto record = MakeTrapRecord(10003, 1, {3, 3}, {0.0f, 0.7f, 1.0f});
    record->initiallyOn = 1;
    auto* door = LoadDoor(std::move(record));
    const Zaro::FourPanelTrapDoorElement* element = door->GetDoorElement();
    EXPECT_EQ(element->variant, 0);
    EXPECT_FLOAT_EQ(element->activeDuration, 0.7f);
    EXPECT_FLOAT_EQ(element->transitionDuration, 1.0f);
    EXPECT_EQ(element->initiallyOn, 1);
    EXPECT_EQ(element->mapElementID, 10003u);
    // Initially on: the panels start opening at once, before any state arrives.
    EXPECT_GT(door->getNumberOfRunningActions(), 0u);
}

TEST_F(TrapDoors, ScheduledDoorsOpenAndCloseInAFixedTimeOnThePanelRoot) {
    auto record = std::make_unique<Zaro::ScheduledTrapElement>();
    record->mapElementID = 10016;
    record->trapNumber = 1;
    record->gridPosition = {3, 3};
    record->coveredGrids = {{3, 3}};
    record->transitionDuration = 1.0f;
    record->entries = {{}};
    auto* door = LoadDoor(std::move(record));
    EXPECT_FLOAT_EQ(door->GetDoorElement()->transitionDuration, 0.0f);
    EXPECT_EQ(door->GetDoorElement()->mapElementID, 0u);
    SetIntervalState(1, 0);
    runFrames(1, kDt);
    EXPECT_NE(door->GetPanelRoot()->getActionByTag(FPTDScheduledVisualMediator::kActionTag),
              nullptr);
    EXPECT_EQ(door->getNumberOfRunningActions(), 0u);
    // Frame times add up in floats: a slide may end a frame late.
    const Slide opening = Watch(door, 0.2f);
    EXPECT_NEAR(opening.end, 0.15f, 2 * kTick);
    SetIntervalState(1, 3);
    const Slide closing = Watch(door, 0.2f);
    EXPECT_NEAR(closing.end, kDt + 0.15f, 2 * kTick);
    // Open for no time: the close is silent.
    EXPECT_THAT(closing.sounds, IsEmpty());
}

TEST_F(TrapDoors, TheBombableDoorPulsesWhileOpenAndBlowsUpWhenDamaged) {
    auto* door = LoadDoor(MakeTrapRecord(10029, 1, {3, 3}, {0.0f, 1.0f, 0.2f}));
    auto& visual = dynamic_cast<FPTDBombableVisualMediator&>(*door->GetVisualMediator());
    SetIntervalState(1, 1);
    runFrames(1, kDt);
    ASSERT_NE(visual.GetOutline(), nullptr);
    EXPECT_EQ(visual.GetOutline()->getParent(), door->GetPanelRoot());
    SetIntervalState(1, 2);
    runFrames(1, kDt);
    EXPECT_EQ(visual.GetOutline(), nullptr);
    runFrames(40, kDt);
    playedFiles();

    const std::size_t before = m_map->getChildrenCount();
    SetIntervalState(1, 4);
    runFrames(1, kDt);
    ASSERT_EQ(m_map->getChildrenCount(), before + 1);
    auto* explosion = dynamic_cast<Scena::Sprite*>(m_map->getChildren().back());
    ASSERT_NE(explosion, nullptr);
    EXPECT_FLOAT_EQ(explosion->getScale(), 0.4f);
    // The explosion starts on the next frame, its two sounds at once.
    const Timeline blast = Record(explosion, 1.25f);
    EXPECT_THAT(blast.All("sound "),
                ElementsAre("sound/boss/bomb/explosion.mp3", "sound/boss/bomb/fire_burst.mp3"));
    EXPECT_NEAR(blast.TimeOf("sound sound/boss/bomb/fire_burst.mp3"), kDt, kTick);
    EXPECT_EQ(blast.All("frame ").size(), 18u);
    EXPECT_NEAR(blast.TimeOf("frame Explosion_Trap_19.png"), 1.2f * 18.0f / 19.0f, 2 * kTick);
    EXPECT_FALSE(explosion->isVisible());
}

class TrapVortex : public TrapDoors {
protected:
    FourPanelTrapDoorKivo2DBase* LoadVortex() {
        auto record = MakeTrapRecord<Zaro::RadialTrapElement>(10014, 1, {3, 3}, {0.0f, 1.0f, 0.2f});
        record->radius = 40.0f;
        return LoadDoor(std::move(record));
    }
};

TEST_F(TrapVortex, WhirlsWhileActiveWithItsLoopAndDisc) {
    auto* door = LoadVortex();
    auto& visual = dynamic_cast<FPTDVortexVisualMediator&>(*door->GetVisualMediator());
    EXPECT_FALSE(visual.GetVortexNode()->isVisible());
    EXPECT_EQ(visual.GetVortexNode()->getParent(), m_map);
    SetIntervalState(1, 1);
    runFrames(1, kDt);
    ASSERT_NE(visual.GetRadiusDisc(), nullptr);
    // 40 map units drawn in the trap's own units, shown at the asset scale.
    EXPECT_FLOAT_EQ(visual.GetRadiusDisc()->getScale(), 0.4f);
    EXPECT_TRUE(visual.GetRadiusDisc()->isVisible());
    EXPECT_TRUE(visual.GetVortexNode()->isVisible());
    EXPECT_GE(visual.GetAudioId(), 0);
    EXPECT_TRUE(audio().isPlaying(visual.GetAudioId()));
    EXPECT_EQ(visual.GetSmallVortex()->getNumberOfRunningActions(), 2u);

    SetIntervalState(1, 2);
    runFrames(1, kDt);
    EXPECT_FALSE(visual.GetVortexNode()->isVisible());
    EXPECT_FALSE(visual.GetRadiusDisc()->isVisible());
    EXPECT_FALSE(audio().isPlaying(visual.GetAudioId()));
    EXPECT_EQ(visual.GetSmallVortex()->getNumberOfRunningActions(), 0u);
}

// Active, off, active again: one whirl loop at a time, and none left once the trap is off.
TEST_F(TrapVortex, ANewWhirlStopsTheLoopBeforeIt) {
    auto* door = LoadVortex();
    auto& visual = dynamic_cast<FPTDVortexVisualMediator&>(*door->GetVisualMediator());
    SetIntervalState(1, 1);
    runFrames(1, kDt);
    const int32_t first = visual.GetAudioId();
    SetIntervalState(1, 0);
    runFrames(1, kDt);
    SetIntervalState(1, 1);
    runFrames(1, kDt);
    EXPECT_FALSE(audio().isPlaying(first));
    EXPECT_TRUE(audio().isPlaying(visual.GetAudioId()));
    SetIntervalState(1, 3);
    runFrames(1, kDt);
    SetIntervalState(1, 3);
    EXPECT_FALSE(audio().isPlaying(visual.GetAudioId()));
}

// A vortex that rests on (or that a client first sees mid-whirl) is active when its node is
// made, and no state change follows to start it: it whirls, loops and shows its disc at once.
TEST_F(TrapVortex, AVortexActiveWhenItsNodeIsMadeWhirlsAtOnce) {
    auto record = MakeTrapRecord<Zaro::RadialTrapElement>(10014, 1, {3, 3}, {0.0f, 1.0f, 0.2f});
    record->radius = 40.0f;
    record->initiallyOn = 1;
    auto* door = LoadDoor(std::move(record));
    auto& visual = dynamic_cast<FPTDVortexVisualMediator&>(*door->GetVisualMediator());
    runFrames(1, kDt);
    EXPECT_TRUE(visual.GetVortexNode()->isVisible());
    EXPECT_EQ(visual.GetSmallVortex()->getNumberOfRunningActions(), 2u);
    EXPECT_TRUE(audio().isPlaying(visual.GetAudioId()));
    ASSERT_NE(visual.GetRadiusDisc(), nullptr);
    EXPECT_TRUE(visual.GetRadiusDisc()->isVisible());
}

// A resting vortex draws its disc too, hidden until it whirls.
TEST_F(TrapVortex, AnIdleVortexKeepsItsDiscHidden) {
    auto* door = LoadVortex();
    auto& visual = dynamic_cast<FPTDVortexVisualMediator&>(*door->GetVisualMediator());
    runFrames(1, kDt);
    ASSERT_NE(visual.GetRadiusDisc(), nullptr);
    EXPECT_FALSE(visual.GetRadiusDisc()->isVisible());
    SetIntervalState(1, 1);
    runFrames(1, kDt);
    EXPECT_TRUE(visual.GetRadiusDisc()->isVisible());
}

// A boss's reset removes its spawned vortices mid-whirl: the loop stops with the node.
TEST_F(TrapVortex, TheWhirlLoopStopsWhenItsNodeLeaves) {
    auto* door = LoadVortex();
    auto& visual = dynamic_cast<FPTDVortexVisualMediator&>(*door->GetVisualMediator());
    SetIntervalState(1, 1);
    runFrames(1, kDt);
    const int32_t whirl = visual.GetAudioId();
    ASSERT_TRUE(audio().isPlaying(whirl));
    door->retain();
    door->removeFromParent();
    EXPECT_FALSE(audio().isPlaying(whirl));
    door->release();
}

// The level's teardown takes the disc along with the map node that holds it.
TEST_F(TrapVortex, TheDiscGoesWithTheLevel) {
    LoadVortex();
    SetIntervalState(1, 1);
    runFrames(1, kDt);
    director().end();
    m_map = nullptr;
    EXPECT_EQ(director().getRunningScene(), nullptr);
}

} // namespace
} // namespace TrapTesting
