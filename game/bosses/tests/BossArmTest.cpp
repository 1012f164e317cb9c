// The boss arm over a core follow-hit trap of the boss floor: a scripted run of state bytes
// raises it, has it chase the aim point, slam, get hurt and go home; the grab and the Viz
// pieces share their sprites between arms.
#include "game/bosses/boss/BossArm.h"

#include "core/elements/traps/spawning/FollowHitTrap.h"
#include "core/view/zorder/ZOrderCalculator.h"
#include "engine/actions/Action.h"
#include "engine/assets/SpriteFrame.h"
#include "game/bosses/boss/FollowHitTrapKivo2D.h"
#include "game/bosses/boss/FollowHitTrapVisualMediator.h"
#include "game/bosses/tests/BossTestFixture.h"
#include "testsupport/elements/BossFightFloor.h"
#include "testsupport/elements/ElementWorld.h"

#include <gmock/gmock.h>
#include <cmath>
#include <memory>

namespace {

using BossTesting::BossTest;
using BossTesting::OnePlayer;
using Zaro::EFollowHitTrapState;
using Zaro::Testing::BossFightFloor;

// One clock step at 120 a second. Tests wait two of these where a state change has to be both
// noticed and acted on.
constexpr float kFrame = 1.0f / 120.0f;

// The values only map events set: 6 grab the player, 7 grab Viz, 8 Viz smashes, 9 escape.
EFollowHitTrapState Scripted(uint8_t value) { return static_cast<EFollowHitTrapState>(value); }

// Each test writes a state into the core trap, steps the clock and reads what the arm became. The
// node passes the trap's state and aim point on to the arm, so nothing moves until a step has run.
class BossArmTest : public BossTest {
protected:
    void SetUp() override {
        BossTest::SetUp();
        // The cast to a reference throws when the floor has another kind of trap under this
        // number, so m_trap is not null once this has passed.
        m_trap = &dynamic_cast<Zaro::FollowHitTrap&>(m_world.TrapByNumber(BossFightFloor::kArm0));
        m_node = FollowHitTrapKivo2D::create(m_trap, m_zOrders);
        ASSERT_NE(m_node, nullptr);
        m_node->SetPhase(1);
        // The locator gets the address of m_player, not its value, so a test can put a player on
        // the map after the node is built.
        m_node->SetPlayerLocator(std::make_unique<OnePlayer>(&m_player));
        // At this scale one map unit is 2.5 units in the node: a speed of 180 in the map is 450
        // for the arm.
        m_node->setScale(0.4f);
        m_node->setPosition(64.0f, 64.0f);
        m_map->addChild(m_node);
        m_arm = m_node->GetArm();
    }
    void TearDown() override {
        // The nodes go first, while the world and the z-order calculator they were made with still
        // exist; members are destroyed only after TearDown returns. A Viz hanging on the node is
        // forgotten with it, so the next test starts without one.
        m_map->removeAllChildren();
        BossTest::TearDown();
    }

    // Writes the trap's state directly, with no map event. The arm reacts only once a later step
    // has run.
    void SetState(EFollowHitTrapState state) { m_trap->GetFollowHitTrapState()->state = state; }
    // The map point's place in the trap node, as the node hands it to the arm.
    Scena::Vec2 InNode(const Scena::Vec2& mapPoint) const {
        // Going through world space undoes the node's place and scale, so 96 map units to the
        // right become 240 here. The 160 is added after that, in node units, and equals 64 map
        // units.
        return m_node->convertToNodeSpace(m_map->convertToWorldSpace(mapPoint)) + Scena::Vec2(0.0f, 160.0f);
    }
    std::string Frame() const { return m_arm->getSpriteFrame()->getName(); }

    Zaro::Testing::ElementWorld m_world{Zaro::Testing::BuildBossFightFloor(1, 3).BuildBytes()};
    Zaro::FollowHitTrap* m_trap = nullptr;
    // Built from the grid of m_world, so it has to be declared after it.
    Zaro::ZOrderCalculator m_zOrders{m_world.GetMap().gridMapComponents.gridMap};
    FollowHitTrapKivo2D* m_node = nullptr;
    BossArm* m_arm = nullptr;
    // Null until a test sets it; the locator then finds no player.
    Scena::Node* m_player = nullptr;
};

TEST_F(BossArmTest, RestsAtHomeUnderItsFloorTiles) {
    EXPECT_EQ(Frame(), "Arm_Spawn_1.png");
    EXPECT_EQ(m_arm->GetHomePosition().x, 80.0f + 23.0f);
    EXPECT_EQ(m_arm->GetHomePosition().y, 240.0f - 85.0f);
    EXPECT_EQ(m_arm->getPosition(), Scena::Vec2(103.0f, 155.0f));
    for (int i = 0; i < 3; ++i) {
        Scena::Sprite* tile = m_arm->GetFloorTiles()[i];
        ASSERT_NE(tile, nullptr);
        // The three tiles stand in a column at x 160, at heights 165, 325 and 485.
        EXPECT_EQ(tile->getPosition(), Scena::Vec2(80.0f + 80.0f, 85.0f + 160.0f * i + 80.0f));
    }
    EXPECT_FALSE(m_arm->IsFollowing());
    EXPECT_NE(m_node->GetMediator(), nullptr);
}

TEST_F(BossArmTest, AScriptedRunRisesChasesSlamsIsHurtAndGoesHome) {
    SetState(EFollowHitTrapState::Waiting);
    // A change is seen in one frame's update and its action starts in the next.
    Step(2 * kFrame);
    EXPECT_EQ(m_arm->getLocalZOrder(), FollowHitTrapVisualMediator::kFrontZOrder);
    Step(0.4f + 13.0f / 24.0f);
    EXPECT_EQ(Frame(), "Arm_Idle_1.png");
    EXPECT_EQ(m_arm->GetFloorTiles()[0]->getOpacity(), 0) << "the tiles faded out";

    // Following a target that moves: 180 units a second in the map, 450 in the trap node.
    m_trap->GetFollowHitTrapState()->armPoint = {160, 64};
    SetState(EFollowHitTrapState::Following);
    Step(2 * kFrame);
    EXPECT_TRUE(m_arm->IsFollowing());
    EXPECT_EQ(m_arm->GetFollowPos(), InNode(Scena::Vec2(160.0f, 64.0f)));
    const Scena::Vec2 start = m_arm->getPosition();
    Step(0.1f);
    // A tenth of a second at 450 is 45 units. The tolerance is one frame of travel, 3.75 units,
    // because the chase may start a frame early or late.
    EXPECT_NEAR((m_arm->getPosition() - start).length(), 450.0f * 0.1f, 450.0f * kFrame + 0.01f);
    m_trap->GetFollowHitTrapState()->armPoint = {80, 80};
    Step(3.0f);
    // The arm hovers 130 units over the aim point, not on it.
    const Scena::Vec2 target = InNode(Scena::Vec2(80.0f, 80.0f)) + Scena::Vec2(0.0f, 130.0f);
    EXPECT_LE((m_arm->getPosition() - target).length(), 5.0f) << "it stops within 5 units";
    const Scena::Vec2 settled = m_arm->getPosition();
    Step(0.5f);
    // Exact equality: once in range the arm must stand still and not jitter about the target.
    EXPECT_EQ(m_arm->getPosition(), settled);

    // The slam aims where the point was when it began, whatever the point does next.
    m_trap->GetFollowHitTrapState()->armPoint = {96, 48};
    // This step lets a frame read (96, 48). Without it the point would be overwritten by (10, 10)
    // before the arm had seen it.
    Step(kFrame);
    const Scena::Vec2 locked = InNode(Scena::Vec2(96.0f, 48.0f)) + Scena::Vec2(0.0f, 130.0f);
    SetState(EFollowHitTrapState::Descending);
    m_trap->GetFollowHitTrapState()->armPoint = {10, 10};
    // One frame to notice the state and 0.1 s for the slam's opening move, which ends over the
    // locked point.
    Step(0.1f + kFrame);
    EXPECT_FALSE(m_arm->IsFollowing());
    EXPECT_NEAR(m_arm->getPositionX(), locked.x, 0.01f);
    EXPECT_NEAR(m_arm->getPositionY(), locked.y, 0.01f);
    Step(1.0f);
    EXPECT_EQ(Frame(), "Arm_Slam_9.png");

    SetState(EFollowHitTrapState::Struck);
    Step(1.0f);
    // The hurt leaves the arm 30 units to the left of and 30 above the place it slammed from, in
    // its normal colour again.
    EXPECT_NEAR(m_arm->getPositionX(), locked.x - 30.0f, 0.01f);
    EXPECT_NEAR(m_arm->getPositionY(), locked.y + 30.0f, 0.01f);
    EXPECT_EQ(m_arm->getColor(), (Scena::Color3B{255, 255, 255}));

    SetState(EFollowHitTrapState::Following);
    Step(0.1f);
    EXPECT_TRUE(m_arm->IsFollowing()) << "back to the chase from wherever it is";

    // The reset must undo everything the run changed: place, frame, z-order and the faded tiles.
    SetState(EFollowHitTrapState::Reset);
    Step(2.0f);
    EXPECT_FALSE(m_arm->IsFollowing());
    EXPECT_EQ(m_arm->getPosition(), Scena::Vec2(103.0f, 155.0f));
    EXPECT_EQ(Frame(), "Arm_Spawn_1.png");
    EXPECT_EQ(m_arm->getLocalZOrder(), 0) << "back to the rest z-order";
    EXPECT_EQ(m_arm->GetFloorTiles()[0]->getOpacity(), 255);
}

// The hold is counted in whole frames of 1/24 s, with one more than the wind-up has: 1.0 s gives
// 24 + 1 = 25 frames, so that slam lasts 0.475 + 25/24, about 1.517 s. A negative or NaN wind-up
// must give no hold at all, not a negative duration.
TEST_F(BossArmTest, TheSlamHoldsItsWindUpFrameForEveryTwentyFourthOfTheWindUp) {
    struct Row {
        const char* name;
        float windUp;
        float holdFrames;
    };
    const Row rows[] = {
        {"no wind-up still holds one frame", 0.0f, 1.0f},
        {"one second holds 25 frames", 1.0f, 25.0f},
        {"the element's 1.4 s delay less 0.4", 1.4f - 0.4f, 25.0f},
        {"below nothing is held", -1.0f, 0.0f},
        {"not a number holds nothing", std::nanf(""), 0.0f},
    };
    // The slam without any hold: the 0.1 s move and nine frames, 0.475 s.
    const float slamOnly = 0.1f + 9.0f / 24.0f;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Only the duration of the returned action is read; the clock is not stepped.
        Scena::FiniteTimeAction* slam = m_arm->PlaySlam(row.windUp);
        EXPECT_NEAR(slam->getDuration(), slamOnly + row.holdFrames / 24.0f, 1e-4);
    }
}

TEST_F(BossArmTest, AMirroredArmRestsFurtherLeftAndCarriesToTheLeft) {
    m_node->SetOffFlipped();
    m_node->SetPhase(1);
    EXPECT_TRUE(m_arm->IsMirrored());
    // The flip moves the arm 46 units to the left, from 103 to 57, and the floor tiles 46 to the
    // right, from 160 to 206.
    EXPECT_EQ(m_arm->getPositionX(), 103.0f - 46.0f);
    EXPECT_EQ(m_arm->GetFloorTiles()[0]->getPositionX(), 126.0f + 80.0f);
    Scena::Sprite* player = Scena::Sprite::create();
    player->setPosition(80.0f, 40.0f);
    m_map->addChild(player);
    m_player = player;
    SetState(Scripted(6));
    Step(kFrame);
    // The player is tagged in the first frame of the grab but stays visible until the arm arrives,
    // about 1.1 s in.
    EXPECT_EQ(player->getTag(), FollowHitTrapVisualMediator::kGrabbedTag);
    const Scena::Vec2 from = m_arm->getPosition();
    Step(0.5f);
    EXPECT_TRUE(player->isVisible());
    Step(0.6f);
    EXPECT_FALSE(player->isVisible()) << "hidden as the arm reaches it";
    // The grab point is the player's own place in the node, without the 160 units that InNode adds
    // for the aim point.
    EXPECT_EQ(m_arm->GetGrabPoint(), m_node->convertToNodeSpace(m_map->convertToWorldSpace(Scena::Vec2(80.0f, 40.0f))));
    Step(1.0f);
    // The carry is measured from where the arm stood as the grab began: 320 units to the left and
    // 320 up.
    EXPECT_NEAR(m_arm->getPositionX(), from.x - 320.0f, 0.01f);
    EXPECT_NEAR(m_arm->getPositionY(), from.y + 320.0f, 0.01f);
    SetState(Scripted(9));
    Step(kFrame);
    EXPECT_TRUE(player->isVisible()) << "the escape shows the grabbed player again";
}

TEST_F(BossArmTest, AGrabWithoutAPlayerSpriteTakesNothing) {
    SetState(Scripted(6));
    // Longer than the whole grab and carry of the mirrored test, about 2.1 s, so a late move would
    // show as well.
    Step(2.5f);
    EXPECT_EQ(m_arm->getPosition(), Scena::Vec2(103.0f, 155.0f));
    EXPECT_EQ(m_arm->GetGrabPoint(), Scena::Vec2(0.0f, 0.0f));
}

TEST_F(BossArmTest, VizIsSharedBetweenArmsAndForgottenWhenItLeavesTheScene) {
    SetState(Scripted(8));
    Step(kFrame);
    ASSERT_NE(BossArm::m_viz, nullptr);
    // m_viz is static, one pointer for all arms, but the sprite is a child of the node whose arm
    // made it.
    EXPECT_EQ(BossArm::m_viz->getParent(), m_node);
    Step(1.1f);
    ASSERT_NE(BossArm::m_vivav, nullptr) << "the impact drops the player";
    EXPECT_EQ(BossArm::m_viz->getSpriteFrame()->getName(), "viz_hurt.png");
    Step(4.2f);
    EXPECT_EQ(m_arm->getOpacity(), 0) << "the smashed arm fades out";

    // A second arm grabs the same Viz.
    FollowHitTrapKivo2D* other = FollowHitTrapKivo2D::create(
        &dynamic_cast<Zaro::FollowHitTrap&>(m_world.TrapByNumber(BossFightFloor::kArm1)), m_zOrders);
    ASSERT_NE(other, nullptr);
    other->setScale(0.4f);
    other->setPosition(112.0f, 64.0f);
    m_map->addChild(other);
    // The second arm is driven through its mediator, not its trap's state, with 7, the Viz grab.
    other->GetVisualMediator()->PlayStateAnimation(0, 7);
    Step(1.1f);
    // The grab takes the Viz that the first arm made and clears the shared pointer.
    EXPECT_EQ(BossArm::m_viz, nullptr);
    EXPECT_EQ(other->GetArm()->getSpriteFrame()->getName(), "Arm_Viz_Grab.png");

    SetState(Scripted(9));
    Step(kFrame);
    EXPECT_EQ(BossArm::m_vivav, nullptr) << "the escape takes the dropped player away";

    // With the shared pointer null, a new smash has to make a Viz of its own.
    SetState(Scripted(8));
    Step(kFrame);
    ASSERT_NE(BossArm::m_viz, nullptr);
    // The Viz goes with its parent node. The static pointer outlives the scene, so it has to be
    // cleared here or it would dangle.
    m_map->removeChild(m_node);
    EXPECT_EQ(BossArm::m_viz, nullptr) << "no later fight sees a Viz of this one";
}

} // namespace
