// The boss node over the core boss of a boss floor: a scripted run of state bytes drives the
// eyes, the brow, the music, the z-order and the health bar.
#include "game/bosses/boss/BossKivo2D.h"

#include "core/elements/boss/Boss.h"
#include "core/view/elements/NodeGridTracker.h"
#include "core/view/zorder/ZOrderCalculator.h"
#include "engine/nodes/Sprite.h"
#include "engine/scenes/Scene.h"
#include "game/bosses/boss/Boss2DVisualMediator.h"
#include "game/bosses/boss/BossEye.h"
#include "game/bosses/boss/BossEyeBrow.h"
#include "game/bosses/boss/BossHealth.h"
#include "game/bosses/tests/BossTestFixture.h"
#include "testsupport/elements/BossFightFloor.h"
#include "testsupport/elements/ElementWorld.h"

#include <gmock/gmock.h>
#include <memory>

namespace {

using BossTesting::BossTest;
using BossTesting::OnePlayer;
using Zaro::Testing::BossFightFloor;
using ::testing::HasSubstr;

// Nothing here plays the core: the tests write state bytes into the boss's record and step frames,
// and the node reacts to the change it finds. What a state does can depend on the one before it,
// so the order of the writes matters.
class BossKivo2DTest : public BossTest {
protected:
    void SetUp() override {
        BossTest::SetUp();
        m_boss = &dynamic_cast<Zaro::Boss&>(m_world.TrapByNumber(BossFightFloor::kBoss));
    }
    void TearDown() override {
        m_map->removeAllChildren();
        BossTest::TearDown();
    }

    // The locator gets the address of m_player, not its value, so a test can put in a player or
    // take it away after the node is made.
    BossKivo2D* MakeBoss() {
        BossKivo2D* node = BossKivo2D::CreateWithLocator(1, m_boss, m_tracker, m_zOrders,
                                                         std::make_unique<OnePlayer>(&m_player));
        node->setScale(0.4f);
        node->setPosition(224.0f, 232.0f);
        m_map->addChild(node);
        return node;
    }
    // The node notices this with the next frame, so a Step has to follow before anything is
    // checked. Two writes without a Step between them would show as one change.
    void SetState(uint8_t state) { m_boss->GetBossState()->state = state; }
    // Empties the whole sound log and keeps the music lines and those that begin with "stop";
    // other sounds are lost, and a second call returns just what came since.
    std::vector<std::string> MusicLines() {
        std::vector<std::string> lines;
        for (const std::string& line : takeSounds()) {
            if (line.find("sound/music/") != std::string::npos || line.find("stop") == 0) {
                lines.push_back(line);
            }
        }
        return lines;
    }

    // Must stay above m_zOrders, which is built from this world's grid map; members are
    // initialised in the order they are declared. m_boss points into this world too.
    Zaro::Testing::ElementWorld m_world{Zaro::Testing::BuildBossFightFloor(1, 3).BuildBytes()};
    Zaro::Boss* m_boss = nullptr;
    Zaro::ZOrderCalculator m_zOrders{m_world.GetMap().gridMapComponents.gridMap};
    Zaro::NodeGridTracker m_tracker;
    Scena::Node* m_player = nullptr;
};

TEST_F(BossKivo2DTest, ComesInHiddenWithEyesUnderTheFloorAndNoBar) {
    BossKivo2D* node = MakeBoss();
    Step(0.5f);
    EXPECT_EQ(node->GetLeftEye()->getPosition(), Scena::Vec2(80.0f, -80.0f));
    EXPECT_EQ(node->GetRightEye()->getPosition(), Scena::Vec2(560.0f, -80.0f));
    EXPECT_FALSE(node->GetLeftEye()->GetBulb()->isVisible());
    EXPECT_FALSE(node->GetBrow()->GetBrow()->isVisible());
    EXPECT_EQ(node->GetHealthBar(), nullptr);
    EXPECT_NE(node->GetMediator(), nullptr);
    EXPECT_THAT(MusicLines(), ::testing::IsEmpty());
}

TEST_F(BossKivo2DTest, AScriptedFightPlaysTheMusicOnceAndFollowsOnlyAfterAttacks) {
    Scena::Sprite* player = Scena::Sprite::create();
    player->setPosition(100.0f, 100.0f);
    m_map->addChild(player);
    m_player = player;
    BossKivo2D* node = MakeBoss();
    Boss2DVisualMediator* mediator = node->GetVisualMediator();
    BossEye* left = node->GetLeftEye();
    // Clears the log of whatever making the nodes may have played, so that the first music check
    // sees the fight alone.
    takeSounds();

    // The node has seen no other state than 0 so far, and 1 after 0 is what brings the boss in.
    SetState(1);
    Step(1.0f / 120.0f);
    ASSERT_NE(node->GetHealthBar(), nullptr) << "made in the first frame of the fight";
    EXPECT_EQ(node->GetHealthBar()->getParent(), nullptr);
    EXPECT_THAT(MusicLines(), ::testing::ElementsAre(HasSubstr("play sound/music/boss1.mp3 loop volume=0.75")));
    // With the frame before, 0.988 s have passed, just short of the second after which the bar
    // joins the scene; the next step brings it to 1.038 s.
    Step(0.98f);
    EXPECT_EQ(node->GetHealthBar()->getParent(), nullptr);
    Step(0.05f);
    EXPECT_EQ(node->GetHealthBar()->getParent(), m_scene) << "joins the running scene a second later";
    EXPECT_EQ(node->GetHealthBar()->GetBlocks().size(), 3u);
    Step(1.0f);
    EXPECT_EQ(left->getPosition(), left->GetShownPosition());
    EXPECT_TRUE(node->GetBrow()->GetBrow()->isVisible());
    EXPECT_FALSE(left->IsFollowing());

    SetState(4);
    // Following begins between 1.3 s and 1.6 s after state 4. The two steps enclose that moment,
    // so a change to the look up's timing shows here.
    Step(1.3f);
    EXPECT_FALSE(left->IsFollowing()) << "not before the look up and half a second";
    Step(0.3f);
    EXPECT_TRUE(left->IsFollowing());
    EXPECT_TRUE(node->GetRightEye()->IsFollowing());
    // The eyes keep their target in world coordinates, hence the conversion of the player's own
    // origin.
    EXPECT_EQ(left->GetFollowPos(), player->convertToWorldSpace(Scena::Vec2(0.0f, 0.0f)));

    SetState(1);
    Step(0.1f);
    EXPECT_FALSE(left->IsFollowing()) << "1 from a state other than 0 only stops following";
    EXPECT_EQ(left->getPosition(), left->GetShownPosition());

    SetState(5);
    // From state 5 the wait is longer: between 1.5 s and 1.7 s.
    Step(1.5f);
    EXPECT_FALSE(left->IsFollowing());
    Step(0.2f);
    EXPECT_TRUE(left->IsFollowing());
    // The locator reads this variable anew when asked, so from here on it answers null.
    m_player = nullptr;
    const Scena::Vec2 kept = left->GetFollowPos();
    Step(0.1f);
    EXPECT_EQ(left->GetFollowPos(), kept) << "with no player sprite the eyes keep their point";

    // The blasts are added to the map beside the boss node, not under it, so it is the map's
    // children that are counted.
    const std::size_t beforeBlasts = m_map->getChildrenCount();
    SetState(6);
    // Set before the frame is stepped, so the node meets the hit and the lower health together.
    m_boss->GetBossState()->health = 2;
    Step(1.0f / 120.0f);
    EXPECT_FALSE(left->IsFollowing());
    EXPECT_EQ(m_map->getChildrenCount(), beforeBlasts + 4) << "two blasts for each eye";
    Step(2.0f);
    EXPECT_EQ(m_map->getChildrenCount(), beforeBlasts);
    EXPECT_EQ(node->GetHealthBar()->GetBlocks().size(), 2u);

    SetState(10);
    Step(2.0f);
    SetState(7);
    Step(0.7f);
    EXPECT_EQ(left->getPosition(), left->GetHiddenPosition()) << "the eyes hide for the cannons";
    // The time under the floor follows the floor's own cannon time, so the wait is built from that
    // constant, with a second to spare for coming up.
    Step(BossFightFloor::kCannons + 1.0f);
    EXPECT_EQ(left->getPosition(), left->GetShownPosition());

    // Without this, sounds from the earlier states could get into the check for a single "stop".
    takeSounds();
    SetState(0);
    Step(3.0f);
    EXPECT_EQ(left->getPosition(), left->GetHiddenPosition());
    EXPECT_FALSE(node->GetBrow()->GetBrow()->isVisible());
    EXPECT_THAT(MusicLines(), ::testing::ElementsAre(HasSubstr("stop")));
    // -1 stands for no music playing.
    EXPECT_EQ(mediator->GetMusicId(), -1);
    EXPECT_TRUE(node->GetHealthBar()->isVisible()) << "the bar stays while the boss rests";

    SetState(1);
    Step(2.0f);
    EXPECT_THAT(MusicLines(), ::testing::IsEmpty()) << "the music plays once in the node's life";
    EXPECT_EQ(left->getPosition(), left->GetShownPosition()) << "but the boss spawns again";
}

TEST_F(BossKivo2DTest, StateZeroLiftsTheBrowBeforeTheEyesSinkAndDropsTheZOrderAtOnce) {
    // State 2 gives the boss its raised z-order, so that there is something to drop from.
    BossKivo2D* node = MakeBoss();
    SetState(2);
    Step(0.1f);
    const int shown = node->getLocalZOrder();
    EXPECT_EQ(shown, m_zOrders.GetIMEZOrderFromPosY(232.0f) + 100);
    SetState(0);
    // One frame is enough for the z-order, whereas the eyes still haven't moved 1.208 s after the
    // change and are down by 2.008 s.
    Step(1.0f / 120.0f);
    EXPECT_EQ(node->getLocalZOrder(), m_zOrders.GetFloorZOrderFromPosY(232.0f) + 10);
    Step(1.2f);
    EXPECT_EQ(node->GetLeftEye()->getPosition(), node->GetLeftEye()->GetShownPosition())
        << "the eyes wait for the lift";
    Step(0.8f);
    EXPECT_EQ(node->GetLeftEye()->getPosition(), node->GetLeftEye()->GetHiddenPosition());
}

TEST_F(BossKivo2DTest, ANodeMadeMidFightShowsTheBarButKeepsItsEyesHidden) {
    // Written before the node is made, so the node doesn't get to see the boss leave state 0 and
    // has no spawn to play.
    SetState(8);
    BossKivo2D* node = MakeBoss();
    // Longer than the second the bar waits before it joins the scene.
    Step(1.1f);
    ASSERT_NE(node->GetHealthBar(), nullptr);
    EXPECT_EQ(node->GetHealthBar()->getParent(), m_scene);
    EXPECT_FALSE(node->GetLeftEye()->GetBulb()->isVisible());
    SetState(1);
    Step(0.5f);
    EXPECT_FALSE(node->GetLeftEye()->GetBulb()->isVisible()) << "1 not from 0 spawns nothing";
    // Unlike the 1 before it, this state brings up eyes that are still hidden, and within a single
    // frame.
    SetState(3);
    Step(1.0f / 120.0f);
    EXPECT_TRUE(node->GetLeftEye()->GetBulb()->isVisible()) << "raised at once";
    EXPECT_TRUE(node->GetBrow()->GetBrow()->isVisible());
    SetState(11);
    Step(0.1f);
    EXPECT_FALSE(node->GetLeftEye()->IsFollowing());
}

TEST_F(BossKivo2DTest, ANodeGoneBeforeItsBarJoinsTheSceneTakesTheBarWithIt) {
    BossKivo2D* node = MakeBoss();
    SetState(1);
    // Inside the bar's one second wait: the bar exists but has no parent yet, so no scene would
    // free it.
    Step(0.1f);
    ASSERT_NE(node->GetHealthBar(), nullptr);
    m_map->removeChild(node);
    // Runs past the moment the bar would have joined, to show that the delayed step went with the
    // node.
    Step(1.5f);
    for (Scena::Node* child : m_scene->getChildren()) {
        EXPECT_EQ(dynamic_cast<BossHealth*>(child), nullptr);
    }
    // The fixture's count of live engine objects proves the bar was freed.
}

} // namespace
