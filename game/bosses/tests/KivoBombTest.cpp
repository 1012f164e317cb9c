// The bomb's picture over a core bomb: the fall and its marker, the explosion, and the fall
// into a trap door that ends without one.
#include "game/bosses/boss/KivoBomb.h"

#include "core/elements/traps/bombs/Bomb.h"
#include "core/level/grid/GridMap.h"
#include "core/level/traps/IntervalTrapElement.h"
#include "core/view/elements/NodeGridTracker.h"
#include "core/view/zorder/ZOrderCalculator.h"
#include "engine/assets/SpriteFrame.h"
#include "game/bosses/boss/KivoBomb2D.h"
#include "game/bosses/tests/BossTestFixture.h"

#include <gmock/gmock.h>
#include <memory>

namespace {

using BossTesting::BossTest;
using Zaro::EIntervalTrapState;

// Drives the bomb's picture by writing the core bomb's state and stepping time, then reads back
// its frame, position, scale and sounds. Start begins the fall and Active the explosion, while
// Announce in mid-fall turns the landing into a sinking. Make builds the chain of record, core
// bomb and node, and the node keeps depending on the bomb, so the map has to be emptied before
// Make runs again.
constexpr float kFrame = 1.0f / 240.0f;

class KivoBombTest : public BossTest {
protected:
    // A spawned bomb is already falling when its node is made: pass Start for it.
    void Make(float fall, float active, EIntervalTrapState before = EIntervalTrapState::Off) {
        m_record.gridPosition = {5, 5};
        m_record.startOffset = fall;
        m_record.activeDuration = active;
        m_record.transitionDuration = 0.3f;
        // Replaces and destroys the bomb of an earlier call, so the node made over that one must
        // be gone from the map by now.
        m_bomb = std::make_unique<Zaro::Bomb>(&m_record, nullptr);
        // Set before the node exists, so that the node is created over a bomb that is already in
        // this state.
        Set(before);
        m_node = KivoBomb2D::create(m_bomb.get(), m_zOrders, m_tracker);
        ASSERT_NE(m_node, nullptr);
        m_node->setScale(0.4f);
        m_node->setPosition(80.0f, 80.0f);
        m_map->addChild(m_node);
        m_picture = m_node->GetBomb();
    }
    void TearDown() override {
        // The nodes go while the bomb, the z-orders and the tracker they were created with are
        // still alive as members of the fixture.
        m_map->removeAllChildren();
        BossTest::TearDown();
    }
    void Set(EIntervalTrapState state) { m_bomb->GetIntervalTrapState()->state = state; }
    std::string BombFrame() const {
        return m_picture->GetBombSprite()->getSpriteFrame()->getName();
    }

    // Declared before the bomb that is given its address, so it is destroyed after it.
    Zaro::IntervalTrapElement m_record;
    std::unique_ptr<Zaro::Bomb> m_bomb;
    Zaro::GridMap m_grid;
    // Built from m_grid, which therefore has to be declared above it.
    Zaro::ZOrderCalculator m_zOrders{m_grid};
    Zaro::NodeGridTracker m_tracker;
    // Not owned here: the map's tree holds the node and its picture, so both pointers are good
    // from Make until the map is emptied.
    KivoBomb2D* m_node = nullptr;
    KivoBomb* m_picture = nullptr;
};

TEST_F(KivoBombTest, FallsOntoItsCellWhileTheMarkerPulsesTwice) {
    struct Row {
        const char* name;
        float fall;
        const char* lastFrame;
        float framesEnd;
    };
    // One cycle of the frames takes 0.25 s and only whole cycles are played: 1.0 s holds four, 0.9
    // s holds three and then keeps the last frame from 0.75 s on, and 0.2 s holds none and stays
    // on the first frame.
    const Row rows[] = {
        {"one second cycles the frames four times", 1.0f, "Bomb_3.png", 1.0f},
        {"0.9 s cycles three times and holds the last", 0.9f, "Bomb_3.png", 0.75f},
        {"0.2 s is too short for a cycle", 0.2f, "Bomb_1.png", 0.0f},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Make(row.fall, 1.0f);
        EXPECT_EQ(m_node->getContentSize(), (Scena::Size{160.0f, 160.0f}));
        EXPECT_EQ(m_picture->getLocalZOrder(), 1000000);
        // The bomb is transparent until its fall begins, so a node waiting in Off shows no bomb.
        EXPECT_EQ(m_picture->GetBombSprite()->getOpacity(), 0);
        TakePlayed();
        Set(EIntervalTrapState::Start);
        Step(2 * kFrame, kFrame);
        EXPECT_EQ(m_picture->GetBombSprite()->getOpacity(), 255);
        // The fall ends at a height of 110, and two frames in the bomb is still more than 600
        // units above that.
        EXPECT_GT(m_picture->GetBombSprite()->getPositionY(), 110.0f + 600.0f);
        EXPECT_EQ(TakePlayedPaths(), std::vector<std::string>{"sound/boss/bomb/fall.mp3"});
        Step(row.fall * 0.8f, kFrame);
        EXPECT_FALSE(m_picture->GetMarker()->isVisible())
            << "two pulses in four fifths of the fall";
        // The last fifth of the fall, with two frames to spare so that rounding cannot leave the
        // bomb just short of the ground.
        Step(row.fall * 0.2f + 2 * kFrame, kFrame);
        EXPECT_EQ(m_picture->GetBombSprite()->getPosition(), Scena::Vec2(80.0f, 110.0f));
        EXPECT_EQ(BombFrame(), row.lastFrame);
        // Takes the node away before the next row's Make destroys the bomb under it.
        m_map->removeAllChildren();
    }
}

TEST_F(KivoBombTest, ABombAlreadyFallingWhenItsNodeIsMadeFallsOnScreen) {
    TakePlayed();
    // The state does not change after the node is made, so the fall has to start from the state
    // found at creation.
    Make(1.0f, 1.0f, EIntervalTrapState::Start);
    Step(2 * kFrame, kFrame);
    EXPECT_EQ(m_picture->GetBombSprite()->getOpacity(), 255);
    EXPECT_GT(m_picture->GetBombSprite()->getPositionY(), 110.0f + 600.0f);
    EXPECT_EQ(TakePlayedPaths(), std::vector<std::string>{"sound/boss/bomb/fall.mp3"});
    Step(1.0f, kFrame);
    EXPECT_EQ(m_picture->GetBombSprite()->getPosition(), Scena::Vec2(80.0f, 110.0f));
    EXPECT_EQ(TakePlayed().size(), 0u) << "the fall is played once";
}

TEST_F(KivoBombTest, ABombAlreadyExplodingWhenItsNodeIsMadeShowsTheBlast) {
    TakePlayed();
    Make(1.0f, 1.0f, EIntervalTrapState::Active);
    Step(2.0f / 120.0f);
    EXPECT_EQ(m_picture->GetBombSprite()->getOpacity(), 255);
    // The blast is placed 70 units above the landing height of 110, with no fall having been
    // played.
    EXPECT_EQ(m_picture->GetBombSprite()->getPosition(), Scena::Vec2(80.0f, 180.0f));
    EXPECT_EQ(BombFrame(), "Explosion_Bomb_1.png");
    EXPECT_EQ(TakePlayedPaths(), std::vector<std::string>{"sound/boss/bomb/explosion.mp3"});
}

TEST_F(KivoBombTest, ExplodesWhereTheFallStopsAndEndsOnABlankFrame) {
    Make(1.0f, 1.0f);
    Set(EIntervalTrapState::Start);
    Step(0.5f);
    Set(EIntervalTrapState::Active);
    Step(2.0f / 120.0f);
    // Stopped halfway down, the bomb still jumps to the blast's fixed place, whatever height it
    // had reached.
    EXPECT_EQ(m_picture->GetBombSprite()->getPosition(), Scena::Vec2(80.0f, 180.0f));
    EXPECT_TRUE(m_picture->GetMarker()->isVisible()) << "the marker stays where the fall stopped";
    EXPECT_EQ(BombFrame(), "Explosion_Bomb_1.png");
    // Twelve frames over 1.3 s last about 0.108 s each. About 1.167 s after the start the eleventh
    // is showing; a further 0.1 s brings the twelfth, which is the blank one.
    Step(1.15f);
    EXPECT_EQ(BombFrame(), "Explosion_Bomb_11.png") << "twelve frames over 1.3 s";
    Step(0.1f);
    EXPECT_EQ(BombFrame(), "blank.png");
    Set(EIntervalTrapState::Exit);
    Step(0.2f);
    Set(EIntervalTrapState::Off);
    Step(0.2f);
    EXPECT_EQ(BombFrame(), "blank.png") << "2 and 3 start nothing";
    EXPECT_THAT(TakePlayedPaths(), ::testing::ElementsAre("sound/boss/bomb/fall.mp3",
                                                          "sound/boss/bomb/explosion.mp3"));
}

TEST_F(KivoBombTest, AFallIntoATrapDoorSinksWithoutAnExplosion) {
    Make(1.0f, 1.0f);
    Set(EIntervalTrapState::Start);
    Step(0.5f);
    // Announce arrives halfway through the fall; the fall itself carries on.
    Set(EIntervalTrapState::Announce);
    Step(0.3f);
    // At 0.8 s of a 1 s fall the decision is already made but the bomb is still in the air, so its
    // scale is untouched.
    EXPECT_TRUE(m_picture->ShouldFallIn());
    EXPECT_EQ(m_picture->GetBombSprite()->getScale(), 1.0f) << "nothing shows before it lands";
    Step(0.6f);
    EXPECT_EQ(m_picture->GetBombSprite()->getScale(), 0.0f);
    // It sinks 32 units below the landing height, to 78, while shrinking to nothing, all within
    // 0.4 s of landing.
    EXPECT_EQ(m_picture->GetBombSprite()->getPosition(), Scena::Vec2(80.0f, 110.0f - 32.0f));
    EXPECT_EQ(TakePlayedPaths(), std::vector<std::string>{"sound/boss/bomb/fall.mp3"});
}

} // namespace
