/*
 * Runs the dust and explosion actions on sprites under the map node and steps time finely enough
 * to look just before and just after the moments that matter. Dust is random, so the generator is
 * seeded and the checks allow ranges instead of exact places. Actions that remove their own sprite
 * are watched through the map's children or through an extra reference held by the test.
 */
#include "engine/actions/Action.h"
#include "engine/assets/SpriteFrame.h"
#include "engine/nodes/Sprite.h"
#include "game/characters/DeathExplodeFrame2D.h"
#include "game/characters/DustCreator.h"
#include "game/characters/ExplodeHelper.h"
#include "game/characters/ResetableSprite.h"
#include "game/characters/tests/CharacterTestFixture.h"

#include <gtest/gtest.h>
#include <vector>

namespace CharacterTesting {
namespace {

class DustTest : public CharacterTest {
protected:
    void SetUp() override {
        CharacterTest::SetUp();
        // The generator is static and carries its state from test to test; a fixed seed makes the
        // dust independent of what ran before.
        DustCreator::Seed(5489);
        m_target = Scena::Sprite::createWithSpriteFrameName("vivav_cool.png");
        m_map->addChild(m_target, 40);
        m_target->setPosition(100, 80);
    }

    // Takes each child of the map except the target for a puff, with an unchecked cast, so a test
    // that calls this must add nothing else to the map. The returned list is separate from the
    // children, which may be removed while it is walked.
    std::vector<Scena::Sprite*> Puffs() const {
        std::vector<Scena::Sprite*> puffs;
        for (Scena::Node* child : m_map->getChildren()) {
            if (child != m_target) {
                puffs.push_back(static_cast<Scena::Sprite*>(child));
            }
        }
        return puffs;
    }

    Scena::Sprite* m_target = nullptr;
};

TEST_F(DustTest, WalkDustReleasesFourToTenPuffsAtTheFeetAsEachDelayEnds) {
    for (int run = 0; run < 20; ++run) {
        m_target->runAction(DustCreator::CreateWalkDustPuffs(m_map, m_target));
        Step(0.001f);
        const std::vector<Scena::Sprite*> puffs = Puffs();
        ASSERT_GE(puffs.size(), 4u);
        ASSERT_LE(puffs.size(), 10u);
        for (Scena::Sprite* puff : puffs) {
            // The target was added at z-order 40, and the puffs go 100 above it.
            EXPECT_EQ(puff->getLocalZOrder(), 140);
            EXPECT_FLOAT_EQ(puff->getScaleY(), 0.15f);
        }
        // The first is placed on its first step, under where the target stands then; its
        // eased drift has already carried it a little in that millisecond.
        Step(0.001f);
        EXPECT_NEAR(puffs[0]->getPositionX(), 100, 4.0f);
        // The feet are 7 below the target's position: 80 - 7 = 73 here, and 90 - 7 = 83 after the
        // move.
        EXPECT_NEAR(puffs[0]->getPositionY(), 73, 4.0f);
        // Moved while later puffs still wait, to show that a puff takes its place when its delay
        // ends and not when the action is created.
        m_target->setPosition(160, 90);
        // The last puff waits at least 0.01 s per puff after the first, at most 0.06.
        const float last = 0.01f * float(puffs.size() - 1);
        // Two milliseconds have already passed. With 4 puffs the last waits at least 0.03 s, and
        // this step of 0.027 s ends at 0.029 s, when it must still be unplaced at the origin.
        Step(last - 0.003f);
        EXPECT_EQ(puffs.back()->getPosition(), Scena::Vec2(0, 0));
        // Covers the longest possible wait of the last puff; 4 puffs give 0.24 s.
        StepFor(0.06f * float(puffs.size()), 0.005f);
        // Where the target stood when the puff's delay ended, give or take its drift of at
        // most 16 each way.
        EXPECT_NEAR(puffs.back()->getPositionX(), 160, 16.5f);
        EXPECT_NEAR(puffs.back()->getPositionY(), 83, 16.5f);
        // Long enough for the puffs to fade and leave, so the next run finds none but its own.
        StepFor(2.0f, 0.05f);
        EXPECT_TRUE(Puffs().empty());
        m_target->setPosition(100, 80);
    }
}

TEST_F(DustTest, TheSameSeedRaisesTheSameDust) {
    const auto shapes = [&] {
        // Durations stand in for the random shape of a puff. The actions are only created, so
        // nothing here depends on frames.
        std::vector<float> durations;
        for (int i = 0; i < 5; ++i) {
            Scena::FiniteTimeAction* puff = DustCreator::CreateDustPuffBrown();
            durations.push_back(puff->getDuration());
        }
        return durations;
    };
    DustCreator::Seed(77);
    const std::vector<float> first = shapes();
    DustCreator::Seed(77);
    EXPECT_EQ(shapes(), first);
    DustCreator::Seed(78);
    EXPECT_NE(shapes(), first);
}

TEST_F(DustTest, APuffCleanedUpBeforeItsDelayGivesItsTargetBack) {
    // A frame passes before the count is taken, so that references still pending from setup don't
    // blur the comparison at the end.
    Step(0.001f);
    const uint32_t held = m_target->referenceCount();
    m_target->runAction(DustCreator::CreateMotionDustPuff(m_map, m_target, 6));
    Step(0.001f);
    // Waiting puffs hold references to the target. Removing them before their delays end must give
    // back exactly as many as they took.
    EXPECT_GT(m_target->referenceCount(), held);
    for (Scena::Sprite* puff : Puffs()) {
        puff->removeFromParent();
    }
    EXPECT_EQ(m_target->referenceCount(), held);
}

TEST_F(DustTest, DirectionalDustPlaysItsFramesOverFourTenthsAndLeaves) {
    struct Row {
        const char* name;
        Scena::FiniteTimeAction* (*create)();
        const char* last;
    };
    const Row rows[] = {
        {"small", &DustCreator::CreateDustDirectionalSmall, "Dust_Directional_Small_7.png"},
        {"large", &DustCreator::CreateDustDirectionalLarge, "Dust_Directional_Large_6.png"},
    };
    for (const Row& row : rows) {
        Scena::Sprite* dust = Scena::Sprite::create();
        m_map->addChild(dust);
        // Kept here past its removal, to be looked at.
        dust->retain();
        Scena::FiniteTimeAction* action = row.create();
        EXPECT_NEAR(action->getDuration(), 0.4f, 1e-5) << row.name;
        dust->runAction(action);
        // Stops 0.01 s before the end, while the last frame still shows. The next 0.03 s pass the
        // end, where the sprite takes itself out of the map.
        StepFor(0.39f, 0.01f);
        EXPECT_EQ(dust->getSpriteFrame()->getName(), row.last) << row.name;
        StepFor(0.03f, 0.01f);
        EXPECT_EQ(dust->getParent(), nullptr) << row.name;
        dust->release();
    }
}

class ExplosionTest : public CharacterTest {};

TEST_F(ExplosionTest, TheDeathActionResetsThePartsAndThrowsEachAway) {
    ResetableSprite* body = ResetableSprite::create();
    m_map->addChild(body);
    // A body without parts must still give an action that can run, and one that ends at once.
    DeathExplodeFrame2D empty(body);
    body->runAction(empty.CreateDeathAction());
    Step(0.01f);
    EXPECT_EQ(body->getNumberOfRunningActions(), 0u);

    std::vector<Scena::Sprite*> parts;
    for (int i = 0; i < 5; ++i) {
        Scena::Sprite* part = Scena::Sprite::createWithSpriteFrameName("vivav_giblet_arm.png");
        m_map->addChild(part);
        part->setPosition(40, 40);
        // Hidden beforehand, so that a visible part after the first step shows that the death
        // action reset it.
        part->setVisible(false);
        body->AddPart(part);
        parts.push_back(part);
    }
    DeathExplodeFrame2D death(body);
    body->runAction(death.CreateDeathAction());
    Step(0.001f);
    for (Scena::Sprite* part : parts) {
        EXPECT_TRUE(part->isVisible());
        EXPECT_EQ(part->getNumberOfRunningActions(), 1u);
        EXPECT_TRUE(part->isCascadeOpacityEnabled());
    }
    StepFor(1.1f, 0.02f);
    for (Scena::Sprite* part : parts) {
        EXPECT_EQ(part->getNumberOfRunningActions(), 0u);
        EXPECT_EQ(part->getOpacity(), 0);
        EXPECT_NE(part->getPosition(), Scena::Vec2(0, 0));
    }
    body->Reset();
    for (Scena::Sprite* part : parts) {
        // Reset returns a part to the origin, not to the 40, 40 it was given above.
        EXPECT_EQ(part->getPosition(), Scena::Vec2(0, 0));
        EXPECT_EQ(part->getOpacity(), 255);
        EXPECT_FLOAT_EQ(part->getRotation(), 0);
    }
}

TEST_F(ExplosionTest, EveryThrowEndsInvisibleWithinItsTime) {
    using Throw = void (*)(Scena::Node*);
    struct Row {
        const char* name;
        Throw run;
        float seconds;
    };
    const Row rows[] = {{"flat", &ExplodeHelper::RunExplodeNoBounce2D, 1.0f},
                        {"deep", &ExplodeHelper::RunExplodeNoBounce3D, 1.0f},
                        {"bouncing", &ExplodeHelper::RunExplodeWithBounce2D, 4.25f},
                        {"deep bouncing", &ExplodeHelper::RunExplodeWithBounce3D, 4.25f}};
    for (const Row& row : rows) {
        Scena::Sprite* part = Scena::Sprite::createWithSpriteFrameName("vivav_giblet_leg.png");
        m_map->addChild(part);
        row.run(part);
        // Goes 0.05 s past the limit, so a throw that ends exactly on time is over: 21 frames for
        // 1 s, 86 for 4.25 s.
        StepFor(row.seconds + 0.05f, 0.05f);
        EXPECT_EQ(part->getNumberOfRunningActions(), 0u) << row.name;
        EXPECT_EQ(part->getOpacity(), 0) << row.name;
    }
}

} // namespace
} // namespace CharacterTesting
