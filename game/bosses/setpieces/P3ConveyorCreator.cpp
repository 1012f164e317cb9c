/*
 * Turns a part number, or a caller's own settings, into a finished belt piece. Both public ways
 * end in Build, which creates the piece in the one standard colour and then applies direction,
 * turn, mirroring and wheels. The numbered way takes those settings from a fixed table, the free
 * way from its arguments. A piece that cannot be created comes back as null from either.
 */
#include "game/bosses/setpieces/P3ConveyorCreator.h"

#include "game/bosses/setpieces/P3Conveyor.h"

#include <array>
#include <stdexcept>

namespace {

constexpr Scena::Color3B kBeltColour{108, 125, 132};

struct PieceRow {
    const char* frame;
    Scena::Vec2 clipA;
    Scena::Vec2 clipB;
    bool negative;
    float rotation;
    bool mirrored;
    bool wheels;
};

// The row index is the part number, so the rows must stay in the order of ConveyorComponent 0 to
// 11. Number 9, for instance, gives the vertical end turned by 90 degrees, moving positive,
// without wheels.
const std::array<PieceRow, 12>& PieceTable() {
    static const std::array<PieceRow, 12> table{{
        {"conveyor_middle.png", {0, 0}, {0, 0}, false, 0.0f, false, true},
        {"conveyor_middle.png", {0, 0}, {0, 0}, true, 0.0f, false, true},
        {"conveyor_middle.png", {0, 0}, {0, 0}, false, -90.0f, false, false},
        {"conveyor_middle.png", {0, 0}, {0, 0}, false, 90.0f, false, false},
        {"conveyor_horizontal_end.png", {0, 0}, {-3, -4}, false, 0.0f, false, true},
        {"conveyor_horizontal_end.png", {0, 0}, {-3, -4}, false, 0.0f, true, true},
        {"conveyor_horizontal_end.png", {0, 0}, {-3, -4}, true, 0.0f, false, true},
        {"conveyor_horizontal_end.png", {0, 0}, {-3, -4}, true, 0.0f, true, true},
        {"conveyor_vertical_end.png", {0, 4}, {-3, -4}, false, -90.0f, false, false},
        {"conveyor_vertical_end.png", {0, 4}, {-3, -4}, false, 90.0f, false, false},
        {"conveyor_vertical_end.png", {0, 4}, {-3, -4}, true, -90.0f, false, false},
        {"conveyor_vertical_end.png", {0, 4}, {-3, -4}, true, 90.0f, false, false},
    }};
    return table;
}

} // namespace

P3Conveyor* P3ConveyorCreator::Create(uint8_t type) {
    // Checked before the lookup because operator[] on the array does no range check: 11 passes, 12
    // throws.
    if (type >= PieceTable().size()) {
        throw std::runtime_error("no such component");
    }
    const PieceRow& row = PieceTable()[type];
    return Build(row.frame, row.clipA, row.clipB, row.negative, row.mirrored, row.rotation,
                 row.wheels);
}

P3Conveyor* P3ConveyorCreator::CreateConveyor(const std::string& frame,
                                              const Scena::Vec2& clipOffsetA,
                                              const Scena::Vec2& clipOffsetB, bool negative,
                                              bool mirrored, float rotation) {
    // The comparison is exact, so 90, -90 and even 360 count as turned and get no wheels.
    return Build(frame, clipOffsetA, clipOffsetB, negative, mirrored, rotation, rotation == 0.0f);
}

P3Conveyor* P3ConveyorCreator::Build(const std::string& frame, const Scena::Vec2& clipOffsetA,
                                     const Scena::Vec2& clipOffsetB, bool negative, bool mirrored,
                                     float rotation, bool wheels) {
    P3Conveyor* piece = P3Conveyor::create(kBeltColour, frame, clipOffsetA, clipOffsetB);
    if (piece == nullptr) {
        return nullptr;
    }
    if (negative) {
        piece->SetMoveNegative();
    }
    piece->setRotation(rotation);
    if (mirrored) {
        piece->FlipX();
    }
    if (wheels) {
        piece->CreateWheels();
    }
    return piece;
}
