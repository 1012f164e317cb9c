// The machines' belt pieces: the twelve standard pieces by number, the line scroll with its
// wrap, direction changes and the wheels.
#include "engine/nodes/DrawNode.h"
#include "game/bosses/setpieces/P3Conveyor.h"
#include "game/bosses/setpieces/P3ConveyorCreator.h"
#include "game/elements/tests/SetPieceTestFixture.h"

#include <gtest/gtest.h>
#include <stdexcept>
#include <string>

namespace {

using SetPieceTesting::SetPieceTest;

// Checks belt pieces by building them from their numbers, hanging them on the fixture's map and
// comparing scroll, line position and wheels with worked-out values. Time is driven in two ways:
// update(dt) steps one piece by hand, while runFrames lets the scene update the pieces on the map.
// The lines only take their base position in an update, so the tests that need it call Play and
// then update(0) before they measure. Pieces from earlier rows stay on the map, but a row reads
// only its own piece.
class P3ConveyorTest : public SetPieceTest {
protected:
    P3Conveyor* Piece(uint8_t type) {
        P3Conveyor* piece = P3ConveyorCreator::Create(type);
        EXPECT_NE(piece, nullptr);
        m_map->addChild(piece);
        return piece;
    }
};

TEST_F(P3ConveyorTest, EveryStandardPieceIsBuiltAsItsNumberSays) {
    struct Row {
        uint8_t type;
        const char* frame;
        bool positive;
        float rotation;
        bool mirrored;
        bool wheels;
    };
    const Row rows[] = {
        {0, "conveyor_middle.png", true, 0, false, true},
        {1, "conveyor_middle.png", false, 0, false, true},
        {2, "conveyor_middle.png", true, -90, false, false},
        {3, "conveyor_middle.png", true, 90, false, false},
        {4, "conveyor_horizontal_end.png", true, 0, false, true},
        {5, "conveyor_horizontal_end.png", true, 0, true, true},
        {6, "conveyor_horizontal_end.png", false, 0, false, true},
        {7, "conveyor_horizontal_end.png", false, 0, true, true},
        {8, "conveyor_vertical_end.png", true, -90, false, false},
        {9, "conveyor_vertical_end.png", true, 90, false, false},
        {10, "conveyor_vertical_end.png", false, -90, false, false},
        {11, "conveyor_vertical_end.png", false, 90, false, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE("piece " + std::to_string(row.type));
        P3Conveyor* piece = Piece(row.type);
        const Scena::Size body = piece->GetBody()->getContentSize();
        EXPECT_EQ(piece->getContentSize(), body);
        EXPECT_EQ(piece->IsMovingPositive(), row.positive);
        EXPECT_FLOAT_EQ(piece->getRotation(), row.rotation);
        // A mirrored end mirrors its clipping shape too.
        EXPECT_EQ(piece->GetBody()->isFlippedX(), row.mirrored);
        EXPECT_FLOAT_EQ(piece->GetStencil()->getScaleX(), row.mirrored ? -1.0f : 1.0f);
        EXPECT_EQ(piece->GetWheels() != nullptr, row.wheels);
        // The lines' edge sits on the body's edge on the side they come from, from the first
        // update on.
        piece->Play();
        piece->update(0.0f);
        const float lines = piece->GetLines()->getContentSize().width;
        EXPECT_FLOAT_EQ(piece->GetLines()->getPositionX(),
                        row.positive ? (body.width - lines) * 0.5f : (lines - body.width) * 0.5f);
    }
}

TEST_F(P3ConveyorTest, ANumberAboveElevenIsNoPiece) {
    // 12 is the first number past the last piece and 255 the largest a uint8_t can hold. 15 is
    // refused here although a machine layout accepts it, because there it stands for an arm and
    // not for a belt piece.
    for (int type : {12, 15, 255}) {
        EXPECT_THROW(
            {
                try {
                    P3ConveyorCreator::Create(uint8_t(type));
                } catch (const std::runtime_error& error) {
                    EXPECT_STREQ(error.what(), "no such component");
                    // Throwing on lets the outer EXPECT_THROW see the exception too. If the
                    // handler kept it, the text would be checked but the outer check would report
                    // that nothing was thrown.
                    throw;
                }
            },
            std::runtime_error);
    }
}

TEST_F(P3ConveyorTest, TheLinesScrollAtTheSpeedAndWrapOnlyPastOneRepeat) {
    struct Row {
        const char* name;
        uint8_t type;
        float speed;
        float dt;
        int updates;
        float scroll;
    };
    // A speed unit is worth 2.5 pixels a second, so 100 for 0.2 s gives 50 pixels. One repeat is
    // 160 pixels: 0.64 s lands exactly on it and stays, while two updates of 0.3224 s reach 161.2
    // and wrap to 1.2.
    const Row rows[] = {
        {"speed 100 moves 250 px/s", 0, 100.0f, 0.2f, 1, 50.0f},
        {"speed 50 moves 125 px/s", 0, 50.0f, 0.4f, 1, 50.0f},
        {"exactly one repeat stays", 0, 100.0f, 0.64f, 1, 160.0f},
        {"just past one repeat wraps", 0, 100.0f, 0.3224f, 2, 1.2f},
        {"negative lines run the other way", 1, 100.0f, 0.2f, 1, -50.0f},
        {"exactly minus one repeat stays", 1, 100.0f, 0.64f, 1, -160.0f},
        {"past minus one repeat wraps", 1, 100.0f, 0.3224f, 2, -1.2f},
        {"a stopped piece does not scroll", 0, 100.0f, 0.2f, 0, 0.0f},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        P3Conveyor* piece = Piece(row.type);
        piece->SetSpeed(row.speed);
        piece->Play();
        piece->update(0.0f);
        const float base = piece->GetLines()->getPositionX();
        // Zero updates marks the stopped case. The scene runs the frames here, so a piece that
        // ignored Stop would have scrolled 75 pixels by the check.
        if (row.updates == 0) {
            piece->Stop();
            runFrames(3, 0.1f);
        }
        for (int i = 0; i < row.updates; ++i) {
            piece->update(row.dt);
        }
        EXPECT_NEAR(piece->GetScroll(), row.scroll, 1e-3f);
        EXPECT_NEAR(piece->GetLines()->getPositionX(), base + row.scroll, 1e-3f);
    }
}

TEST_F(P3ConveyorTest, ADirectionChangeStartsFromZeroAtTheNewBase) {
    P3Conveyor* piece = Piece(0);
    piece->Play();
    piece->update(0.2f);
    // The scroll was 50 at this point and must drop to 0 at once, before any update. The next 0.2
    // s then counts from the negative base; carrying the old 50 over would cancel the step of -50.
    piece->SetMoveNegative();
    EXPECT_FLOAT_EQ(piece->GetScroll(), 0.0f);
    const float body = piece->GetBody()->getContentSize().width;
    const float lines = piece->GetLines()->getContentSize().width;
    piece->update(0.2f);
    EXPECT_FLOAT_EQ(piece->GetLines()->getPositionX(), (lines - body) * 0.5f - 50.0f);
}

TEST_F(P3ConveyorTest, PlayAndStopDriveTheLinesAndTheWheels) {
    P3Conveyor* wheeled = Piece(0);
    P3Conveyor* plain = Piece(2);
    wheeled->Play();
    plain->Play();
    EXPECT_EQ(wheeled->GetWheels()->getNumberOfRunningActions(), 1u);
    // Six frames of 0.1 s at 250 pixels a second make 150, which stays below the 160 of one
    // repeat, so no wrap blurs the comparison.
    runFrames(6, 0.1f);
    EXPECT_NEAR(wheeled->GetScroll(), 150.0f, 1e-2f);
    EXPECT_NEAR(plain->GetScroll(), 150.0f, 1e-2f);

    wheeled->Stop();
    plain->Stop();
    EXPECT_EQ(wheeled->GetWheels()->getNumberOfRunningActions(), 0u);
    runFrames(6, 0.1f);
    EXPECT_NEAR(wheeled->GetScroll(), 150.0f, 1e-2f);
    EXPECT_NEAR(plain->GetScroll(), 150.0f, 1e-2f);
    // This holds after Stop, so IsRunning must not be read as a sign that the lines are moving.
    EXPECT_TRUE(plain->IsRunning());
}

} // namespace
