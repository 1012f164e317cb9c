// The elevator of an exit pad: the car's landing from one and a half screens up, its sounds
// and lights, and its departure with the player who used the pad, or without one when the
// server names a client that has no sprite or no unit.
#include "game/elements/pads/ElevatorPadVisualMediator.h"

#include "core/elements/states/ElevatorPadState.h"
#include "core/level/grid/GridMap.h"
#include "core/session/records/PlayerInfoManager.h"
#include "core/units/SteerableUnitManager.h"
#include "core/view/zorder/ZOrderCalculator.h"
#include "game/elements/base/MapElementAnimations.h"
#include "game/elements/tests/ElementTestFixture.h"
#include "testsupport/view/RecordingNode.h"
#include "testsupport/view/RecordingSteerableXDManager.h"

#include <gmock/gmock.h>

namespace {

using ::testing::ElementsAre;

// Plays an elevator pad's landings and departures and checks the car, its sounds and the player it
// carries off. PlayStateAnimation with 0 after 1 brings a car down, and 1 after 0 sends it away.
// The departing player is named by the user in the pad state, which the tests set beforehand; the
// sprite comes from the fake player sprites and the unit's presentation from the manager set on
// them. GetElevator is null before the first landing and again as soon as a departure starts.
class ElevatorPadVisualMediatorTest : public ElementTesting::ElementTest {
protected:
    static constexpr uint32_t kPlayer = 3;

    void SetUp() override {
        ElementTest::SetUp();
        m_units.Create(kPlayer);
        m_playerInfos.Create(kPlayer);
        m_presentations.SetParent(&m_parent);
        // The presentation manager is built on the unit and player info managers, so both get this
        // client before it is added here.
        m_presentations.Add(kPlayer);
        m_players.manager = &m_presentations;
        m_pad = CentredSprite("Elevator_Tile_1.png");
        m_pad->setScale(0.4f);
        m_visual = std::make_unique<ElevatorPadVisualMediator>(m_pad, CreateShowHideAnim(),
                                                               m_players, m_zOrders);
        m_visual->SetPadState(&m_state);
        // Sounds from the setup are dropped, so the tests read only what comes after it.
        takeSounds();
    }
    void TearDown() override {
        m_visual.reset();
        ElementTest::TearDown();
    }
    // Where the car's centre rests when its foot is level with the pad's foot. A pad 40 high at
    // 288 with a car 100 high would give 288 + 50 - 20 = 318. It reads the car, so call it only
    // between a landing and the next departure.
    float RestY() const {
        return m_pad->getPositionY() +
               0.5f * m_visual->GetElevator()->getBoundingBox().size.height -
               0.5f * m_pad->getBoundingBox().size.height;
    }

    // The order of these members matters: the calculator is built on the grid, and the
    // presentations on the units, the player infos and the calculator.
    Zaro::GridMap m_grid{Zaro::MapProperties(320, 320, 32)};
    Zaro::ZOrderCalculator m_zOrders{m_grid};
    Zaro::SteerableUnitManager m_units;
    Zaro::PlayerInfoManager m_playerInfos;
    Zaro::Testing::RecordingSteerableXDManager m_presentations{m_units, m_playerInfos, m_zOrders};
    Zaro::Testing::RecordingNodeMediator m_parent;
    Zaro::ElevatorPadState m_state;
    Scena::Sprite* m_pad = nullptr;
    std::unique_ptr<ElevatorPadVisualMediator> m_visual;
};

TEST_F(ElevatorPadVisualMediatorTest, ADepartureBeforeAnyLandingDoesNothing) {
    const std::size_t children = m_map->getChildrenCount();
    m_visual->PlayStateAnimation(1, 0);
    runFrames(2, 0.5f);
    EXPECT_EQ(m_visual->GetElevator(), nullptr);
    EXPECT_EQ(m_map->getChildrenCount(), children);
    EXPECT_TRUE(playedClips().empty());
}

TEST_F(ElevatorPadVisualMediatorTest, TheCarDropsFromOneAndAHalfScreensAndLandsInOneSecond) {
    m_visual->PlayStateAnimation(0, 1);
    Scena::Sprite* car = m_visual->GetElevator();
    ASSERT_NE(car, nullptr);
    EXPECT_EQ(car->getParent(), m_map);
    EXPECT_FLOAT_EQ(car->getPositionX(), m_pad->getPositionX());
    // The screen is 576 high.
    EXPECT_NEAR(car->getPositionY() - RestY(), 864.0f, 0.01f);
    EXPECT_FALSE(car->isVisible());
    runFrames(1, 0.5f);
    EXPECT_TRUE(car->isVisible());
    EXPECT_THAT(playedClipsWithVolumes(),
                ElementsAre("sound/elevator_panel/button_press.mp3 volume=1.00"));
    EXPECT_GT(car->getPositionY(), RestY());
    runFrames(1, 0.5f);
    EXPECT_NEAR(car->getPositionY(), RestY(), 0.01f);
    // The chime and the lights are read after one more short frame, so they may start with the
    // landing or right behind it.
    runFrames(1, 0.01f);
    EXPECT_THAT(playedClipsWithVolumes(),
                ElementsAre("sound/elevator_panel/transit_chime.mp3 volume=0.40"));
    // The box and the blinking arrows.
    EXPECT_EQ(car->getChildrenCount(), 2u);
}

TEST_F(ElevatorPadVisualMediatorTest, TheCarLeavesWithThePlayerAndTheNextLandingBuildsANewOne) {
    Scena::Node* player = Scena::Node::create();
    player->setPosition(512, 300);
    m_map->addChild(player);
    m_players.sprites[kPlayer] = player;
    m_state.user = kPlayer;

    m_visual->PlayStateAnimation(0, 1);
    runFrames(3, 0.5f);
    Scena::Sprite* first = m_visual->GetElevator();
    // Held so the pointer stays valid once the map lets the car go, and so a new car cannot get
    // the same address and pass for the old one below.
    first->retain();
    m_visual->PlayStateAnimation(1, 0);
    EXPECT_EQ(m_visual->GetElevator(), nullptr);
    runFrames(1, 1.0f);
    runFrames(1, 0.01f);
    EXPECT_NEAR(player->getPositionY(), 300 + 864.0f, 0.01f);
    EXPECT_EQ(first->getParent(), nullptr);
    // A second departure has no car to send.
    m_visual->PlayStateAnimation(0, 0);
    // The unit no longer moves its sprite.
    m_units.GetUnit(kPlayer).steerable.SetPosition({7, 9});
    m_presentations.Update();
    EXPECT_NE(m_presentations.SpriteOf(kPlayer).node.position, GeometryLib::FPoint(7, 9));

    m_visual->PlayStateAnimation(0, 1);
    EXPECT_NE(m_visual->GetElevator(), first);
    EXPECT_EQ(m_visual->GetElevator()->getParent(), m_map);
    first->release();
}

TEST_F(ElevatorPadVisualMediatorTest, ADepartureNamingNoSpriteOrNoUnitLeavesWithoutAPlayer) {
    Scena::Node* stranger = Scena::Node::create();
    stranger->setPosition(512, 300);
    m_map->addChild(stranger);
    // Client 8 has a sprite but no unit presentation; client 9 has neither.
    m_players.sprites[8] = stranger;
    // One mediator serves all three clients in turn, so each departure must also leave it ready
    // for the next landing.
    for (uint32_t client : {8u, 9u, Zaro::ElevatorPadState::NoUser}) {
        m_state.user = client;
        m_visual->PlayStateAnimation(0, 1);
        runFrames(3, 0.5f);
        Scena::Sprite* car = m_visual->GetElevator();
        car->retain();
        EXPECT_NO_THROW(m_visual->PlayStateAnimation(1, 0)) << client;
        runFrames(2, 0.6f);
        EXPECT_EQ(car->getParent(), nullptr) << client;
        car->release();
    }
    // Client 8's sprite can be found, yet it must stay where it is, as there is no unit
    // presentation to go with it.
    EXPECT_EQ(stranger->getPosition(), Scena::Vec2(512, 300));
}

} // namespace
