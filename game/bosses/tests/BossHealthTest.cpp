// The boss's health bar: a block a call up to the health, every missing block at once, and the
// bar hiding once its last block has gone.
#include "game/bosses/boss/BossHealth.h"

#include "engine/nodes/DrawNode.h"
#include "game/bosses/tests/BossTestFixture.h"

#include <gmock/gmock.h>

namespace {

using BossTesting::BossTest;

class BossHealthTest : public BossTest {
protected:
    // The base class comes first because it makes the scene. The bar needs to be in that running
    // scene for its blocks to animate when frames are stepped.
    void SetUp() override {
        BossTest::SetUp();
        m_bar = BossHealth::create();
        ASSERT_NE(m_bar, nullptr);
        m_scene->addChild(m_bar);
    }

    // Reads the bar's own list, which drops a block as soon as the health falls, while the block's
    // node remains a child until it has shrunk away.
    std::vector<float> BlockHeights() const {
        std::vector<float> ys;
        for (const Scena::DrawNode* block : m_bar->GetBlocks()) {
            ys.push_back(block->getPositionY());
        }
        return ys;
    }

    BossHealth* m_bar = nullptr;
};

TEST_F(BossHealthTest, GrowsOneBlockACallAndPopsEachIn) {
    // The bar has children besides its blocks, so the later counts are taken relative to this one.
    const std::size_t captionOnly = m_bar->getChildrenCount();
    for (int call = 0; call < 5; ++call) {
        m_bar->SetHealth(5);
    }
    // Block i sits at -20 * i, so the bar grows downwards and the fifth block is at -80.
    EXPECT_THAT(BlockHeights(), ::testing::ElementsAre(0.0f, -20.0f, -40.0f, -60.0f, -80.0f));
    EXPECT_EQ(m_bar->getChildrenCount(), captionOnly + 5);
    // The pop swells to 1.2 in the first 0.1 s and settles at 1.0 in the second.
    Step(0.1f);
    EXPECT_NEAR(m_bar->GetBlocks().back()->getScale(), 1.2f, 1e-3);
    Step(0.1f);
    EXPECT_NEAR(m_bar->GetBlocks().back()->getScale(), 1.0f, 1e-3);
    m_bar->SetHealth(5);
    EXPECT_EQ(m_bar->GetBlocks().size(), 5u) << "at the health nothing changes";
}

TEST_F(BossHealthTest, DropsEveryMissingBlockAtOnceAndHidesWhenEmpty) {
    const std::size_t captionOnly = m_bar->getChildrenCount();
    for (int call = 0; call < 5; ++call) {
        m_bar->SetHealth(5);
    }
    Step(0.3f);
    // One call takes three blocks off the list, though adding them took a call each.
    m_bar->SetHealth(2);
    EXPECT_THAT(BlockHeights(), ::testing::ElementsAre(0.0f, -20.0f));
    EXPECT_EQ(m_bar->getChildrenCount(), captionOnly + 5) << "shrinking away";
    Step(0.25f);
    EXPECT_EQ(m_bar->getChildrenCount(), captionOnly + 2);
    m_bar->SetHealth(0);
    // Measured from SetHealth(0), this is 0.15 s and the next check 0.25 s, one on either side of
    // the hiding.
    Step(0.15f);
    EXPECT_TRUE(m_bar->isVisible());
    Step(0.1f);
    EXPECT_FALSE(m_bar->isVisible()) << "hidden 0.2 s after the last block goes";
    EXPECT_EQ(m_bar->getChildrenCount(), captionOnly);
    m_bar->SetHealth(1);
    Step(1.0f / 120.0f);
    EXPECT_TRUE(m_bar->isVisible()) << "a new block's pop shows the bar again";
}

} // namespace
