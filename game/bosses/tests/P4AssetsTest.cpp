// The people and animals of the fourth chapter: each one's picture and loops, the loops' start within
// the first second, the self-repeating idles with their fresh draws, and the refused kinds.
#include "engine/actions/Action.h"
#include "engine/assets/SpriteFrame.h"
#include "game/bosses/setpieces/P4AnimatedSprite.h"
#include "game/bosses/setpieces/P4Assets.h"
#include "game/elements/tests/SetPieceTestFixture.h"

#include <gtest/gtest.h>
#include <set>
#include <stdexcept>
#include <string>

namespace {

using SetPieceTesting::SetPieceTest;

// Builds each person and animal through P4Assets and checks its picture, its loops and how those
// loops behave once they run. A fresh sprite only stores its loops; they start when
// PlayLoopAnimationGeneric is called, each after a delay of at most a second, or when a test runs
// a clone itself. Sprites are put on the map before time is run, since the scene drives their
// actions.
class P4AssetsTest : public SetPieceTest {
protected:
    // Gives the picture shown at this moment, so it follows a running animation, and an empty name
    // for a sprite without a frame.
    static std::string FrameOf(const Scena::Sprite* sprite) {
        return sprite->getSpriteFrame() != nullptr ? sprite->getSpriteFrame()->getName() : "";
    }
};

TEST_F(P4AssetsTest, EachPersonAndAnimalHasItsPictureAndLoops) {
    // The person flag decides which enum the kind number is cast to, so kind 4 is Grandma in one
    // row and the monkey in another. The small flag only matters for animals.
    struct Row {
        const char* name;
        bool person;
        int kind;
        bool small;
        const char* frame;
        bool loop0;
        bool loop1;
    };
    // Three rows break the pattern: the teen has both loops, the small monkey has only the second,
    // and asking for a small rabbit gives the ordinary one.
    const Row rows[] = {
        {"teen", true, 0, false, "Teen_1.png", true, true},
        {"girl", true, 1, false, "Girl_1.png", true, false},
        {"man", true, 2, false, "Man_1.png", true, false},
        {"woman", true, 3, false, "Woman_1.png", true, false},
        {"grandma", true, 4, false, "Grandma_1.png", true, false},
        {"baby", true, 5, false, "Baby_1.png", true, false},
        {"fish", false, 0, false, "Fish_1.png", true, false},
        {"chicken", false, 1, false, "Chicken_1.png", true, false},
        {"hamsters", false, 2, false, "Hamsters_1.png", true, false},
        {"turtle", false, 3, false, "Turtle_1.png", true, false},
        {"monkey", false, 4, false, "Monkey_Tail_1.png", true, false},
        {"small monkey", false, 4, true, "Monkey_Tail_1.png", false, true},
        {"small rabbit is the rabbit", false, 5, true, "Rabbit_1.png", true, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        P4AnimatedSprite* sprite = row.person ? P4Assets::GetPerson(static_cast<P4People>(row.kind))
                                              : P4Assets::GetAnimal(static_cast<P4Animals>(row.kind), row.small);
        ASSERT_NE(sprite, nullptr);
        EXPECT_EQ(FrameOf(sprite), row.frame);
        EXPECT_EQ(sprite->GetFrame(), row.frame);
        EXPECT_EQ(sprite->GetLoopAnimation0() != nullptr, row.loop0);
        EXPECT_EQ(sprite->GetLoopAnimation1() != nullptr, row.loop1);
        EXPECT_EQ(sprite->getNumberOfRunningActions(), 0u) << "started by itself";
        // Only the teen is anchored near the feet; the others keep the centre.
        EXPECT_EQ(sprite->getAnchorPoint(), row.person && row.kind == 0 ? Scena::Vec2(0.5f, 0.1f)
                                                                        : Scena::Vec2(0.5f, 0.5f));
    }
}

TEST_F(P4AssetsTest, TheMonkeysCarryTheirBodyOnTheTail) {
    P4AnimatedSprite* big = P4Assets::GetAnimal(P4Animals::Monkey, false);
    P4AnimatedSprite* small = P4Assets::GetAnimal(P4Animals::Monkey, true);
    ASSERT_EQ(big->getChildrenCount(), 1u);
    ASSERT_EQ(small->getChildrenCount(), 1u);
    const Scena::Node* bigBody = big->getChildren()[0];
    const Scena::Node* smallBody = small->getChildren()[0];
    // The small monkey's size is that of its tail alone. The big one's size was changed to cover
    // the body too, so it cannot supply the tail's measures.
    const Scena::Size tail = small->getContentSize();
    EXPECT_EQ(smallBody->getPosition(), Scena::Vec2(tail.width * 0.5f, tail.height * 0.5f + 25.0f));
    EXPECT_EQ(bigBody->getPosition(), Scena::Vec2(tail.width * 0.5f, tail.height * 0.5f + 50.0f));
    // The height is body plus tail less an overlap of 50. A body of 100 on a tail of 80 would give
    // 130.
    EXPECT_EQ(big->getContentSize(), Scena::Size(bigBody->getContentSize().width,
                                                 bigBody->getContentSize().height + tail.height - 50.0f));
    // Without this, fading the tail sprite would leave the body, its child, fully visible.
    EXPECT_TRUE(big->isCascadeOpacityEnabled());
}

TEST_F(P4AssetsTest, AKindAboveFiveIsRefused) {
    try {
        // The cast yields a value the enum does not name; 6 is the first one past the last person.
        // A call that returned would reach ADD_FAILURE.
        P4Assets::GetPerson(static_cast<P4People>(6));
        ADD_FAILURE();
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "no such person");
    }
    try {
        P4Assets::GetAnimal(static_cast<P4Animals>(9), true);
        ADD_FAILURE();
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "no such animal");
    }
}

TEST_F(P4AssetsTest, LoopsStartWithinTheFirstSecondAndOnlyTheOnesThereAre) {
    P4AnimatedSprite* teen = P4Assets::GetPerson(P4People::Teen);
    P4AnimatedSprite* smallMonkey = P4Assets::GetAnimal(P4Animals::Monkey, true);
    // Made straight from a frame and not through P4Assets, so it has no loop at all.
    P4AnimatedSprite* bare = P4AnimatedSprite::create("Teen_1.png");
    for (Scena::Node* node : {static_cast<Scena::Node*>(teen), static_cast<Scena::Node*>(smallMonkey),
                              static_cast<Scena::Node*>(bare)}) {
        m_map->addChild(node);
    }
    teen->PlayLoopAnimationGeneric();
    smallMonkey->PlayLoopAnimationGeneric();
    bare->PlayLoopAnimationGeneric();
    // Checked before any frame runs: without a loop not even a delay may be queued.
    EXPECT_EQ(bare->getNumberOfRunningActions(), 0u);
    // Covers the longest delay of one second and a few frames more.
    runFor(1.05f, kFrame);
    // Each loop runs now, after its delay has ended.
    EXPECT_EQ(teen->getNumberOfRunningActions(), 2u);
    EXPECT_EQ(smallMonkey->getNumberOfRunningActions(), 1u);
    // The small monkey's only loop is its second: starting the first alone leaves it still.
    P4AnimatedSprite* still = P4Assets::GetAnimal(P4Animals::Monkey, true);
    m_map->addChild(still);
    EXPECT_EQ(still->GetLoopAnimation0(), nullptr);
}

TEST_F(P4AssetsTest, TheBabyAlwaysRestsOnItsFirstFrameAndTheIdlesDrawAnewEachPass) {
    P4AnimatedSprite* baby = P4Assets::GetPerson(P4People::Baby);
    m_map->addChild(baby);
    // Runs a copy, so the sprite's stored loop is left as it was. Starting it directly also avoids
    // the random delay of PlayLoopAnimationGeneric.
    baby->runAction(baby->GetLoopAnimation0()->clone());
    // Over a minute the baby shows its first frame again and again: once per pass, when its
    // babbling ends; a pass is 5 to 20 babbles of 1/6 s and a pause of 1 to 3 s.
    std::set<int> restLengths;
    int restFrames = 0;
    int passes = 0;
    bool babbled = false;
    for (int frame = 0; frame < 3600; ++frame) {
        runFrames(1, kFrame);
        // First frames count only once the baby has babbled, because the stretch before that is no
        // pause. When another frame follows a counted rest, the pause is over: its length is
        // stored and the count starts again.
        if (FrameOf(baby) == "Baby_1.png") {
            restFrames += babbled ? 1 : 0;
        } else if (!babbled) {
            babbled = true;
        } else if (restFrames > 0) {
            restLengths.insert(restFrames);
            ++passes;
            restFrames = 0;
        }
    }
    EXPECT_GE(passes, 10);
    // A pause drawn once and then repeated would give the same length each time, give or take a
    // frame. Three different lengths show a new draw per pass.
    EXPECT_GE(restLengths.size(), 3u) << "the pauses do not change";
    for (int length : restLengths) {
        // A pause of 1 to 3 s is 60 to 180 frames, with one frame of slack at both ends.
        EXPECT_GE(length, 59);
        EXPECT_LE(length, 181);
    }
    // The idle starts itself again at the end of a pass. If finished passes were not dropped, a
    // minute would pile up ten or more actions.
    EXPECT_LE(baby->getNumberOfRunningActions(), 2u);
}

} // namespace
