// The boss fight drawn offscreen: the eyes open under the brow with the health bar, an arm
// slamming, a cannon's beam firing down its column, and bombs falling and exploding, all driven
// from core states. The frame is the golden picture golden/boss_fight.png.
#include "game/bosses/boss/BossKivo2D.h"

#include "core/elements/boss/Boss.h"
#include "core/elements/traps/IntervalTrap.h"
#include "core/elements/traps/bombs/Bomb.h"
#include "core/elements/traps/spawning/FollowHitTrap.h"
#include "core/level/grid/GridMap.h"
#include "core/level/traps/IntervalTrapElement.h"
#include "core/view/elements/NodeGridTracker.h"
#include "core/view/zorder/ZOrderCalculator.h"
#include "engine/assets/SpriteFrame.h"
#include "engine/assets/TextureCache.h"
#include "engine/render/Renderer.h"
#include "engine/scenes/Scene.h"
#include "foundation/utilities/EasyRandom.h"
#include "game/bosses/boss/BossArm.h"
#include "game/bosses/boss/BossEye.h"
#include "game/bosses/boss/BossHealth.h"
#include "game/bosses/boss/CannonBeamKivo2D.h"
#include "game/bosses/boss/FollowHitTrapKivo2D.h"
#include "game/bosses/boss/KivoBomb2D.h"
#include "game/bosses/tests/BossTestFixture.h"
#include "testsupport/elements/BossFightFloor.h"
#include "testsupport/elements/ElementWorld.h"
#include "testsupport/engine/RenderTestFixture.h"

#include <gmock/gmock.h>
#include <memory>

namespace {

using BossTesting::BossTest;
using Scena::Testing::matchesGolden;
using Scena::Testing::near;
using Scena::Testing::pixelAt;
using Zaro::EFollowHitTrapState;
using Zaro::EIntervalTrapState;
using Zaro::Testing::BossFightFloor;

constexpr int kWidth = 1024;
constexpr int kHeight = 576;

class BossPictureTest : public BossTest {
protected:
    void TearDown() override {
        m_map->removeAllChildren();
        // What the renderer still holds of this test's pictures goes before the count of objects.
        director().end();
        Scena::TextureCache::getInstance().removeAllTextures();
        Scena::Testing::sharedOffscreen(kWidth, kHeight).renderer().releaseUnusedTextures();
        BossTest::TearDown();
    }

    Scena::Image Draw() { return Scena::Testing::sharedOffscreen(kWidth, kHeight).draw(*m_scene); }
};

Zaro::IntervalTrapElement TimedRecord(Zaro::IntervalTrapElement record, float start, float active) {
    record.startOffset = start;
    record.activeDuration = active;
    record.transitionDuration = 1.0f;
    return record;
}

TEST_F(BossPictureTest, TheFaceWithItsBarACannonFiringAndBombs) {
    Zavediduver::EasyRandom::Seed(3);
    Zaro::Testing::ElementWorld world(Zaro::Testing::BuildBossFightFloor(2, 4).BuildBytes());
    Zaro::ZOrderCalculator zOrders(world.GetMap().gridMapComponents.gridMap);
    Zaro::NodeGridTracker tracker;
    // A floor colour under everything, so that dark pictures show.
    m_scene->addChild(Scena::LayerColor::create({70, 74, 86, 255}), -1);

    auto& boss = dynamic_cast<Zaro::Boss&>(world.TrapByNumber(BossFightFloor::kBoss));
    BossKivo2D* face = BossKivo2D::CreateWithLocator(2, &boss, tracker, zOrders, nullptr);
    ASSERT_NE(face, nullptr);
    face->setScale(0.4f);
    face->setPosition(230.0f, 300.0f);
    m_map->addChild(face);

    Zaro::LineIntervalTrapElement line;
    line.gridPosition = {10, 12};
    line.length = 4;
    static_cast<Zaro::IntervalTrapElement&>(line) = TimedRecord(line, 0.0f, 2.0f);
    line.length = 4;
    Zaro::LineIntervalTrap cannonTrap(&line, nullptr);
    CannonBeamKivo2D* cannon = CannonBeamKivo2D::create(2, &cannonTrap, zOrders, tracker);
    ASSERT_NE(cannon, nullptr);
    cannon->setScale(0.4f);
    cannon->setPosition(860.0f, 300.0f);
    m_map->addChild(cannon);

    Zaro::IntervalTrapElement fallingRecord = TimedRecord({}, 1.0f, 1.0f);
    Zaro::IntervalTrapElement blastRecord = TimedRecord({}, 1.0f, 1.0f);
    Zaro::Bomb falling(&fallingRecord, nullptr);
    Zaro::Bomb blast(&blastRecord, nullptr);
    KivoBomb2D* bombs[2] = {KivoBomb2D::create(&falling, zOrders, tracker),
                            KivoBomb2D::create(&blast, zOrders, tracker)};
    for (int i = 0; i < 2; ++i) {
        ASSERT_NE(bombs[i], nullptr);
        bombs[i]->setScale(0.4f);
        bombs[i]->setPosition(380.0f + 130.0f * i, 40.0f);
        m_map->addChild(bombs[i]);
    }

    // The boss comes in; then the cannon fires, the bombs fall and one explodes.
    boss.GetBossState()->state = 1;
    Step(3.0f);
    cannonTrap.GetIntervalTrapState()->state = EIntervalTrapState::Start;
    falling.GetIntervalTrapState()->state = EIntervalTrapState::Start;
    blast.GetIntervalTrapState()->state = EIntervalTrapState::Start;
    Step(0.6f);
    cannonTrap.GetIntervalTrapState()->state = EIntervalTrapState::Active;
    Step(0.45f);
    blast.GetIntervalTrapState()->state = EIntervalTrapState::Active;
    Step(0.35f);

    const Scena::Image frame = Draw();
    // The first block of the health bar, filled red, at the bar's origin.
    ASSERT_NE(face->GetHealthBar(), nullptr);
    EXPECT_TRUE(near(pixelAt(frame, face->GetHealthBar()->convertToWorldSpace({0.0f, 0.0f})), {255, 0, 0, 255}, 6));
    // The left eye open: its black shutter in the middle of the white bulb, the brow above.
    const Scena::Vec2 eye = face->GetLeftEye()->convertToWorldSpace({0.0f, 0.0f});
    EXPECT_TRUE(near(pixelAt(frame, eye), {0, 0, 0, 255}));
    EXPECT_TRUE(near(pixelAt(frame, eye + Scena::Vec2(18.0f, 0.0f)), {250, 250, 245, 255}, 6));
    EXPECT_TRUE(near(pixelAt(frame, {300.0f, 340.0f}), {60, 50, 70, 255}, 6));
    // The beam's core down the cannon's column.
    EXPECT_TRUE(near(pixelAt(frame, {858.0f, 176.0f}), {255, 195, 238, 255}, 6));
    // Nothing is drawn in the corner of the screen.
    EXPECT_TRUE(near(pixelAt(frame, {1010.0f, 560.0f}), {70, 74, 86, 255}));
    EXPECT_TRUE(matchesGolden(frame, "boss_fight", 8, "game/bosses/tests/golden/"));
}

TEST_F(BossPictureTest, AnArmSlammingOntoItsPoint) {
    Zavediduver::EasyRandom::Seed(3);
    Zaro::Testing::ElementWorld world(Zaro::Testing::BuildBossFightFloor(2, 4).BuildBytes());
    Zaro::ZOrderCalculator zOrders(world.GetMap().gridMapComponents.gridMap);
    m_scene->addChild(Scena::LayerColor::create({70, 74, 86, 255}), -1);
    auto& armTrap = dynamic_cast<Zaro::FollowHitTrap&>(world.TrapByNumber(BossFightFloor::kArm0));
    FollowHitTrapKivo2D* arm = FollowHitTrapKivo2D::create(&armTrap, zOrders);
    ASSERT_NE(arm, nullptr);
    arm->SetPhase(2);
    arm->setScale(0.4f);
    arm->setPosition(560.0f, 40.0f);
    m_map->addChild(arm);

    armTrap.GetFollowHitTrapState()->state = EFollowHitTrapState::Waiting;
    Step(1.0f);
    armTrap.GetFollowHitTrapState()->state = EFollowHitTrapState::Following;
    armTrap.GetFollowHitTrapState()->armPoint = {400, 60};
    Step(1.0f);
    armTrap.GetFollowHitTrapState()->state = EFollowHitTrapState::Descending;
    Step(0.1f + 11.0f / 24.0f);

    const Scena::Image frame = Draw();
    EXPECT_EQ(arm->GetArm()->getSpriteFrame()->getName(), "Arm_Slam_9.png");
    // The red joint of the arm come down over its point (the scene shakes with the slam).
    EXPECT_TRUE(near(pixelAt(frame, {400.0f, 140.0f}), {200, 60, 70, 255}, 6));
    EXPECT_TRUE(near(pixelAt(frame, {1010.0f, 560.0f}), {70, 74, 86, 255}));
    EXPECT_TRUE(matchesGolden(frame, "boss_arm_slam", 8, "game/bosses/tests/golden/"));
}

} // namespace
