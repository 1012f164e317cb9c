// The cheek piece of the boss face: its lid and rise, its red flash, and the lightning bolt
// it sends to a tile.
#include "game/bosses/boss/BossCheek.h"

#include "game/bosses/boss/BossLightning.h"
#include "game/bosses/tests/BossTestFixture.h"

#include <gmock/gmock.h>

namespace {

using BossTesting::BossTest;

// Puts each cheek under the base fixture's map and steps the clock past its animations, then reads
// the pose they left. The bolts of the length test are only created and measured.
class BossCheekTest : public BossTest {};

// A bolt is 60 units wider than the length asked for, and its segments are that width over 120,
// rounded up: 240 gives 300 / 120 = 2.5, so 3 segments. A negative length counts as 0, and a huge
// one stops at kMaxSegments.
TEST_F(BossCheekTest, ABoltHasTheFewestSegmentsThatCoverItsLength) {
    // The bolt frames are 120 units wide.
    struct Row {
        int length;
        std::size_t segments;
        float width;
    };
    const Row rows[] = {{0, 1, 60.0f}, {120, 2, 180.0f}, {240, 3, 300.0f}, {300, 3, 360.0f},
                        {-50, 1, 60.0f}, {1000000000, BossLightning::kMaxSegments, 0.0f}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.length);
        BossLightning* bolt = BossLightning::create(row.length);
        ASSERT_NE(bolt, nullptr);
        ASSERT_EQ(bolt->GetSegments().size(), row.segments);
        EXPECT_EQ(bolt->GetSegments()[0]->getPosition(), Scena::Vec2(60.0f, 150.0f));
        // A width of 0 marks the row whose size is not checked, the one that reaches the segment
        // limit.
        if (row.width > 0.0f) {
            EXPECT_EQ(bolt->getContentSize().width, row.width);
            // Segment centres are 120 apart from 60 on, so the third of three sits at 300.
            EXPECT_EQ(bolt->GetSegments().back()->getPositionX(), 60.0f + 120.0f * (row.segments - 1));
        }
    }
}

TEST_F(BossCheekTest, RisesFromUnderItsLidAndSinksBack) {
    BossCheek* cheek = BossCheek::create();
    ASSERT_NE(cheek, nullptr);
    m_map->addChild(cheek);
    EXPECT_FALSE(cheek->GetCheekLayer()->isVisible());
    cheek->Show();
    Step(0.6f);
    EXPECT_FALSE(cheek->GetLid()->isVisible());
    EXPECT_TRUE(cheek->GetCheekLayer()->isVisible());
    EXPECT_EQ(cheek->GetCheekLayer()->getPosition(), Scena::Vec2(0.0f, 0.0f));
    // The flash is red after 0.1 s and gone after 0.2 s.
    cheek->Zap();
    Step(0.1f);
    EXPECT_EQ(cheek->GetCheek()->getColor(), (Scena::Color3B{255, 0, 0}));
    Step(0.1f);
    EXPECT_EQ(cheek->GetCheek()->getColor(), (Scena::Color3B{255, 255, 255}));
    cheek->Hide();
    Step(0.6f);
    EXPECT_FALSE(cheek->GetCheekLayer()->isVisible());
    EXPECT_TRUE(cheek->GetLid()->isVisible());
    // The lid must be back at its exact place and size, not just visible.
    EXPECT_EQ(cheek->GetLid()->getPosition(), Scena::Vec2(0.0f, 0.0f));
    EXPECT_EQ(cheek->GetLid()->getScale(), 1.0f);
}

TEST_F(BossCheekTest, ZapsATileWithABoltForThreeSeconds) {
    BossCheek* cheek = BossCheek::create();
    ASSERT_NE(cheek, nullptr);
    cheek->setPosition(100.0f, 100.0f);
    m_map->addChild(cheek);
    cheek->Show();
    Step(0.6f);
    const std::size_t before = m_map->getChildrenCount();
    // The bolt is added to the cheek's parent in the call itself, before any step, so its place is
    // in map coordinates: between y 100 and 460 that is 280.
    cheek->ZapTile(Scena::Vec2(100.0f, 460.0f));
    ASSERT_EQ(m_map->getChildrenCount(), before + 1);
    auto* bolt = dynamic_cast<BossLightning*>(m_map->getChildren().back());
    ASSERT_NE(bolt, nullptr);
    EXPECT_EQ(bolt->getPosition(), Scena::Vec2(100.0f, 280.0f)) << "half way to the tile";
    EXPECT_NEAR(bolt->getRotation(), 90.0f, 1e-3);
    EXPECT_EQ(bolt->GetSegments().size(), 4u) << "360 units: 3.5 segments, rounded up";
    // 2.9 s and then 3.1 s bracket the bolt's three seconds; it removes itself from the map.
    Step(2.9f);
    EXPECT_EQ(m_map->getChildrenCount(), before + 1);
    Step(0.2f);
    EXPECT_EQ(m_map->getChildrenCount(), before);
}

} // namespace
