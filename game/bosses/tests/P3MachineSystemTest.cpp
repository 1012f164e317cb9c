// The factory machine run as the map element factory builds it: the dispenser's rhythm, the
// belts' reach and ends, the arms' cycles, the falls and their clean-up, and what a layout may
// hold.
#include "game/bosses/setpieces/ConveyorDispenser.h"
#include "game/bosses/setpieces/HydrolicArm.h"
#include "game/bosses/setpieces/P3Conveyor.h"
#include "game/bosses/setpieces/P3MachineSystem.h"
#include "game/bosses/setpieces/SetPieceCreators.h"
#include "engine/assets/SpriteFrame.h"
#include "game/elements/tests/SetPieceTestFixture.h"

#include <gtest/gtest.h>
#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using SetPieceTesting::SetPieceTest;

// Runs the factory machine one frame at a time and judges it from outside, by comparing its belt
// items, arm states and dispenser timer between frames. An item counts as fallen when its node is
// no longer among the belt items, although the node itself stays in the scene for about ten
// seconds more. Tests that follow a node past that point retain it first and release it at the
// end. The count of created arms is shared by the machines of the process, so arm timers are
// compared relative to the first one read.
class P3MachineSystemTest : public SetPieceTest {
protected:
    // The factory's machine in an element sprite at the asset scale, on the map, running.
    P3MachineSystem* Factory() {
        // The layout has 6 by 3 cells of 160 pixels, which gives the 960 by 480 checked below. A
        // cell's centre lies at 160 times its column or row plus 80, so column 1 in row 0 is (240,
        // 80).
        P3MachineSystem* machine = P3MachineSystem::create(160.0f, {6, 3}, SetPieces::kP3FactoryLayout);
        EXPECT_NE(machine, nullptr);
        Scena::Sprite* container = SetPieces::WrapInContainer(machine);
        SetPieces::ScaledContainerMediator(container);
        container->setPosition(500.0f, 300.0f);
        m_map->addChild(container);
        machine->Run();
        return machine;
    }

    // Compares node addresses and returns null when the node is not on a belt, which is how the
    // tests notice a fall. The returned item belongs to the machine and may be gone after the next
    // frame.
    static const BeltItem* Find(const P3MachineSystem& machine, const Scena::Node* node) {
        for (const auto& item : machine.GetBeltItems()) {
            if (item->node == node) {
                return item.get();
            }
        }
        return nullptr;
    }
};

TEST_F(P3MachineSystemTest, TheFactoryLayoutBuildsItsPieces) {
    P3MachineSystem* machine = Factory();
    EXPECT_EQ(machine->getContentSize(), Scena::Size(960.0f, 480.0f));
    ASSERT_EQ(machine->GetDispensers().size(), 1u);
    EXPECT_EQ(machine->GetDispensers()[0].dispenser->getPosition(), Scena::Vec2(65.0f, 125.0f));
    EXPECT_EQ(machine->GetDispensers()[0].dispenser->getLocalZOrder(), 1);
    ASSERT_EQ(machine->GetConveyors().size(), 8u);
    EXPECT_EQ(machine->GetConveyors()[0]->getPosition(), Scena::Vec2(240.0f, 80.0f));
    EXPECT_EQ(machine->GetConveyors()[7]->getPosition(), Scena::Vec2(240.0f, 400.0f));
    ASSERT_EQ(machine->GetArms().size(), 3u);
    // 15 is the welding arm and 13 a claw, in layout order. The long test relies on this order
    // when it treats arm 0 differently from the other two.
    const uint8_t types[] = {15, 13, 13};
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(machine->GetArms()[i].type, types[i]);
        EXPECT_EQ(machine->GetArms()[i].arm->getLocalZOrder(), 2);
        EXPECT_EQ(machine->GetArms()[i].arm->getPosition(),
                  Scena::Vec2(240.0f + 160.0f * float(i), 240.0f));
    }
    EXPECT_TRUE(machine->GetConveyors()[0]->IsRunning());
}

TEST_F(P3MachineSystemTest, EachNewMachinesArmsStartWhereTheLastOnesStopped) {
    P3MachineSystem* first = Factory();
    P3MachineSystem* second = Factory();
    // Read from the machine and not assumed to be 0, because tests run earlier in the same process
    // may already have created arms. If it is 6, the first machine holds 6, 7 and 8, the second 9,
    // 10 and 11, and the counter ends at 12.
    const float start = first->GetArms()[0].timer;
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_FLOAT_EQ(first->GetArms()[i].timer, start + float(i));
        EXPECT_FLOAT_EQ(second->GetArms()[i].timer, start + 3.0f + float(i));
    }
    EXPECT_FLOAT_EQ(P3MachineSystem::CreatedArms(), start + 6.0f);
}

TEST_F(P3MachineSystemTest, ALayoutMayHoldPartsUpToFifteen) {
    for (uint8_t type : {uint8_t(16), uint8_t(200)}) {
        try {
            // Part 0 is a valid belt piece, so only the second entry can cause the refusal.
            P3MachineSystem::create(160.0f, {2, 1}, {{0, {0, 0}}, {type, {1, 0}}});
            ADD_FAILURE() << "part " << int(type) << " was built";
        } catch (const std::runtime_error& error) {
            EXPECT_STREQ(error.what(), "no such component");
        }
    }
    // 14 does not occur among the arms of the factory layout, so it is tried alone; 13 and 15 are
    // covered by building the factory.
    EXPECT_NE(P3MachineSystem::create(160.0f, {1, 1}, {{14, {0, 0}}}), nullptr);
}

// A minute of the factory, frame by frame, against the rules of its belts and arms.
TEST_F(P3MachineSystemTest, AMinuteOfTheFactoryKeepsEveryRuleOfItsBeltsAndArms) {
    P3MachineSystem* machine = Factory();
    const P3MachineSystem::DispenserTimer& dispenser = machine->GetDispensers()[0];

    std::vector<float> sendTimes;
    float previousElapsed = 0.0f;
    float now = 0.0f;
    // A copy of what the item showed one frame ago. The machine drops the belt item when it falls,
    // so its last distance and speed could not be read afterwards.
    struct Seen {
        float distance;
        float speed;
    };
    std::map<const Scena::Node*, Seen> before;
    int fellFromLower = 0;
    int fellFromUpper = 0;
    int carried = 0;
    std::vector<std::vector<uint32_t>> states(3);
    Scena::Node* fallen = nullptr;
    float fellAt = 0.0f;

    for (int frame = 0; frame < 3600; ++frame) {
        runFrames(1, kFrame);
        now += kFrame;
        // The timer grows from frame to frame and falls back when an item is sent, so a drop marks
        // a send.
        if (dispenser.elapsed < previousElapsed) {
            sendTimes.push_back(now);
        }
        previousElapsed = dispenser.elapsed;

        std::set<const Scena::Node*> registered;
        std::map<const Scena::Node*, Seen> after;
        for (const auto& item : machine->GetBeltItems()) {
            EXPECT_TRUE(registered.insert(item->node).second) << "an item registered twice";
            after[item->node] = {item->distance, item->speed};
            // The limit of 800 holds for the lower belt, where speed is positive. Items on the
            // upper belt run with negative speed and are judged by their position instead.
            if (item->speed > 0.0f) {
                EXPECT_LE(item->distance, 800.0f);
            }
        }
        for (const Scena::Node* node : machine->GetItemsWithinReach()) {
            const BeltItem* item = Find(*machine, node);
            // Stops the test here, because the lines below read through the pointer.
            ASSERT_NE(item, nullptr) << "a reachable item that is not on a belt";
            EXPECT_LE(item->distance, 600.0f);
            EXPECT_GT(item->distance, 130.0f);
            EXPECT_EQ(node->getParent(), machine);
        }
        for (const auto& [node, seen] : before) {
            if (after.count(node) != 0) {
                continue;
            }
            // It fell this frame: past the lower belt's end, or off the upper belt's left end.
            if (seen.speed > 0.0f) {
                // The last seen distance plus one more frame of travel must pass the end. At speed
                // 100 a frame adds 100 / 60 / 0.4, about 4.2 pixels, so an item last seen at 797
                // may fall and one at 795 may not.
                EXPECT_GT(seen.distance + seen.speed * kFrame / 0.4f, 800.0f);
                ++fellFromLower;
            } else {
                // The branch also takes items whose speed was 0, and this check fails for them: an
                // item at rest may not vanish from the belts.
                EXPECT_LT(seen.speed, 0.0f);
                EXPECT_LT(node->getPositionX(), 80.0f);
                ++fellFromUpper;
            }
            // Follows only the first fall, and only one within the first 40 s, so that at least 20
            // s are left to watch the node disappear.
            if (fallen == nullptr && frame < 2400) {
                fallen = const_cast<Scena::Node*>(node);
                // Keeps the node readable after the machine has removed it. The release at the end
                // of the test balances this.
                fallen->retain();
                fellAt = now;
            }
        }
        before = after;

        for (std::size_t i = 0; i < 3; ++i) {
            const uint32_t state = machine->GetArms()[i].state;
            // Only changes are logged, so neighbouring entries differ and each pair is one
            // transition.
            if (states[i].empty() || states[i].back() != state) {
                states[i].push_back(state);
            }
            if (machine->GetArms()[i].arm->GetHeldItem() != nullptr) {
                // Counts arms holding something per frame, not items: one item carried for 30
                // frames adds 30.
                ++carried;
            }
        }
        // The window is one and a half frames wide, so at least one frame falls into it however
        // the frame times round.
        if (fallen != nullptr && now - fellAt > 9.9f && now - fellAt < 9.9f + kFrame * 1.5f) {
            EXPECT_NE(fallen->getParent(), nullptr) << "removed before 10.1 s";
        }
    }

    // One item every 0.85 s, to the frame.
    ASSERT_GE(sendTimes.size(), 69u);
    for (std::size_t i = 1; i < sendTimes.size(); ++i) {
        EXPECT_GE(sendTimes[i] - sendTimes[i - 1], 0.85f - 1e-3f);
        EXPECT_LE(sendTimes[i] - sendTimes[i - 1], 0.85f + kFrame + 1e-3f);
    }
    EXPECT_GT(fellFromLower, 0);
    EXPECT_GT(fellFromUpper, 0) << "no item made it over the upper belt";
    EXPECT_GT(carried, 0);

    // The welding arm only touches and returns; the claws pick, carry and return.
    for (std::size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE("arm " + std::to_string(i));
        // A claw's full cycle of idle, carrying, returning and idle again has four entries, so a
        // shorter log would not have shown every transition.
        ASSERT_GT(states[i].size(), 3u);
        for (std::size_t k = 1; k < states[i].size(); ++k) {
            const uint32_t from = states[i][k - 1];
            const uint32_t to = states[i][k];
            if (i == 0) {
                EXPECT_NE(to, P3MachineSystem::kArmCarrying);
            }
            if (from == P3MachineSystem::kArmIdle) {
                EXPECT_EQ(to, i == 0 ? P3MachineSystem::kArmReturning : P3MachineSystem::kArmCarrying);
            } else if (from == P3MachineSystem::kArmCarrying) {
                EXPECT_EQ(to, P3MachineSystem::kArmReturning);
            } else {
                EXPECT_EQ(to, P3MachineSystem::kArmIdle);
            }
        }
    }

    ASSERT_NE(fallen, nullptr);
    EXPECT_EQ(fallen->getParent(), nullptr) << "a fallen item is still there";
    fallen->release();
}

TEST_F(P3MachineSystemTest, AFallenItemGoesTenPointOneSecondsLater) {
    P3MachineSystem* machine = Factory();
    // The first item falls off the lower belt once it has travelled 800 pixels, 3.2 s after it
    // was sent, unless a claw took it.
    Scena::Node* first = nullptr;
    float now = 0.0f;
    while (first == nullptr && now < 2.0f) {
        runFrames(1, kFrame);
        now += kFrame;
        if (!machine->GetBeltItems().empty()) {
            first = machine->GetBeltItems().front()->node;
        }
    }
    ASSERT_NE(first, nullptr);
    first->retain();
    float fellAt = -1.0f;
    // The limit of 20 s leaves room for the fall and the wait after it, even if a claw delays the
    // item by several seconds.
    while (now < 20.0f) {
        runFrames(1, kFrame);
        now += kFrame;
        if (fellAt < 0.0f && Find(*machine, first) == nullptr) {
            fellAt = now;
        }
        // Together with the break below this pins the removal between 10.05 and 10.15 s after the
        // fall: still there before, gone after.
        if (fellAt >= 0.0f && now - fellAt < 10.05f) {
            ASSERT_NE(first->getParent(), nullptr) << "gone after " << now - fellAt << " s";
        }
        if (fellAt >= 0.0f && now - fellAt > 10.15f) {
            break;
        }
    }
    ASSERT_GE(fellAt, 0.0f);
    EXPECT_EQ(first->getParent(), nullptr);
    first->release();
}

// Every draw follows the process's seed: the same seed shows the same items and falls.
TEST_F(P3MachineSystemTest, TheSameSeedShowsTheSameFactory) {
    auto show = [this] {
        // Must come before the machine is built, so that draws made while building it also repeat.
        Zavediduver::EasyRandom::Seed(7);
        P3MachineSystem* machine = Factory();
        std::vector<std::string> seen;
        for (int frame = 0; frame < 20 * 60; ++frame) {
            runFrames(1, kFrame);
            if (frame % 60 == 0) {
                for (const auto& item : machine->GetBeltItems()) {
                    const auto* sprite = dynamic_cast<const Scena::Sprite*>(item->node);
                    // Position and rotation are cut to whole numbers, so the comparison is about
                    // what is seen and not about the last digits of a float.
                    seen.push_back((sprite->getSpriteFrame() != nullptr ? sprite->getSpriteFrame()->getName() : "") +
                                   " " + std::to_string(int(item->node->getPositionX())) + " " +
                                   std::to_string(int(item->node->getRotation())));
                }
            }
        }
        // Takes away the container with the machine in it, so the second show does not run beside
        // the first.
        machine->getParent()->removeFromParent();
        return seen;
    };
    const std::vector<std::string> first = show();
    // Two empty lists would be equal as well, so the first show must have recorded something.
    ASSERT_FALSE(first.empty());
    EXPECT_EQ(show(), first);
}

} // namespace
