// The factory machine's arm: its two-joint reach, what it does with out-of-reach and
// degenerate targets, and taking and putting down a belt item.
#include "engine/nodes/Sprite.h"
#include "game/bosses/setpieces/BeltItem.h"
#include "game/bosses/setpieces/HydrolicArm.h"
#include "game/elements/tests/SetPieceTestFixture.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <numbers>

namespace {

using SetPieceTesting::SetPieceTest;

// Checks the arm's angle solver by working backwards: GetAngles turns a world point into two
// rotations, and EndOf rebuilds the end point from them with plain trigonometry. Targets are given
// as offsets from the shoulder, scaled by the arm's own lengths, so the tests follow the pictures'
// sizes. The arm's present pose is an input too, since degenerate targets answer with it. The
// pick-up and drop tests then run the timed animations and watch the item change parents.
constexpr float kPi = std::numbers::pi_v<float>;
// Away from the origin, so that mixing up node and world coordinates would shift the results and
// show.
const Scena::Vec2 kArmAt(500.0f, 300.0f);

class HydrolicArmTest : public SetPieceTest {
protected:
    void SetUp() override {
        SetPieceTest::SetUp();
        m_arm = HydrolicArm::create();
        ASSERT_NE(m_arm, nullptr);
        m_map->addChild(m_arm);
        m_arm->setPosition(kArmAt);
    }

    // The world point of the shoulder.
    Scena::Vec2 Shoulder() const { return m_arm->convertToWorldSpace(m_arm->GetUpperArm()->getPosition()); }

    // Where two segments of the arm's lengths end, turned by the given rotations (clockwise
    // degrees, both reaching left at 0, the forearm's relative to the upper arm's).
    Scena::Vec2 EndOf(float upper, float forearm) const {
        // Converts a clockwise rotation that starts at the left into a counterclockwise angle from
        // the right: 0 becomes 180 degrees (left), 90 stays 90 (up) and 180 becomes 0 (right).
        const float a1 = (180.0f - upper) * kPi / 180.0f;
        // The forearm's rotation adds to the upper arm's, and clockwise means minus here: 90 and
        // 90 give a1 = 90 and a2 = 0 degrees, an upper arm pointing up with the forearm to the
        // right.
        const float a2 = a1 - forearm * kPi / 180.0f;
        return Shoulder() +
               Scena::Vec2(std::cos(a1), std::sin(a1)) * m_arm->GetUpperLength() +
               Scena::Vec2(std::cos(a2), std::sin(a2)) * m_arm->GetLowerLength();
    }

    HydrolicArm* m_arm = nullptr;
};

TEST_F(HydrolicArmTest, TheLengthsComeFromThePictures) {
    // The reach is not the picture's width: the upper length is 30 units shorter than its picture
    // and the lower one 20 units longer.
    EXPECT_FLOAT_EQ(m_arm->GetUpperLength(), m_arm->GetUpperArm()->getContentSize().width - 30.0f);
    EXPECT_FLOAT_EQ(m_arm->GetLowerLength(), m_arm->GetForearm()->getContentSize().width + 20.0f);
    // Being the upper arm's child is what makes the forearm's rotation relative to it, as EndOf
    // assumes.
    EXPECT_EQ(m_arm->GetForearm()->getParent(), m_arm->GetUpperArm());
}

TEST_F(HydrolicArmTest, AReachablePointIsReachedOnEitherSide) {
    const float reach = m_arm->GetUpperLength() + m_arm->GetLowerLength();
    // The offsets lie between about 0.57 and 0.9 of the full reach, on both sides of the shoulder
    // and above and below it.
    const Scena::Vec2 offsets[] = {{reach * 0.5f, reach * 0.3f},
                                   {-reach * 0.6f, reach * 0.2f},
                                   {reach * 0.2f, -reach * 0.7f},
                                   {-reach * 0.4f, -reach * 0.4f},
                                   {0.0f, reach * 0.9f}};
    for (const Scena::Vec2& offset : offsets) {
        SCOPED_TRACE(testing::Message() << "offset " << offset.x << ", " << offset.y);
        const Scena::Vec2 target = Shoulder() + offset;
        EXPECT_TRUE(m_arm->IsInRange(target));
        const auto [upper, forearm] = m_arm->GetAngles(target);
        const Scena::Vec2 end = EndOf(upper, forearm);
        EXPECT_NEAR(end.x, target.x, 0.05f);
        EXPECT_NEAR(end.y, target.y, 0.05f);
    }
}

TEST_F(HydrolicArmTest, TargetsOutOfReachStretchTheArmAndDegenerateOnesKeepThePose) {
    // A pose to keep.
    const float reach = m_arm->GetUpperLength() + m_arm->GetLowerLength();
    m_arm->SetEndPosition(Shoulder() + Scena::Vec2(reach * 0.5f, reach * 0.5f));
    const float upperPose = m_arm->GetUpperArm()->getRotation();
    const float forearmPose = m_arm->GetForearm()->getRotation();
    // A stretched arm has a forearm rotation of 0, so a kept pose can be told from a stretched one
    // only if its forearm is bent.
    ASSERT_NE(forearmPose, 0.0f);

    const float nan = std::numeric_limits<float>::quiet_NaN();
    // Folded back on itself, the arm ends this far from the shoulder; no pair of angles brings it
    // closer.
    const float gap = std::fabs(m_arm->GetUpperLength() - m_arm->GetLowerLength());
    struct Row {
        const char* name;
        Scena::Vec2 offset;
        bool inRange;
        bool keepsPose;
        float upper;
        float forearm;
    };
    // IsInRange tests the far limit alone: a point exactly at full reach is already out, while one
    // too close to the shoulder counts as in although it cannot be reached. Out-of-range targets
    // straighten the arm towards them, but NaN has no direction and keeps the pose.
    const Row rows[] = {
        {"exactly both lengths to the right", {reach, 0.0f}, false, false, 180.0f, 0.0f},
        {"exactly both lengths above", {0.0f, reach}, false, false, 90.0f, 0.0f},
        {"far to the left", {-3.0f * reach, 0.0f}, false, false, 0.0f, 0.0f},
        {"on the shoulder", {0.0f, 0.0f}, true, true, 0.0f, 0.0f},
        {"closer than the folded arm reaches", {gap * 0.5f, 0.0f}, true, true, 0.0f, 0.0f},
        {"a NaN target", {nan, nan}, false, true, 0.0f, 0.0f},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const Scena::Vec2 target = Shoulder() + row.offset;
        EXPECT_EQ(m_arm->IsInRange(target), row.inRange);
        // GetAngles computes and must not turn the arm: the later rows still expect the pose set
        // before the loop.
        const auto [upper, forearm] = m_arm->GetAngles(target);
        if (row.keepsPose) {
            EXPECT_FLOAT_EQ(upper, upperPose);
            EXPECT_FLOAT_EQ(forearm, forearmPose);
        } else {
            // Folds equal angles together, so that -180 and 180 both compare as 180.
            EXPECT_NEAR(std::fmod(upper + 360.0f, 360.0f), row.upper, 1e-3f);
            EXPECT_FLOAT_EQ(forearm, row.forearm);
        }
    }
}

TEST_F(HydrolicArmTest, APickedItemRidesTheForearmUntilItIsPutDown) {
    Scena::Sprite* belt = Scena::Sprite::create();
    m_map->addChild(belt);
    Scena::Sprite* node = Scena::Sprite::create();
    belt->addChild(node);
    // The belt is left at its default place in the map, so these numbers are the item's world
    // position as well.
    node->setPosition(560.0f, 250.0f);
    BeltItem item{node, 100.0f, 42.0f};
    const float reach = m_arm->GetUpperLength() + m_arm->GetLowerLength();
    // Half the full reach away, so the arm gets there without stretching.
    const Scena::Vec2 target = Shoulder() + Scena::Vec2(reach * 0.4f, -reach * 0.3f);

    m_arm->PlayPickUp(target, &item);
    // The grab falls between 0.35 and 0.45 s; until then the item is still the belt's and nothing
    // is held.
    runFor(0.35f, kFrame);
    EXPECT_EQ(node->getParent(), belt);
    EXPECT_EQ(m_arm->GetHeldItem(), nullptr);
    runFor(0.1f, kFrame);
    EXPECT_EQ(node->getParent(), m_arm->GetForearm());
    EXPECT_EQ(m_arm->GetHeldItem(), &item);
    // Speed and distance are both cleared at the grab, which is why the item starts with values
    // other than zero.
    EXPECT_FLOAT_EQ(item.speed, 0.0f);
    EXPECT_FLOAT_EQ(item.distance, 0.0f);
    // Taken where it was, not moved.
    const Scena::Vec2 world = m_arm->GetForearm()->convertToWorldSpace(node->getPosition());
    EXPECT_NEAR(world.x, 560.0f, 0.01f);
    EXPECT_NEAR(world.y, 250.0f, 0.01f);

    m_arm->PlayDrop(target + Scena::Vec2(0.0f, 40.0f), belt);
    runFor(0.45f, kFrame);
    EXPECT_EQ(node->getParent(), belt);
    EXPECT_EQ(m_arm->GetHeldItem(), nullptr);
    EXPECT_FLOAT_EQ(item.speed, -100.0f);
    // Let go where the forearm carried it.
    EXPECT_GT(belt->convertToWorldSpace(node->getPosition()).distance({560.0f, 250.0f}), 1.0f);
}

TEST_F(HydrolicArmTest, ADropWithNothingHeldTurnsNothing) {
    const float upper = m_arm->GetUpperArm()->getRotation();
    // The point is an ordinary one to aim at; what stops the arm from moving is that it holds
    // nothing.
    m_arm->PlayDrop(Shoulder() + Scena::Vec2(50.0f, 50.0f), m_map);
    EXPECT_EQ(m_arm->GetUpperArm()->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(m_arm->getNumberOfRunningActions(), 0u);
    // Lets time pass so that a turn starting late would be noticed as well.
    runFor(0.5f, kFrame);
    EXPECT_FLOAT_EQ(m_arm->GetUpperArm()->getRotation(), upper);
}

} // namespace
