// The animal cage and the people jar: the cage's parts and its animals spread from left to
// right and drawn back to front, and the jar's floating figure.
#include "engine/actions/Action.h"
#include "engine/nodes/Sprite.h"
#include "game/bosses/setpieces/P4AnimatedSprite.h"
#include "game/bosses/setpieces/P4Assets.h"
#include "game/bosses/setpieces/P4Cage.h"
#include "game/bosses/setpieces/PeopleJar.h"
#include "game/elements/tests/SetPieceTestFixture.h"

#include <cmath>
#include <gtest/gtest.h>
#include <vector>

namespace {

using SetPieceTesting::SetPieceTest;

// Checks how a cage places its bars and animals and how the jar holds and moves its figure.
// Animals come from P4Assets without a parent; SetAnimals makes them children of the cage, spreads
// them over the floor and starts their loops. Depth is expressed by the order of the children, so
// the tests read that order back to see what is drawn first.
class P4CageTest : public SetPieceTest {
protected:
    static std::vector<P4AnimatedSprite*> Animals(int count, P4Animals kind, bool small) {
        std::vector<P4AnimatedSprite*> animals;
        for (int i = 0; i < count; ++i) {
            animals.push_back(P4Assets::GetAnimal(kind, small));
        }
        return animals;
    }
    // Keeps the cage's own child order, which is the drawing order among animals of equal z-order,
    // and skips the floor and bars.
    static std::vector<P4AnimatedSprite*> AnimalsIn(const P4Cage& cage) {
        std::vector<P4AnimatedSprite*> animals;
        for (Scena::Node* child : cage.getChildren()) {
            if (auto* animal = dynamic_cast<P4AnimatedSprite*>(child)) {
                animals.push_back(animal);
            }
        }
        return animals;
    }
};

TEST_F(P4CageTest, ACageStandsOnItsFloorWithEvenlySpacedBars) {
    for (P4Cage::Type type : {P4Cage::Small, P4Cage::Big}) {
        P4Cage* cage = P4Cage::create(type);
        ASSERT_NE(cage, nullptr);
        const Scena::Size bottom = cage->GetBottom()->getContentSize();
        EXPECT_EQ(cage->GetBottom()->getPosition(), Scena::Vec2(bottom.width * 0.5f, bottom.height * 0.5f));
        std::vector<float> bars;
        for (Scena::Node* child : cage->getChildren()) {
            // Bars are told from the other parts by their z-order of 2, which also draws them in
            // front of the animals at 1.
            if (child->getLocalZOrder() == 2) {
                bars.push_back(child->getPositionX());
            }
        }
        // Has to stop the test on a wrong count, since the gap below reads the first two bars.
        ASSERT_EQ(int(bars.size()), type == P4Cage::Small ? 4 : 5);
        const float gap = bars[1] - bars[0];
        for (std::size_t i = 1; i < bars.size(); ++i) {
            EXPECT_NEAR(bars[i] - bars[i - 1], gap, 1e-3f);
        }
        EXPECT_EQ(cage->getAnchorPoint(), Scena::Vec2(0.5f, 0.5f));
    }
    // An unknown type gives null here, whereas P4Assets throws for an unknown kind.
    EXPECT_EQ(P4Cage::create(static_cast<P4Cage::Type>(2)), nullptr);
}

TEST_F(P4CageTest, AnimalsSpreadFromLeftToRightAndTheNearestIsDrawnLast) {
    P4Cage* cage = P4Cage::create(P4Cage::Big);
    m_map->addChild(cage);
    const Scena::Size bottom = cage->GetBottom()->getContentSize();
    const float left = 50.0f;
    // The margins are 50 on the left and 30 on the right. Seven animals make six gaps, so the
    // fourth belongs at the middle of the span and the last at the floor's width less 30; each may
    // stand up to 15 pixels off its place.
    const float span = bottom.width - 80.0f;
    std::vector<P4AnimatedSprite*> animals = Animals(7, P4Animals::Rabbit, false);
    cage->SetAnimals(animals);
    for (std::size_t i = 0; i < animals.size(); ++i) {
        EXPECT_EQ(animals[i]->getParent(), cage);
        EXPECT_NEAR(animals[i]->getPositionX(), left + span / 6.0f * float(i), 15.0f) << i;
        // The sprite's position is its centre, so half the height is taken off to find where it
        // stands. On a floor 150 high the feet may lie between 0 and 55.
        const float feet = animals[i]->getPositionY() - animals[i]->getContentSize().height * 0.5f;
        EXPECT_GE(feet, 0.0f);
        EXPECT_LE(feet, 0.55f * (bottom.height - 50.0f));
        // They share one z-order, so it cannot settle who is in front; only the order of the
        // children does.
        EXPECT_EQ(animals[i]->getLocalZOrder(), 1);
    }
    const std::vector<P4AnimatedSprite*> drawn = AnimalsIn(*cage);
    ASSERT_EQ(drawn.size(), 7u);
    for (std::size_t i = 1; i < drawn.size(); ++i) {
        // Higher up means farther back and drawn earlier. Comparing centres is enough because
        // these animals are all rabbits of one size.
        EXPECT_GE(drawn[i - 1]->getPositionY(), drawn[i]->getPositionY()) << "drawn out of depth";
    }
    runFor(1.05f, kFrame);
    for (P4AnimatedSprite* animal : animals) {
        EXPECT_EQ(animal->getNumberOfRunningActions(), 1u);
    }
}

TEST_F(P4CageTest, OneAnimalStandsInTheMiddleAndNoneAddsNothing) {
    P4Cage* cage = P4Cage::create(P4Cage::Small);
    const std::size_t parts = cage->getChildrenCount();
    // An empty list must leave the cage's own parts as they are.
    cage->SetAnimals({});
    EXPECT_EQ(cage->getChildrenCount(), parts);
    std::vector<P4AnimatedSprite*> one = Animals(1, P4Animals::Monkey, true);
    cage->SetAnimals(one);
    const float width = cage->GetBottom()->getContentSize().width;
    // With one animal there are no gaps to divide the span by, so it gets the middle of the span.
    EXPECT_NEAR(one[0]->getPositionX(), 50.0f + (width - 80.0f) * 0.5f, 15.0f);
    // The cage joins the map only after SetAnimals here, and the loop must still start.
    m_map->addChild(cage);
    runFor(1.05f, kFrame);
    // The small monkey's tail and body loop is its second.
    EXPECT_EQ(one[0]->getNumberOfRunningActions(), 1u);
}

TEST_F(P4CageTest, TheJarFloatsOneFigureAtATimeInFrontOfItsShadow) {
    PeopleJar* jar = PeopleJar::create();
    ASSERT_NE(jar, nullptr);
    m_map->addChild(jar);
    EXPECT_EQ(jar->GetShadow()->getLocalZOrder(), -1);
    EXPECT_EQ(jar->GetGlass()->getLocalZOrder(), 2);
    EXPECT_EQ(jar->GetTop()->getLocalZOrder(), 3);
    Scena::Sprite* first = Scena::Sprite::createWithSpriteFrameName("viz_float.png");
    Scena::Sprite* second = Scena::Sprite::createWithSpriteFrameName("viz_float.png");
    jar->SetJarContent(first);
    // Setting new content takes the old figure out, so the jar never holds two.
    jar->SetJarContent(second);
    EXPECT_EQ(first->getParent(), nullptr);
    EXPECT_EQ(second->getParent(), jar);
    EXPECT_EQ(second->getLocalZOrder(), 1);
    const float rest = second->getPositionY();
    float highest = rest;
    // Five seconds are enough to see the figure reach its top, 20 pixels above rest. It floats
    // upwards from rest and never sinks below it.
    for (int frame = 0; frame < 300; ++frame) {
        runFrames(1, kFrame);
        highest = std::max(highest, second->getPositionY());
        EXPECT_GE(second->getPositionY(), rest - 1e-3f);
    }
    EXPECT_NEAR(highest, rest + 20.0f, 0.5f);
    // Hides the shadow but leaves the node in place, so GetShadow can still be used.
    jar->RemoveShadow();
    EXPECT_FALSE(jar->GetShadow()->isVisible());
}

} // namespace
