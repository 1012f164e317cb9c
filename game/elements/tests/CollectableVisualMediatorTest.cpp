// The pick-ups: the bob over the shadow, the cake's vanish, the coin's and the hat's flights
// with their sounds and timing, the pop-in, and what a second or a missing call leaves.
#include "game/elements/collectables/CollectableVisualMediator.h"

#include "engine/nodes/DrawNode.h"
#include "game/elements/tests/ElementTestFixture.h"

#include <gmock/gmock.h>

namespace {

using ::testing::AnyOf;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

class CollectableVisualMediatorTest : public ElementTesting::ElementTest {
protected:
    // The mediators go first because they work on the nodes, and the test's own references are
    // given up before the fixture takes the scene down.
    void TearDown() override {
        m_visuals.clear();
        for (Scena::Node* node : m_kept) {
            node->release();
        }
        ElementTest::TearDown();
    }
    // A pick-up at the screen's centre under its mediator, held by the test so that its
    // removal can be seen.
    template <typename M, typename... Args> M& PickUp(const char* frame, Args&&... args) {
        Scena::Sprite* sprite = CentredSprite(frame);
        sprite->setScale(0.4f);
        sprite->retain();
        m_kept.push_back(sprite);
        auto visual = std::make_unique<M>(nullptr, std::forward<Args>(args)...);
        visual->SetNode(sprite);
        M& result = *visual;
        m_visuals.push_back(std::move(visual));
        return result;
    }
    // Counts the drawn children, which tells a replaced shadow from one added beside the old.
    static std::size_t Shadows(const Scena::Node* node) {
        std::size_t shadows = 0;
        for (const Scena::Node* child : node->getChildren()) {
            shadows += dynamic_cast<const Scena::DrawNode*>(child) != nullptr ? 1 : 0;
        }
        return shadows;
    }

    std::vector<std::unique_ptr<KivoVisualNodeMediator>> m_visuals;
    std::vector<Scena::Node*> m_kept;
};

TEST_F(CollectableVisualMediatorTest, AlreadyCollectedAtTheStartGoesAtOnceWithoutSound) {
    auto& coin = PickUp<CoinVisualMediator>("coin_0001.png");
    // Setting a state is not playing its animation: the pick-up must go within a frame, with no
    // flight and no clip.
    coin.SetState(CollectableVisualMediator::kCollected);
    runFrames(1, 0.01f);
    EXPECT_EQ(coin.GetNode()->getParent(), nullptr);
    EXPECT_EQ(coin.GetShadow(), nullptr);
    EXPECT_THAT(playedClips(), IsEmpty());
}

TEST_F(CollectableVisualMediatorTest, ACoinFliesUpRightWithOneCoinSoundAndGoesAfterHalfASecond) {
    auto& coin = PickUp<CoinVisualMediator>("coin_0001.png");
    Scena::Node* node = coin.GetNode();
    coin.SetState(CollectableVisualMediator::kNotCollected);
    ASSERT_NE(coin.GetShadow(), nullptr);
    const Scena::Vec2 start = node->getPosition();
    coin.PlayStateAnimation(0, CollectableVisualMediator::kCollected);
    // Checked before any frame has run: the shadow goes as the flight starts, not when it ends.
    EXPECT_EQ(coin.GetShadow(), nullptr);
    runFrames(1, 0.01f);
    EXPECT_THAT(playedClips(), ElementsAre(AnyOf("sound/items/coin_1.mp3", "sound/items/coin_2.mp3",
                                                 "sound/items/coin_3.mp3")));
    // Brings the time to 0.49 s, just short of the end, so the coin is still on the map but has
    // covered nearly its whole path. The next 0.02 s crosses the half second.
    runFrames(1, 0.48f);
    EXPECT_EQ(node->getParent(), m_map);
    EXPECT_GT(node->getPositionX(), start.x + 500);
    EXPECT_GT(node->getPositionY(), start.y + 600);
    runFrames(1, 0.02f);
    EXPECT_EQ(node->getParent(), nullptr);
}

// The same half second as the coin's, checked at 0.49 s and 0.51 s, but towards the left. The
// cake's frame serves as the picture, since the flight comes from the mediator.
TEST_F(CollectableVisualMediatorTest, AHatFliesUpLeftWithATwinkle) {
    auto& hat = PickUp<HatVisualMediator>("cake_0.png");
    Scena::Node* node = hat.GetNode();
    hat.SetState(CollectableVisualMediator::kNotCollected);
    const Scena::Vec2 start = node->getPosition();
    hat.PlayStateAnimation(0, CollectableVisualMediator::kCollected);
    runFrames(1, 0.49f);
    EXPECT_THAT(playedClips(), ElementsAre("sound/cutscene/twinkle.mp3"));
    EXPECT_LT(node->getPositionX(), start.x - 500);
    runFrames(1, 0.02f);
    EXPECT_EQ(node->getParent(), nullptr);
}

TEST_F(CollectableVisualMediatorTest, ACakeSimplyVanishesWithABite) {
    auto& cake = PickUp<CollectableVisualMediator>("cake_0.png", "sound/items/bite.mp3");
    cake.SetState(CollectableVisualMediator::kNotCollected);
    cake.PlayStateAnimation(0, CollectableVisualMediator::kCollected);
    // The bite is heard at once, while the removal is only checked after the next frame.
    EXPECT_THAT(playedClips(), ElementsAre("sound/items/bite.mp3"));
    runFrames(1, 0.01f);
    EXPECT_EQ(cake.GetNode()->getParent(), nullptr);
}

TEST_F(CollectableVisualMediatorTest, AHiddenPickUpPopsInToTheAssetScaleWithTheBubble) {
    auto& coin = PickUp<CoinVisualMediator>("coin_0001.png");
    // Visual state 1 is the hidden one. The scale must be 0 as well as the node invisible, so that
    // the pop-in grows from nothing.
    coin.SetVisualState(1);
    EXPECT_FALSE(coin.GetNode()->isVisible());
    EXPECT_EQ(coin.GetNode()->getScale(), 0.0f);
    coin.PlayVisualStateAnimation(1, 0);
    EXPECT_THAT(playedClips(), ElementsAre("sound/cutscene/bubble.mp3"));
    // At 0.2 s the pop-in overshoots to 1.1 times the final scale, 0.4 * 1.1 = 0.44, and by 0.3 s
    // it has settled at 0.4.
    runFrames(1, 0.2f);
    EXPECT_NEAR(coin.GetNode()->getScale(), 0.44f, 0.001f);
    runFrames(1, 0.1f);
    EXPECT_FLOAT_EQ(coin.GetNode()->getScale(), 0.4f);
    EXPECT_TRUE(coin.GetNode()->isVisible());
}

TEST_F(CollectableVisualMediatorTest, ASecondUncollectedReplacesTheShadowAndItsPulse) {
    auto& cake = PickUp<CollectableVisualMediator>("cake_0.png", "sound/items/bite.mp3");
    cake.PlayUncollected();
    Scena::DrawNode* first = cake.GetShadow();
    // The second call stands for a state that is announced twice; it must leave one shadow, a new
    // one.
    cake.PlayUncollected();
    EXPECT_NE(cake.GetShadow(), first);
    EXPECT_EQ(Shadows(cake.GetNode()), 1u);
    // The shadow stays on the floor, shrunk, while the pick-up is up.
    const float floor = cake.GetShadow()->convertToWorldSpace({0, 0}).y;
    const float bottom = cake.GetNode()->getPositionY();
    // Half a second brings the bob to its top, where the pick-up is 5 up and the shadow at its
    // smallest, 0.7.
    runFrames(1, 0.5f);
    EXPECT_NEAR(cake.GetNode()->getPositionY(), bottom + 5.0f, 0.01f);
    EXPECT_NEAR(cake.GetShadow()->convertToWorldSpace({0, 0}).y, floor, 0.01f);
    EXPECT_NEAR(cake.GetShadow()->getScale(), 0.7f, 0.001f);
}

TEST_F(CollectableVisualMediatorTest, OtherStatesAndANodelessMediatorChangeNothing) {
    auto& coin = PickUp<CoinVisualMediator>("coin_0001.png");
    // Both ways into a state are tried for each number, and none may leave a shadow, an action or
    // a sound behind.
    for (unsigned int state : {1u, 2u, 4u, 255u}) {
        coin.SetState(state);
        coin.PlayStateAnimation(0, state);
    }
    coin.SetVisualState(2);
    coin.PlayVisualStateAnimation(0, 2);
    EXPECT_EQ(coin.GetShadow(), nullptr);
    EXPECT_EQ(coin.GetNode()->getNumberOfRunningActions(), 0u);
    EXPECT_THAT(playedClips(), IsEmpty());

    // A mediator without a node has to accept every call. These use the states that do act on a
    // real pick-up, so each would reach for the node.
    CoinVisualMediator nodeless(nullptr);
    nodeless.SetVisualState(0);
    nodeless.SetState(0);
    nodeless.PlayStateAnimation(0, 3);
    nodeless.PlayVisualStateAnimation(1, 0);
    EXPECT_EQ(nodeless.GetShadow(), nullptr);
}

} // namespace
