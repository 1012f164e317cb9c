// PART on a map: the creator's sprite over its scripted unit, the scripted states and faces,
// and the run, stop and facing rules of the unit's motion.
#include "core/elements/secondary/SecondarySteerableUnit.h"
#include "core/elements/secondary/SteerableIME.h"
#include "core/level/elements/CombinedElement.h"
#include "engine/assets/SpriteFrame.h"
#include "game/bosses/setpieces/NewPARTKivo2D.h"
#include "game/bosses/setpieces/PARTFaceTables.h"
#include "game/bosses/setpieces/PARTKivo2D.h"
#include "game/bosses/setpieces/SetPieceCreators.h"
#include "game/elements/tests/SetPieceTestFixture.h"
#include "game/scenes/nodes/KivoNode1Mediator.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace {

using SetPieceTesting::SetPieceTest;

// Builds one PART figure through the creator table and drives it by the two inputs it reacts to: a
// generic state written on the scripted element and a velocity set on its unit. SetUp ties both to
// one numbered record and puts the sprite on the map. State and Move each change one input and run
// a single frame, after which the tests read the figure back. Face turns what the figure shows
// into text and Expected builds the same text from the face tables, so a whole face is compared as
// one string.
class PARTKivo2DTest : public SetPieceTest {
protected:
    void SetUp() override {
        SetPieceTest::SetUp();
        // The record and the registration two lines down must carry the same number, because the
        // creator is handed the record and not the element.
        m_record->elementNumber = 7;
        m_unit.GetUnit().steerable.SetPosition({300.0f, 200.0f});
        m_elements.Add(&m_element, 7);
        Zaro::FreeElementProperties row;
        row.mapElementID = 40002;
        Zaro::SpriteMediator* mediator = SetPieces::SetPieceCreators().at(40002)(m_factory, row, m_record.get());
        // A fatal failure in SetUp keeps the test body from running, so the tests can use m_part
        // without checking it again.
        ASSERT_NE(mediator, nullptr);
        // The cast to the mediator type is unchecked; the dynamic cast after it is what proves
        // that the sprite is a PART.
        m_part = dynamic_cast<PARTKivo2D*>(static_cast<KivoNode1Mediator*>(mediator)->GetSprite());
        ASSERT_NE(m_part, nullptr);
        m_map->addChild(m_part);
        m_figure = m_part->GetPART();
        // Past the element's settling updates, so states play as they arrive.
        runFrames(31, kFrame);
    }

    void State(unsigned int state) {
        // The cast keeps only the low byte, so 269 would already arrive as 13. A test of larger
        // state numbers therefore has to call the mediator directly.
        m_element.GetSecondaryUnitState().genericState = static_cast<uint8_t>(state);
        runFrames(1, kFrame);
    }
    void Move(float vx, float vy) {
        // The velocity is not reset afterwards, so a test brings the unit to rest with Move(0, 0).
        m_unit.GetUnit().steerable.SetVelocity({vx, vy});
        runFrames(1, kFrame);
    }

    static std::string FrameOf(const Scena::Sprite* sprite) {
        // A feature without a picture reads as an empty text and shows up as a mismatch, not as a
        // null access.
        return sprite->getSpriteFrame() != nullptr ? sprite->getSpriteFrame()->getName() : "";
    }
    // The six features as one text, to compare faces.
    std::string Face() const {
        // A tilde after an arm's frame name marks it as mirrored, so the right picture facing the
        // wrong way still fails the comparison.
        return FrameOf(m_figure->GetLeftArm()) + (m_figure->GetLeftArm()->isFlippedX() ? "~" : "") + " " +
               FrameOf(m_figure->GetRightArm()) + (m_figure->GetRightArm()->isFlippedX() ? "~" : "") + " " +
               std::to_string(m_figure->GetEye()->GetLeftShape()) + " " +
               std::to_string(m_figure->GetEye()->GetRightShape()) + " " + FrameOf(m_figure->GetBrow()) +
               " " + FrameOf(m_figure->GetMouth());
    }
    static std::string Expected(NewPARTKivo2D::Arm left, NewPARTKivo2D::Arm right, PARTEye::Eye leftEye,
                                PARTEye::Eye rightEye, NewPARTKivo2D::Brow brow, NewPARTKivo2D::Mouth mouth) {
        const PARTArmData& l = g_leftArm.at(left);
        const PARTArmData& r = g_rightArm.at(right);
        // An arm whose row has asDrawn false gets the tilde, which Face writes for a sprite
        // flipped in x. The order and the spaces must stay the same as in Face.
        return l.frame + (l.asDrawn ? "" : "~") + " " + r.frame + (r.asDrawn ? "" : "~") + " " +
               std::to_string(leftEye) + " " + std::to_string(rightEye) + " " + g_brow.at(brow).frame + " " +
               g_mouth.at(mouth).frame;
    }

    std::unique_ptr<Zaro::CircleNumberedElement> m_record = std::make_unique<Zaro::CircleNumberedElement>();
    Zaro::SecondarySteerableUnit m_unit;
    // Members are built in the order they are declared, so the record has to stand above the
    // element that takes its pointer, and it also outlives that element.
    Zaro::SteerableIME m_element{m_record.get(), &m_unit};
    PARTKivo2D* m_part = nullptr;
    NewPARTKivo2D* m_figure = nullptr;
};

TEST_F(PARTKivo2DTest, TheCreatorScalesItTracksThePlayersAndNamesTheSpeaker) {
    EXPECT_FLOAT_EQ(m_part->getScale(), 0.45f);
    EXPECT_EQ(m_speakers.at("PART"), m_part);
    EXPECT_TRUE(m_figure->GetEye()->IsTracking());
    EXPECT_EQ(m_part->getAnchorPoint(), Scena::Vec2(0.5f, 0.25f));
    EXPECT_EQ(m_part->getContentSize(), m_figure->getContentSize());
    // It stands where its unit stands, layered as a player there.
    EXPECT_EQ(m_part->getPosition(), Scena::Vec2(300.0f, 200.0f));
    // The expected layer is asked for at the unit's own position, so the check holds whatever
    // number the z-order rule gives there.
    EXPECT_EQ(m_part->getLocalZOrder(), m_zOrders.GetPlayerZ({300.0f, 200.0f}));
}

TEST_F(PARTKivo2DTest, EachFaceStateShowsItsFaceAndTheOthersLeaveItAlone) {
    using P = NewPARTKivo2D;
    using E = PARTEye;
    struct Row {
        unsigned int state;
        std::string face;
    };
    // The rows play in turn on one figure with no reset between them, so a state must also undo
    // what the row before left. State 12 leaves half-closed eyes and a double wavy brow, and state
    // 13 has to bring back the bulb eyes.
    const Row rows[] = {
        {6, Expected(P::Belly, P::Belly, E::Bulb, E::Bulb, P::Normal, P::Neutral1)},
        {8, Expected(P::Waist, P::Raise, E::Bulb, E::Bulb, P::Normal, P::SmallSmile1)},
        {9, Expected(P::Raise, P::Waist, E::Bulb, E::Bulb, P::Normal, P::SmallSmile1)},
        {10, Expected(P::Belly, P::Raise, E::Bulb, E::Bulb, P::Normal, P::O)},
        {11, Expected(P::Raise, P::Belly, E::Bulb, E::Bulb, P::Normal, P::O)},
        {12, Expected(P::Waist, P::Waist, E::SemiClosed, E::SemiClosed, P::DoubleWavy, P::V)},
        {13, Expected(P::Raise, P::Raise, E::Bulb, E::Bulb, P::Happy, P::O)},
        {14, Expected(P::Belly, P::Think, E::Bulb, E::Bulb, P::Normal, P::SmallSmile0)},
        {15, Expected(P::Belly, P::Belly, E::Bulb, E::Bulb, P::Normal, P::Neutral1)},
        {16, Expected(P::ThumbUp, P::ThumbUp, E::SemiClosed, E::SemiClosed, P::Wavy, P::SmileTeeth)},
        {17, Expected(P::Long, P::Long, E::Bulb, E::Bulb, P::Happy, P::O)},
        {18, Expected(P::Waist, P::Waist, E::Bulb, E::Bulb, P::Normal, P::Neutral0)},
        {19, Expected(P::Waist, P::Waist, E::Bulb, E::Bulb, P::Normal, P::Neutral1)},
        {20, Expected(P::Belly, P::Belly, E::Closed, E::Closed, P::Normal, P::Neutral1)},
        {21, Expected(P::Belly, P::Belly, E::Bulb, E::Closed, P::Wavy, P::SmileTeeth)},
        {22, Expected(P::Waist, P::Waist, E::SemiClosed, E::SemiClosed, P::Angry, P::Sad)},
        {29, Expected(P::ThumbUp, P::Belly, E::SemiClosed, E::Closed, P::Normal, P::SmileTeeth)},
        {30, Expected(P::Belly, P::Belly, E::SemiClosed, E::SemiClosed, P::Normal, P::Neutral1)},
        {31, Expected(P::Belly, P::Belly, E::SemiClosed, E::SemiClosed, P::Normal, P::SmileTeeth)},
        {32, Expected(P::Long, P::Long, E::Bulb, E::Bulb, P::Angry, P::O)},
        {33, Expected(P::Long, P::Long, E::SemiClosed, E::SemiClosed, P::Wavy, P::O)},
        {34, Expected(P::Belly, P::Belly, E::Bulb, E::Bulb, P::Flat, P::Neutral1)},
        {35, Expected(P::Waist, P::Raise, E::Bulb, E::Bulb, P::Happy, P::SmileTeeth)},
    };
    for (const Row& row : rows) {
        State(row.state);
        EXPECT_EQ(Face(), row.face) << "state " << row.state;
        // The figure itself runs no action after a face state: the face is complete after one
        // frame, not blended in.
        EXPECT_EQ(m_figure->getNumberOfRunningActions(), 0u) << "state " << row.state;
    }
    // No other row has this face, so a state that fell back to some other listed face would be
    // noticed.
    State(16);
    const std::string face = Face();
    // States 3, 7 and 23 to 28 are left out because they start or stop animations, which the next
    // test covers.
    for (unsigned int state : {0u, 1u, 2u, 4u, 5u, 36u, 100u, 255u}) {
        State(state);
        EXPECT_EQ(Face(), face) << "state " << state;
        EXPECT_EQ(m_figure->getNumberOfRunningActions(), 0u) << "state " << state;
    }
    // Only the low byte of a state number counts.
    m_part->GetMediator()->PlayStateAnimation(0, 256 + 13);
    // Index 6 is the row of state 13, as the table starts at state 6 and skips 7. A row inserted
    // above it would shift this index.
    EXPECT_EQ(Face(), rows[6].face);
}

TEST_F(PARTKivo2DTest, TheScriptedAnimationStatesDriveTheFigure) {
    State(3);
    EXPECT_EQ(m_figure->getNumberOfRunningActions(), 6u) << "running";
    // State 28 goes first because the figure already tracks after SetUp; 27 on its own would pass
    // even if it did nothing.
    State(28);
    EXPECT_FALSE(m_figure->GetEye()->IsTracking());
    State(27);
    EXPECT_TRUE(m_figure->GetEye()->IsTracking());
    State(23);
    EXPECT_TRUE(m_figure->IsHovering());
    State(24);
    EXPECT_FALSE(m_figure->IsHovering());
    // Taken before the doors open, this is the place to which state 26 must bring the door back
    // exactly, within 0.2 s and the one frame State runs.
    const Scena::Vec2 door = m_figure->GetLeftDoor()->getPosition();
    State(25);
    runFor(0.2f, kFrame);
    EXPECT_LT(m_figure->GetLeftDoor()->getPositionX(), door.x);
    State(26);
    runFor(0.2f, kFrame);
    EXPECT_EQ(m_figure->GetLeftDoor()->getPosition(), door);

    // Randomizing changes the face at once and every 0.333 s, over a preset too.
    State(16);
    const std::string preset = Face();
    State(7);
    // The preset is put back after randomizing has begun. The 0.4 s that follow contain at least
    // one 0.333 s change, so a different face shows that the preset did not end the randomizing.
    State(16);
    runFor(0.4f, kFrame);
    EXPECT_NE(Face(), preset);
}

TEST_F(PARTKivo2DTest, TheUnitsMotionRunsStopsAndTurnsTheFigure) {
    struct Row {
        const char* name;
        float vx;
        float vy;
        bool running;
        bool facingRight;
    };
    // These are steps of one sequence and their order matters. A speed of 0.1 appears twice: from
    // standing it does not start the run, while from running it does not stop it. Vertical speed
    // counts for running but not for facing, and a stop keeps the last facing, so the figure still
    // looks right at -0.05 and turns only at -0.5.
    const Row rows[] = {
        {"below the threshold it stands", 0.05f, 0.0f, false, false},
        {"exactly the threshold starts nothing, but turns it right", 0.1f, 0.0f, false, true},
        {"faster it runs", 0.5f, 0.0f, true, true},
        {"exactly the threshold keeps it running", 0.1f, 0.0f, true, true},
        {"moving up it runs without turning", 0.0f, 0.5f, true, true},
        {"almost still moving left it does not turn", -0.05f, 0.0f, false, true},
        {"moving left it turns left", -0.5f, 0.0f, true, false},
        {"at rest it stops", 0.0f, 0.0f, false, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Move(row.vx, row.vy);
        EXPECT_EQ(m_part->IsRunning(), row.running);
        EXPECT_EQ(m_figure->IsFacingRight(), row.facingRight);
        // Six actions is the same count that scripted state 3 gives, so motion and script are held
        // to the same run.
        EXPECT_EQ(m_figure->getNumberOfRunningActions(), row.running ? 6u : 0u);
    }
}

TEST_F(PARTKivo2DTest, WhileHoveringTheRunningFlagFollowsTheUnitButTheFigureKeepsHovering) {
    State(23);
    runFor(1.0f, kFrame);
    // Counted before the unit moves, so that an equal count at the end shows that neither the
    // start nor the stop of the run touched the hover.
    const std::size_t hovering = m_figure->getNumberOfRunningActions();
    Move(0.5f, 0.0f);
    EXPECT_TRUE(m_part->IsRunning());
    Move(0.0f, 0.0f);
    EXPECT_FALSE(m_part->IsRunning());
    EXPECT_TRUE(m_figure->IsHovering());
    EXPECT_EQ(m_figure->getNumberOfRunningActions(), hovering);
}

} // namespace
