// The PART figure: its face tables placed on the body at rest and while hovering, the arms'
// mirroring and layering, the eyes that follow the nearest player, and the run, hover and
// door animations.
#include "engine/nodes/Sprite.h"
#include "engine/assets/SpriteFrame.h"
#include "game/bosses/boss/PlayerSpriteLocator.h"
#include "game/bosses/setpieces/NewPARTKivo2D.h"
#include "game/bosses/setpieces/PARTFaceTables.h"
#include "game/elements/tests/SetPieceTestFixture.h"

#include <gtest/gtest.h>
#include <string>

namespace {

using SetPieceTesting::SetPieceTest;

// One player sprite, wherever the test puts it.
class OnePlayer final : public PlayerSpriteLocator {
public:
    // Ignores the point it is asked about, which keeps the search for the nearest player out of
    // these tests. Gives null until a test sets a player.
    Scena::Node* GetClosestSteerable(const Scena::Vec2&) override { return player; }
    // Not owned; the node belongs to the map it is added to.
    Scena::Node* player = nullptr;
};

// Puts a figure and one bare node for the player into the map. The helpers turn a part's position
// back into the corner that the face tables list, so a test can set a feature through the figure
// and compare what it finds with the table row.
class NewPARTKivo2DTest : public SetPieceTest {
protected:
    void SetUp() override {
        SetPieceTest::SetUp();
        m_part = NewPARTKivo2D::create();
        ASSERT_NE(m_part, nullptr);
        m_part->setPosition(400.0f, 300.0f);
        m_map->addChild(m_part);
        m_players.player = Scena::Node::create();
        m_map->addChild(m_players.player);
    }

    // A part's lower-left corner in figure coordinates, with the container at rest.
    Scena::Vec2 CornerInFigure(const Scena::Sprite* part) const {
        const Scena::Size size = part->getContentSize();
        // Takes the part's position as its centre: a part of 40 by 20 at (100, 50) has its corner
        // at (80, 40).
        const Scena::Vec2 corner = part->getPosition() - Scena::Vec2(size.width * 0.5f, size.height * 0.5f);
        // Goes through world space because the part's position is in the body's coordinates and
        // the tables are in the figure's.
        const Scena::Vec2 inFigure =
            m_part->convertToNodeSpace(m_part->GetBody()->convertToWorldSpace(corner));
        // Takes out the hover's lift: with the container raised by 12 the corner is 12 higher too,
        // and the difference equals the value at rest.
        return inFigure - m_part->GetContainer()->getPosition();
    }

    static std::string FrameOf(const Scena::Sprite* sprite) {
        // A sprite without a frame gives an empty name, so the comparison fails with a message and
        // the test does not crash.
        return sprite->getSpriteFrame() != nullptr ? sprite->getSpriteFrame()->getName() : "";
    }

    void ExpectFaceFromTables() {
        // Walks the whole table, so a row added to it is covered without a change here. The
        // pictures may differ in size, so what must match is the corner and not the centre.
        for (const auto& [mouth, row] : g_mouth) {
            m_part->SetMouth(mouth);
            EXPECT_EQ(FrameOf(m_part->GetMouth()), row.frame);
            const Scena::Vec2 corner = CornerInFigure(m_part->GetMouth());
            EXPECT_NEAR(corner.x, row.position.x, 1e-3f) << row.frame;
            EXPECT_NEAR(corner.y, row.position.y, 1e-3f) << row.frame;
        }
        for (const auto& [brow, row] : g_brow) {
            m_part->SetBrow(brow);
            EXPECT_EQ(FrameOf(m_part->GetBrow()), row.frame);
            const Scena::Vec2 corner = CornerInFigure(m_part->GetBrow());
            EXPECT_NEAR(corner.x, row.position.x, 1e-3f) << row.frame;
            EXPECT_NEAR(corner.y, row.position.y, 1e-3f) << row.frame;
        }
        // Checks the places alone; the frames, flips and layers of the arms have a test of their
        // own.
        for (const auto& [arm, row] : g_rightArm) {
            m_part->SetRightArm(arm);
            const Scena::Vec2 corner = CornerInFigure(m_part->GetRightArm());
            EXPECT_NEAR(corner.x, row.position.x, 1e-3f) << row.frame;
            EXPECT_NEAR(corner.y, row.position.y, 1e-3f) << row.frame;
        }
    }

    NewPARTKivo2D* m_part = nullptr;
    OnePlayer m_players;
};

TEST_F(NewPARTKivo2DTest, FeaturesLandWhereTheTablesSayAtRestAndWhileHovering) {
    ExpectFaceFromTables();
    m_part->PlayHoverRun();
    runFor(1.3f, kFrame);
    ASSERT_TRUE(m_part->IsHovering());
    // Without a real lift the second pass would only repeat the one at rest.
    ASSERT_GT(m_part->GetContainer()->getPositionY(), 5.0f);
    ExpectFaceFromTables();
}

TEST_F(NewPARTKivo2DTest, ArmsAreMirroredAndLayeredAsTheirRowsSay) {
    struct Row {
        const char* name;
        bool left;
        NewPARTKivo2D::Arm arm;
        const char* frame;
        bool flipped;
        int z;
    };
    // The order of the rows matters: the left belly follows a mirrored arm that lies behind, so it
    // passes only if the flip goes back to false and the layer from -1 to 1. Think on the left arm
    // has no picture of its own and shows the belly's.
    const Row rows[] = {
        {"left thumb up", true, NewPARTKivo2D::ThumbUp, "part_arm_thumbup.png", true, -1},
        {"left raise", true, NewPARTKivo2D::Raise, "part_arm_raise.png", true, -1},
        {"left belly again", true, NewPARTKivo2D::Belly, "part_arm_belly_l.png", false, 1},
        {"left think shows the belly", true, NewPARTKivo2D::Think, "part_arm_belly_l.png", false, 1},
        {"left waist behind", true, NewPARTKivo2D::Waist, "part_arm_waist_l.png", false, -1},
        {"right long mirrored", false, NewPARTKivo2D::Long, "part_arm_long.png", true, 2},
        {"right waist behind", false, NewPARTKivo2D::Waist, "part_arm_waist_r.png", false, -1},
        {"right think", false, NewPARTKivo2D::Think, "part_arm_think_r.png", false, 2},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Scena::Sprite* arm = row.left ? m_part->GetLeftArm() : m_part->GetRightArm();
        if (row.left) {
            m_part->SetLeftArm(row.arm);
        } else {
            m_part->SetRightArm(row.arm);
        }
        EXPECT_EQ(FrameOf(arm), row.frame);
        EXPECT_EQ(arm->isFlippedX(), row.flipped);
        EXPECT_EQ(arm->getLocalZOrder(), row.z);
        // at() throws for a missing key, so the left table needs a row for Think as well.
        const PARTArmData& data = (row.left ? g_leftArm : g_rightArm).at(row.arm);
        EXPECT_NEAR(CornerInFigure(arm).x, data.position.x, 1e-3f);
    }
}

TEST_F(NewPARTKivo2DTest, PupilsFollowTheNearestPlayerAsTheirEyesAllow) {
    PARTEye* eye = m_part->GetEye();
    // Expected moves are given in radii, so the rows hold for a pupil range of any size.
    const float radius = eye->GetPupilRadius();
    // Measured before the loop turns the figure, so the rows all place their player from this one
    // point.
    const Scena::Vec2 leftRestWorld = eye->convertToWorldSpace(eye->GetLeftRest());
    struct Row {
        const char* name;
        PARTEye::Eye shape;
        bool mirrored;
        Scena::Vec2 player; // from the left eye's rest, in world units; the target is 64 higher
        Scena::Vec2 pupil;  // the left pupil's move from its rest, in units of the radius
    };
    // The eye aims 64 units above the player: (200, -64) becomes (200, 0), straight to the right,
    // and the pupil goes one full radius. For the squinting eye (-150, 86) becomes (-150, 150), a
    // direction of (-0.7071, 0.7071); the height is dropped and the sideways part is not stretched
    // to a full radius.
    const Row rows[] = {
        {"a round eye looks to the right", PARTEye::Bulb, false, {200, -64}, {1, 0}},
        {"a round eye looks up", PARTEye::Bulb, false, {0, 136}, {0, 1}},
        {"within the radius nothing moves", PARTEye::Bulb, false, {0.5f, -64}, {0, 0}},
        {"a squinting eye only looks sideways", PARTEye::SemiClosed, false, {-150, 86}, {-0.7071f, 0}},
        {"mirrored, a player on the right is looked at on the right", PARTEye::Bulb, true, {200, -64}, {-1, 0}},
        {"a closed eye does not look", PARTEye::Closed, false, {200, -64}, {0, 0}},
    };
    // Called once; tracking goes on through the changes of side and eye shape in the rows.
    m_part->EyeTrack(&m_players);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        if (row.mirrored) {
            m_part->FaceRight();
        } else {
            m_part->FaceLeft();
        }
        m_part->SetLeftEye(row.shape);
        // Back to rest first, because a pupil that does not move keeps its place, and the rows
        // expecting no move would see the one before.
        eye->GetLeftPupil()->setPosition(eye->GetLeftRest());
        m_players.player->setPosition(leftRestWorld + row.player);
        // One frame is enough: the pupil goes to its place at once and does not glide there.
        runFrames(1, kFrame);
        const Scena::Vec2 moved = eye->GetLeftPupil()->getPosition() - eye->GetLeftRest();
        EXPECT_NEAR(moved.x, row.pupil.x * radius, 0.05f * radius);
        EXPECT_NEAR(moved.y, row.pupil.y * radius, 0.05f * radius);
        EXPECT_EQ(eye->GetLeftPupil()->isVisible(), row.shape != PARTEye::Closed);
    }
    // Mirrored, the pupil's move in node space is to the left, which the flip shows on the right.
    m_part->FaceRight();
    // The last row left this eye closed, and a closed eye does not look.
    m_part->SetLeftEye(PARTEye::Bulb);
    // Measured again, since turning the figure moves the eye in the world.
    const Scena::Vec2 mirroredRest = eye->convertToWorldSpace(eye->GetLeftRest());
    m_players.player->setPosition(mirroredRest + Scena::Vec2(200.0f, -64.0f));
    runFrames(1, kFrame);
    EXPECT_GT(eye->convertToWorldSpace(eye->GetLeftPupil()->getPosition()).x, mirroredRest.x + 1.0f);

    // Stopped tracking leaves the pupils where they are.
    m_part->StopEyeTrack();
    const Scena::Vec2 held = eye->GetLeftPupil()->getPosition();
    // Straight up, a clear change from the player's last place on the right, so a pupil still
    // tracking would move.
    m_players.player->setPosition(leftRestWorld + Scena::Vec2(0.0f, 300.0f));
    runFrames(2, kFrame);
    EXPECT_EQ(eye->GetLeftPupil()->getPosition(), held);
    // Needs no player locator again: the one given to EyeTrack is still in use.
    m_part->ResumeEyeTrack();
    runFrames(1, kFrame);
    EXPECT_NE(eye->GetLeftPupil()->getPosition(), held);
}

TEST_F(NewPARTKivo2DTest, RunningIsIgnoredWhileHoveringAndTheDetransformLandsIt) {
    m_part->PlayRun();
    // This count is the measure of a complete run animation, used again after the landing.
    EXPECT_EQ(m_part->getNumberOfRunningActions(), 6u);
    m_part->StopAllActions();
    EXPECT_EQ(m_part->getNumberOfRunningActions(), 0u);

    m_part->PlayHoverRun();
    runFor(1.0f, kFrame);
    const std::size_t hovering = m_part->getNumberOfRunningActions();
    EXPECT_EQ(hovering, 6u) << "four bounces, the bob and the hover lines";
    m_part->PlayRun();
    // While hovering, stopping leaves the hover's own actions running, so the figure stays in the
    // air.
    m_part->StopAllActions();
    EXPECT_EQ(m_part->getNumberOfRunningActions(), hovering);
    // A run has six actions too, so the count alone could not show that the hover was kept; the
    // tread's frame helps to tell them apart.
    EXPECT_EQ(FrameOf(m_part->GetTreadFront()), "part_tread_front_6.png");

    // A long hover leaves no faded lines behind.
    const int nodes = CountNodes(m_part);
    runFor(10.0f, kFrame);
    // Allows for the few lines in view at the moment of counting; lines that were not removed
    // would pile up over the ten seconds.
    EXPECT_LE(CountNodes(m_part), nodes + 6);

    m_part->PlayHoverDetransform();
    // The flag falls at once, before the figure has come down.
    EXPECT_FALSE(m_part->IsHovering());
    runFor(0.25f, kFrame);
    // The container has to return exactly to zero, or every later height would be off by what is
    // left.
    EXPECT_EQ(m_part->GetContainer()->getPosition(), Scena::Vec2(0.0f, 0.0f));
    runFor(0.5f, kFrame);
    EXPECT_EQ(FrameOf(m_part->GetTreadFront()), "part_tread_front_0.png");
    // Running is accepted again, and six actions in all mean that none of the hover's are left
    // over.
    m_part->PlayRun();
    EXPECT_EQ(m_part->getNumberOfRunningActions(), 6u);
}

TEST_F(NewPARTKivo2DTest, TheDoorPanelsSlideOutAndBack) {
    // The resting places are noted before anything moves, as both the opening and the closing are
    // measured against them.
    const Scena::Vec2 left = m_part->GetLeftDoor()->getPosition();
    const Scena::Vec2 right = m_part->GetRightDoor()->getPosition();
    m_part->PlayOpenDoor();
    runFor(0.2f, kFrame);
    // Each panel slides by its own width: one 30 wide and resting at x = 100 ends at 70 on the
    // left side, or at 130 on the right.
    EXPECT_FLOAT_EQ(m_part->GetLeftDoor()->getPositionX(),
                    left.x - m_part->GetLeftDoor()->getContentSize().width);
    EXPECT_FLOAT_EQ(m_part->GetRightDoor()->getPositionX(),
                    right.x + m_part->GetRightDoor()->getContentSize().width);
    m_part->PlayCloseDoor();
    runFor(0.2f, kFrame);
    // Compared exactly, so that opening and closing again and again cannot make the panels drift.
    EXPECT_EQ(m_part->GetLeftDoor()->getPosition(), left);
    EXPECT_EQ(m_part->GetRightDoor()->getPosition(), right);
}

} // namespace
