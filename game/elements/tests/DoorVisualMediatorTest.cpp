// The door's rise and fall: its two places from the record and the sprite's size, the moves
// from wherever the door is, the sounds, and the automatic doors' slides.
#include "game/elements/doors/DoorVisualMediator.h"

#include "core/level/elements/DoorElement.h"
#include "engine/actions/IntervalActions.h"
#include "game/elements/base/MapElementAnimations.h"
#include "game/elements/doors/AutomaticDoorKivo2D.h"
#include "game/elements/doors/AutomaticDoors.h"
#include "game/elements/tests/ElementTestFixture.h"

#include <algorithm>
#include <gmock/gmock.h>

namespace {

using ::testing::ElementsAre;

// Drives a door mediator and the automatic doors frame by frame and reads back positions, opacity,
// running actions and played clips. The door fixture gives the mediator a record and a sprite,
// then sets the sprite down at the closed place the mediator computes, so its tests start from a
// closed door. PlayStateAnimation takes the new state first and the old one second: 1 after 0
// opens, 0 after 1 closes. The automatic doors need only the map node and are moved by Open and
// Close directly.
class DoorVisualMediatorTest : public ElementTesting::ElementTest {
protected:
    void SetUp() override {
        ElementTest::SetUp();
        m_record.position = {100, 40};
        m_door = Scena::Sprite::create();
        m_door->setContentSize({200, 300});
        // The sprite shows at 200 x 0.4 = 80 wide and 300 x 0.4 = 120 high; the places expected
        // below rest on these sizes.
        m_door->setScale(0.4f);
        m_map->addChild(m_door);
        m_visual = std::make_unique<DoorVisualMediator>(nullptr, CreateShowHideAnim(), &m_record);
        m_visual->SetNode(m_door);
        m_door->setPosition(m_visual->GetClosedPosition());
    }

    // The mediator is built with this record's address, so the record must outlive it.
    Zaro::DoorElement m_record;
    void TearDown() override {
        // Without this the mediator would live until the fixture's destructor, after the base
        // TearDown has run.
        m_visual.reset();
        ElementTest::TearDown();
    }

    Scena::Sprite* m_door = nullptr;
    std::unique_ptr<DoorVisualMediator> m_visual;
};

TEST_F(DoorVisualMediatorTest, PlacesComeFromTheCornerAndTheShownSize) {
    // Half the shown size is added to the record's corner: 100 + 40 and 40 + 60. Opening adds the
    // full shown height, 100 + 120 = 220.
    EXPECT_EQ(m_visual->GetClosedPosition(), Scena::Vec2(140, 100));
    EXPECT_EQ(m_visual->GetOpenPosition(), Scena::Vec2(140, 220));
}

TEST_F(DoorVisualMediatorTest, OpeningRisesAndFadesInHalfASecondWithItsSound) {
    m_visual->PlayStateAnimation(1, 0);
    EXPECT_THAT(playedClips(), ElementsAre("sound/door/open.mp3"));
    runFrames(1, 0.25f);
    EXPECT_NEAR(m_door->getPositionY(), 160.0f, 0.01f);
    runFrames(1, 0.25f);
    EXPECT_EQ(m_door->getPosition(), Scena::Vec2(140, 220));
    EXPECT_EQ(m_door->getOpacity(), DoorVisualMediator::kOpenOpacity);
}

TEST_F(DoorVisualMediatorTest, AnInterruptedOpenClosesFromItsCurrentHeight) {
    m_visual->PlayStateAnimation(1, 0);
    runFrames(1, 0.25f);
    m_visual->PlayStateAnimation(0, 1);
    EXPECT_THAT(playedClips(), ElementsAre("sound/door/open.mp3", "sound/door/close.mp3"));
    // Half a second from 160 back to 100, whatever the distance.
    runFrames(1, 0.25f);
    EXPECT_NEAR(m_door->getPositionY(), 130.0f, 0.01f);
    runFrames(1, 0.25f);
    EXPECT_EQ(m_door->getPosition(), Scena::Vec2(140, 100));
    EXPECT_EQ(m_door->getOpacity(), 255);
}

TEST_F(DoorVisualMediatorTest, OtherStatesStopTheDoorWhereItIs) {
    m_visual->PlayStateAnimation(1, 0);
    runFrames(1, 0.25f);
    // The pair 0 after 2 is no closing: the running rise ends at once, and the door keeps its
    // height of 160 with no close clip played.
    m_visual->PlayStateAnimation(0, 2);
    runFrames(2, 0.25f);
    EXPECT_NEAR(m_door->getPositionY(), 160.0f, 0.01f);
    EXPECT_THAT(playedClips(), ElementsAre("sound/door/open.mp3"));
}

TEST_F(DoorVisualMediatorTest, WithoutPositionalAudioTheDoorIsStoppedAndNothingStarts) {
    m_visual->PlayStateAnimation(1, 0);
    runFrames(1, 0.25f);
    PositionAudioEngine::m_default = nullptr;
    try {
        // The running rise is stopped before the missing audio engine makes the call throw, so the
        // door is left with no action at all.
        m_visual->PlayStateAnimation(0, 1);
        ADD_FAILURE();
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "positionAudioEngine not instantiated!");
    }
    EXPECT_EQ(m_door->getNumberOfRunningActions(), 0u);
    PositionAudioEngineImpl::GetDefault();
}

TEST_F(DoorVisualMediatorTest, DustPuffsAtBothSidesOfTheFootWhenTheDoorStartsToRise) {
    const std::size_t before = m_map->getChildrenCount();
    m_visual->PlayStateAnimation(1, 0);
    runFrames(1, 0.01f);
    ASSERT_EQ(m_map->getChildrenCount(), before + 2);
    // Only the box's size is used below, so the little the door has risen by this frame does not
    // matter.
    const Scena::Rect box = m_door->getBoundingBox();
    std::vector<Scena::Vec2> puffs;
    for (Scena::Node* child : m_map->getChildren()) {
        if (child != m_door) {
            puffs.push_back(child->getPosition());
        }
    }
    const float w = box.size.width;
    // Ten above the foot of the closed door: 100 - 60 + 10 = 50. With a shown width of 80 the
    // puffs are expected at x 80 and 200.
    const float y = 100 - box.size.height / 2 + 10;
    ASSERT_EQ(puffs.size(), 2u);
    const float left = std::min(puffs[0].x, puffs[1].x);
    const float right = std::max(puffs[0].x, puffs[1].x);
    EXPECT_NEAR(left, 140 - w * 0.75f, 0.01f);
    EXPECT_NEAR(right, 140 + w * 0.75f, 0.01f);
    EXPECT_NEAR(puffs[0].y, y, 0.01f);
    EXPECT_NEAR(puffs[1].y, y, 0.01f);
}

class AutomaticDoorsTest : public ElementTesting::ElementTest {};

TEST_F(AutomaticDoorsTest, PhasesPickTheirLeaves) {
    AutomaticDoorP1P2* first = AutomaticDoorP1P2::create(1);
    AutomaticDoorP1P2* second = AutomaticDoorP1P2::create(2);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(first->GetLeftFrameName(), "door_big_left.png");
    EXPECT_EQ(first->GetRightFrameName(), "door_big_right.png");
    EXPECT_EQ(second->GetLeftFrameName(), "p2_door_left.png");
    EXPECT_EQ(second->GetRightFrameName(), "p2_door_right.png");
    const Scena::Size left = first->GetLeft()->getContentSize();
    // The left leaf opens to the left by its own unscaled width.
    EXPECT_EQ(first->GetLeftOpen(), first->GetLeftClosed() - Scena::Vec2(left.width, 0));
}

TEST_F(AutomaticDoorsTest, ACloseDuringTheOpeningTurnsBackAndLandsOnTime) {
    const struct {
        const char* name;
        AutomaticDoorInterface* door;
        float seconds;
    } rows[] = {
        {"phase 1", AutomaticDoorP1P2::create(1), 0.2f},
        {"phase 3", AutomaticDoorP3::create(), 0.2f},
        {"phase 4", AutomaticDoorP4::create(), 0.3f},
    };
    // On the map before any frame ends, or the frame's release would take them.
    for (const auto& row : rows) {
        ASSERT_NE(row.door, nullptr) << row.name;
        m_map->addChild(row.door);
    }
    for (const auto& row : rows) {
        Scena::Node* moving = nullptr;
        Scena::Vec2 closed;
        // The part to watch is reached through the concrete type: the right leaf in phases 1 and
        // 3, the shutter in phase 4.
        if (auto* p1 = dynamic_cast<AutomaticDoorP1P2*>(row.door)) {
            moving = p1->GetRight();
            closed = p1->GetRightClosed();
        } else if (auto* p3 = dynamic_cast<AutomaticDoorP3*>(row.door)) {
            moving = p3->GetRight();
            closed = p3->GetRightClosed();
        } else if (auto* p4 = dynamic_cast<AutomaticDoorP4*>(row.door)) {
            moving = p4->GetShutter();
            closed = p4->GetShutterClosed();
        }
        row.door->Open();
        runFrames(1, row.seconds / 2);
        EXPECT_NE(moving->getPosition(), closed) << row.name;
        row.door->StopAllActions();
        row.door->Close();
        // The close takes its full time although the part has only some of the way to go. Phase 4
        // opens for 0.15 s, is still short of closed after 0.29 s and is there at 0.3 s.
        runFrames(1, row.seconds - 0.01f);
        EXPECT_NE(moving->getPosition(), closed) << row.name;
        runFrames(1, 0.01f);
        EXPECT_EQ(moving->getPosition(), closed) << row.name;
    }
}

} // namespace
