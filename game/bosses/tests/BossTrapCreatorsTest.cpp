// The bosses' creators as the trap factory calls them: each node of the boss floor's traps at
// the asset scale, the arm's phase and mirroring, and the creators installed for the factory.
#include "game/bosses/boss/KivoBossTrapCreators.h"

#include "core/elements/boss/Boss.h"
#include "core/elements/traps/IntervalTrap.h"
#include "core/elements/traps/bombs/Bomb.h"
#include "core/elements/traps/spawning/FollowHitTrap.h"
#include "core/level/traps/IntervalTrapElement.h"
#include "core/view/elements/NodeGridTracker.h"
#include "core/view/zorder/ZOrderCalculator.h"
#include "game/bosses/boss/BossArm.h"
#include "game/bosses/boss/BossKivo2D.h"
#include "game/bosses/boss/CannonBeamKivo2D.h"
#include "game/bosses/boss/FollowHitTrapKivo2D.h"
#include "game/bosses/boss/KivoBomb2D.h"
#include "game/bosses/tests/BossTestFixture.h"
#include "game/scenes/nodes/KivoNode1Mediator.h"
#include "testsupport/elements/BossFightFloor.h"
#include "testsupport/elements/ElementWorld.h"

#include <gmock/gmock.h>

namespace {

using BossTesting::BossTest;
using Zaro::Testing::BossFightFloor;

// Takes core traps out of a built boss floor, hands each to its creator and checks the node that
// comes back. The path is trap, creator, mediator, sprite: Made unwraps the mediator and parents
// the sprite to the fixture's map. The creators are reached through the global pointer that
// Install fills, so Install has to run before anything reads it. Teardown clears that pointer and
// empties the map before the base fixture shuts down.
class BossTrapCreatorsTest : public BossTest {
protected:
    void TearDown() override {
        // The pointer is global to the process, so left set it would still be seen by whichever
        // test runs next.
        g_bossTrapCreators = nullptr;
        m_map->removeAllChildren();
        BossTest::TearDown();
    }

    // The node a creator made, added to the map so that the test's end frees it.
    template <typename Node> Node* Made(Zaro::NodeMediator* mediator) {
        // The static_cast checks nothing, so the mediator must really be a KivoNode1Mediator. The
        // dynamic_cast does check: a sprite of another type comes back as null and is not added to
        // the map.
        auto* node = dynamic_cast<Node*>(static_cast<KivoNode1Mediator*>(mediator)->GetSprite());
        if (node != nullptr) {
            m_map->addChild(node);
        }
        return node;
    }
};

TEST_F(BossTrapCreatorsTest, EachBossTrapGetsItsNodeAtTheAssetScale) {
    KivoBossTrapCreators::Install();
    ASSERT_NE(g_bossTrapCreators, nullptr);
    Zaro::Testing::ElementWorld world(Zaro::Testing::BuildBossFightFloor(4, 3).BuildBytes());
    Zaro::ZOrderCalculator zOrders(world.GetMap().gridMapComponents.gridMap);
    Zaro::NodeGridTracker tracker;
    BossTrapCreators& creators = *g_bossTrapCreators;

    // A dynamic_cast to a reference throws on the wrong type, so a floor with another trap under
    // this number fails here.
    auto& boss = dynamic_cast<Zaro::Boss&>(world.TrapByNumber(BossFightFloor::kBoss));
    auto* face = Made<BossKivo2D>(creators.CreateBoss(4, boss, tracker, zOrders, nullptr));
    ASSERT_NE(face, nullptr);
    EXPECT_FLOAT_EQ(face->getScale(), 0.4f);

    auto& cannon = dynamic_cast<Zaro::IntervalTrap&>(world.TrapByNumber(BossFightFloor::kCannon0));
    auto* beam = Made<CannonBeamKivo2D>(creators.CreateCannonBeam(4, cannon, zOrders, tracker));
    ASSERT_NE(beam, nullptr);
    EXPECT_FLOAT_EQ(beam->getScale(), 0.4f);

    auto& armTrap = dynamic_cast<Zaro::FollowHitTrap&>(world.TrapByNumber(BossFightFloor::kArm1));
    auto* arm = Made<FollowHitTrapKivo2D>(creators.CreateFollowHitTrap(armTrap, zOrders, 3, true, nullptr));
    ASSERT_NE(arm, nullptr);
    EXPECT_FLOAT_EQ(arm->getScale(), 0.4f);
    EXPECT_EQ(arm->GetArm()->GetPhase(), 3);
    EXPECT_TRUE(arm->GetArm()->IsMirrored());

    // The bomb is built over a record of its own, not looked up in the floor. It gets the record's
    // address, and declaring the record first makes it outlive the bomb.
    Zaro::IntervalTrapElement record;
    record.startOffset = 1.0f;
    Zaro::Bomb bomb(&record, nullptr);
    auto* picture = Made<KivoBomb2D>(creators.CreateBomb(bomb, zOrders, tracker));
    ASSERT_NE(picture, nullptr);
    // At 0.4 a picture 160 units wide covers 64 units of the map.
    EXPECT_FLOAT_EQ(picture->getScale(), 0.4f);
}

} // namespace
