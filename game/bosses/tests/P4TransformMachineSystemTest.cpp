// The transform machine as the map element factory builds it: its glass tubes, the
// shuffled bags of people and animals, the machine standing still while it turns one, and a
// minute of its cycle.
#include "engine/nodes/DrawNode.h"
#include "engine/nodes/Sprite.h"
#include "game/bosses/setpieces/P3Conveyor.h"
#include "game/bosses/setpieces/P4AnimatedSprite.h"
#include "game/bosses/setpieces/P4TransformMachineSystem.h"
#include "game/bosses/setpieces/SetPieceCreators.h"
#include "game/elements/tests/SetPieceTestFixture.h"
#include "game/scenes/nodes/KivoNode1Mediator.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <map>
#include <string>
#include <vector>

namespace {

using SetPieceTesting::SetPieceTest;

// Builds the transform machine through the same creators as the game and watches its glass tubes,
// belts and cycle of people turned into animals. People and animals are drawn from two bags that
// all machines share, so what one test draws changes what the next one gets; the long test empties
// both before it builds its machine. The cycle is read from outside by comparing the state of the
// foremost person before and after a frame: while that person is held, the rest of the machine has
// to stand still.
class P4TransformMachineSystemTest : public SetPieceTest {
protected:
    // The factory's machine, on the map.
    P4TransformMachineSystem* Machine(Zaro::MapElementID kind = 30047) {
        Zaro::FreeElementProperties row;
        row.mapElementID = kind;
        auto* mediator = static_cast<KivoNode1Mediator*>(SetPieces::SetPieceCreators().at(kind)(m_factory, row, nullptr));
        Scena::Sprite* container = mediator->GetSprite();
        container->setPosition(512.0f, 288.0f);
        m_map->addChild(container);
        return static_cast<P4TransformMachineSystem*>(container->getChildren()[0]);
    }

    // Empties both shared bags, so the next draws come from refilled ones.
    void EmptyTheBags() {
        P4TransformMachineSystem* scratch = P4TransformMachineSystem::create();
        while (P4TransformMachineSystem::PeopleInBag() != 0) {
            scratch->CreateRandomPerson();
        }
        while (P4TransformMachineSystem::AnimalsInBag() != 0) {
            scratch->CreateRandomAnimal();
        }
    }

    // People are numbered from 0 and animals from 10, and the remainder folds both onto 0 to 5, so
    // one check serves both bags: the chicken's 11 becomes 1. A frame outside the table throws.
    static int KindOf(const std::string& frame) {
        static const std::map<std::string, int> kinds{
            {"Teen_1.png", 0},  {"Girl_1.png", 1},    {"Man_1.png", 2},      {"Woman_1.png", 3},
            {"Grandma_1.png", 4}, {"Baby_1.png", 5},  {"Fish_1.png", 10},    {"Chicken_1.png", 11},
            {"Hamsters_1.png", 12}, {"Turtle_1.png", 13}, {"Monkey_Tail_1.png", 14}, {"Rabbit_1.png", 15}};
        return kinds.at(frame) % 10;
    }

    // Each run of six is the six kinds, and no kind follows itself across two runs.
    static void ExpectShuffledBags(const std::vector<int>& kinds, int lastBefore) {
        // Two full bags are the least that show a seam between one bag and the next.
        ASSERT_GE(kinds.size(), 12u);
        EXPECT_NE(kinds[0], lastBefore);
        // Only complete runs are compared. Of 15 kinds, the runs from 0 and 6 are checked and the
        // last three are left to the neighbour check below.
        for (std::size_t start = 0; start + 6 <= kinds.size(); start += 6) {
            std::vector<int> run(kinds.begin() + std::ptrdiff_t(start), kinds.begin() + std::ptrdiff_t(start + 6));
            std::sort(run.begin(), run.end());
            EXPECT_EQ(run, (std::vector<int>{0, 1, 2, 3, 4, 5})) << "run from " << start;
        }
        // Within a complete run the kinds differ anyway, so this matters at the seams, such as
        // between the sixth and seventh draw.
        for (std::size_t i = 1; i < kinds.size(); ++i) {
            EXPECT_NE(kinds[i], kinds[i - 1]) << "at " << i;
        }
    }
};

TEST_F(P4TransformMachineSystemTest, GlassTubesGetAPoleEveryThreeSegmentsFromFourOn) {
    struct Row {
        int segments;
        int poles;
    };
    // From four segments on the count is the segments divided by three, rounded down: 4 gives 1
    // and 9 gives 3. Three segments get none, although the division would give 1.
    for (const Row& row : {Row{1, 0}, Row{3, 0}, Row{4, 1}, Row{6, 2}, Row{9, 3}}) {
        P4MachineGlass* glass = P4MachineGlass::create(row.segments);
        ASSERT_NE(glass, nullptr);
        std::vector<float> poles;
        for (const Scena::Node* child : glass->getChildren()) {
            // The poles are the only children that are sprites, which is how they are told from
            // the rest of the tube.
            if (dynamic_cast<const Scena::Sprite*>(child) != nullptr) {
                poles.push_back(child->getPositionX());
            }
        }
        ASSERT_EQ(int(poles.size()), row.poles) << row.segments << " segments";
        for (std::size_t i = 1; i < poles.size(); ++i) {
            // Three segments of 160 pixels lie between two poles.
            EXPECT_FLOAT_EQ(poles[i] - poles[i - 1], 480.0f);
        }
    }
    P4MachineGlass* six = P4MachineGlass::create(6);
    float first = -1.0f;
    for (const Scena::Node* child : six->getChildren()) {
        if (dynamic_cast<const Scena::Sprite*>(child) != nullptr && first < 0.0f) {
            first = child->getPositionX();
        }
    }
    // For six segments this is (960 - 960 + 480) / 2 = 240. The second pole then stands at 720, so
    // both are 240 from their end of the tube.
    EXPECT_FLOAT_EQ(first, float((6 * 160 - 480 * 2 + 480) / 2));
}

TEST_F(P4TransformMachineSystemTest, TheFactoryBuildsTwoBeltsOfThreeAndNoneBuildsNothing) {
    P4TransformMachineSystem* machine = Machine(30047);
    ASSERT_EQ(machine->GetLeftConveyors().size(), 3u);
    ASSERT_EQ(machine->GetRightConveyors().size(), 3u);
    EXPECT_TRUE(machine->IsRunning());
    // The left belt ends at the booth's front, the right one starts there.
    const P3Conveyor* leftInner = machine->GetLeftConveyors().back();
    // Half the width is added to one centre and taken from the other, so the belt's right edge is
    // compared with the booth's left edge.
    EXPECT_NEAR(leftInner->getPositionX() + leftInner->getContentSize().width * 0.5f,
                machine->GetFront()->getPositionX() - machine->GetFront()->getContentSize().width * 0.5f, 1e-3f);
    // The two kinds are shifted by the same 70 pixels from the container's centre, this one to the
    // right and 30043 to the left.
    EXPECT_FLOAT_EQ(machine->getPositionX(), machine->getParent()->getContentSize().width * 0.5f + 70.0f);
    EXPECT_FLOAT_EQ(Machine(30043)->getPositionX(), machine->getParent()->getContentSize().width * 0.5f - 70.0f);

    P4TransformMachineSystem* bare = P4TransformMachineSystem::create();
    const std::size_t children = bare->getChildrenCount();
    // The belts come with the glass, so a length of zero must add neither.
    bare->SetLeftGlass(0);
    bare->SetRightGlass(0);
    EXPECT_EQ(bare->getChildrenCount(), children);
    EXPECT_TRUE(bare->GetLeftConveyors().empty());
}

TEST_F(P4TransformMachineSystemTest, AMinuteOfTheMachineShufflesItsBagsAndFreezesForEachTransform) {
    EmptyTheBags();
    P4TransformMachineSystem* machine = Machine();
    std::vector<int> people;
    std::vector<int> animals;
    // Kept alive, so that no later sprite takes the address of one seen.
    std::vector<Scena::Node*> seen;
    // Returns true only the first time a node is seen, so a sprite that stays for many frames adds
    // its kind once. It retains the node, and the loop after the run releases them all.
    auto remember = [&seen](Scena::Node* node) {
        if (std::find(seen.begin(), seen.end(), node) != seen.end()) {
            return false;
        }
        node->retain();
        seen.push_back(node);
        return true;
    };
    int transforms = 0;
    int heldFrames = 0;
    std::vector<float> frozen;
    float scroll = 0.0f;
    int nodesAt10 = 0;
    int mostNodes = 0;
    for (int frame = 0; frame < 120 * 60; ++frame) {
        // Taken before the frame runs, so that comparing it with the state afterwards shows the
        // frame in which a hold begins or ends. The list may be empty, hence the check before
        // front().
        const bool wasHeld = !machine->GetPeople().empty() &&
                             machine->GetPeople().front().state == P4TransformMachineSystem::kHeld;
        runFrames(1, kFrame);
        const bool held = !machine->GetPeople().empty() &&
                          machine->GetPeople().front().state == P4TransformMachineSystem::kHeld;
        for (const auto& status : machine->GetPeople()) {
            if (remember(status.sprite)) {
                people.push_back(KindOf(status.sprite->GetFrame()));
            }
        }
        for (const auto& status : machine->GetAnimals()) {
            if (remember(status.sprite)) {
                animals.push_back(KindOf(status.sprite->GetFrame()));
            }
        }
        // The first held frame stores the positions and the scroll that later held frames are
        // compared with.
        if (held && !wasHeld) {
            ++transforms;
            heldFrames = 0;
            frozen.clear();
            for (const auto& status : machine->GetPeople()) {
                frozen.push_back(status.sprite->getPositionX());
            }
            scroll = machine->GetRightConveyors()[0]->GetScroll();
        } else if (held) {
            ++heldFrames;
            // Nobody spawns or moves and the belts stand; one still falling in may land.
            ASSERT_EQ(machine->GetPeople().size(), frozen.size());
            for (std::size_t i = 0; i < frozen.size(); ++i) {
                // Only those already moving along the belt must keep their place; a person still
                // falling may go on until landing.
                if (machine->GetPeople()[i].state == P4TransformMachineSystem::kMoving) {
                    EXPECT_FLOAT_EQ(machine->GetPeople()[i].sprite->getPositionX(), frozen[i]);
                }
            }
            EXPECT_FLOAT_EQ(machine->GetRightConveyors()[0]->GetScroll(), scroll);
        } else if (wasHeld) {
            // The transform lasted its second, to the frame.
            EXPECT_GE(heldFrames + 1, 60);
            EXPECT_LE(heldFrames + 1, 62);
        }
        // By now the machine has had ten seconds to fill its belts, so this count is the yardstick
        // for growth. Sprites that were never removed would push the maximum past the 40 allowed
        // over two minutes.
        if (frame == 10 * 60) {
            nodesAt10 = CountNodes(m_scene);
        }
        mostNodes = std::max(mostNodes, CountNodes(m_scene));
    }
    for (Scena::Node* node : seen) {
        node->release();
    }
    // 7200 frames are 120 s, so this asks for a transform every six seconds on average.
    EXPECT_GE(transforms, 20);
    ExpectShuffledBags(people, 5);
    ExpectShuffledBags(animals, 5);
    EXPECT_LE(mostNodes, nodesAt10 + 40) << "the machine grows";
    bool zapped = false;
    // The sounds are collected once after the run, so this shows that the transform was heard at
    // least once, not how often.
    for (const std::string& line : takeSounds()) {
        zapped = zapped || line.find("sound/p4/transform") != std::string::npos;
    }
    EXPECT_TRUE(zapped);
}

} // namespace
