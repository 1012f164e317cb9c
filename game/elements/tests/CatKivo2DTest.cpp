// The cat's eyes: at rest until it is given the players, turned towards the closest one, held
// when a player stands on an eye, and mirrored when the cat faces right.
#include "game/elements/decor/CatKivo2D.h"

#include "engine/nodes/DrawNode.h"
#include "game/elements/tests/ElementTestFixture.h"

namespace {

class CatKivo2DTest : public ElementTesting::ElementTest {
protected:
    void SetUp() override {
        ElementTest::SetUp();
        m_cat = CatKivo2D::create();
        ASSERT_NE(m_cat, nullptr);
        m_cat->setPosition(300, 300);
        m_map->addChild(m_cat);
        m_player = Scena::Node::create();
        m_map->addChild(m_player);
    }
    Scena::Vec2 Pupil(int eye) const { return m_cat->GetPupil(eye)->getPosition(); }

    CatKivo2D* m_cat = nullptr;
    Scena::Node* m_player = nullptr;
};

// The player is in the list, but Track is never called, so being listed alone must not move the
// eyes.
TEST_F(CatKivo2DTest, UntrackedEyesStayAtRest) {
    m_player->setPosition(900, 300);
    m_players.sprites[0] = m_player;
    runFrames(3, 0.03f);
    EXPECT_EQ(Pupil(0), CatKivo2D::kRestPlaces[0]);
    EXPECT_EQ(Pupil(1), CatKivo2D::kRestPlaces[1]);
}

TEST_F(CatKivo2DTest, PupilsTurnTowardsTheClosestPlayer) {
    Scena::Node* far = Scena::Node::create();
    far->setPosition(300, 4000);
    m_map->addChild(far);
    // The player stands level with eye 0, so the direction is purely horizontal and the pupil
    // should sit the full travel to the right of the eye's centre. The other node is 3700 above
    // the cat against 1700 sideways, and comes first in the list, so taking the first entry would
    // fail.
    m_player->setPosition(2000, m_cat->convertToWorldSpace(CatKivo2D::kEyeCentres[0]).y);
    m_players.sprites = {{0, far}, {1, m_player}};
    m_cat->Track(&m_players);
    runFrames(1, 0.03f);
    const Scena::Vec2 right = CatKivo2D::kEyeCentres[0] + Scena::Vec2(CatKivo2D::kPupilTravel, 0);
    EXPECT_NEAR(Pupil(0).x, right.x, 0.01f);
    EXPECT_NEAR(Pupil(0).y, right.y, 0.01f);
}

TEST_F(CatKivo2DTest, APlayerOnAnEyeLeavesThatPupilWhereItWas) {
    m_players.sprites[0] = m_player;
    m_cat->Track(&m_players);
    // Gives the pupil a tracked place first, so that the check below compares with something the
    // tracking itself has set.
    m_player->setPosition(m_cat->convertToWorldSpace({0, 100}));
    runFrames(1, 0.03f);
    const Scena::Vec2 before = Pupil(0);
    m_player->setPosition(
        m_cat->convertToWorldSpace(CatKivo2D::kEyeCentres[0] + Scena::Vec2(1, 1)));
    runFrames(1, 0.03f);
    EXPECT_EQ(Pupil(0), before);
}

TEST_F(CatKivo2DTest, FacingRightMovesOnceAndMirrorsTheGaze) {
    const float x = m_cat->getPositionX();
    m_cat->FaceRight();
    // The second call must change nothing: the shift stays 15, not 30.
    m_cat->FaceRight();
    EXPECT_FLOAT_EQ(m_cat->getPositionX(), x - 15);
    EXPECT_LT(m_cat->getScaleX(), 0.0f);
    // A player to the right in the world is in front of the mirrored picture.
    m_cat->SetFollowPos(m_cat->convertToWorldSpace(CatKivo2D::kEyeCentres[1]) +
                        Scena::Vec2(-500, 0));
    // With a negative horizontal scale, the world offset of -500 becomes a positive one in the
    // cat's own coordinates, so the pupil moves towards positive x.
    EXPECT_NEAR(Pupil(1).x, CatKivo2D::kEyeCentres[1].x + CatKivo2D::kPupilTravel, 0.01f);
    // Turning back undoes the shift exactly, so repeated turns do not make the cat wander.
    m_cat->FaceLeft();
    EXPECT_FLOAT_EQ(m_cat->getPositionX(), x);
    EXPECT_FALSE(m_cat->IsFacingRight());
}

} // namespace
