#pragma once

#include "engine/base/Geometry.h"

#include <cstdint>
#include <string>

class P3Conveyor;

// The machines' part numbers: 0 to 11 are belt pieces, the rest the factory machine's other
// parts.
enum class ConveyorComponent : uint8_t {
    MiddlePositive = 0,
    MiddleNegative = 1,
    MiddleDown = 2,
    MiddleUp = 3,
    HorizontalEndPositive = 4,
    HorizontalEndPositiveMirrored = 5,
    HorizontalEndNegative = 6,
    HorizontalEndNegativeMirrored = 7,
    VerticalEndDown = 8,
    VerticalEndUp = 9,
    VerticalEndNegativeDown = 10,
    VerticalEndNegativeUp = 11,
    Dispenser = 12,
    ClawArm = 13,
    TorchArm = 14,
    WeldingArm = 15,
};

// Makes the twelve standard belt pieces by number.
class P3ConveyorCreator {
public:
    P3ConveyorCreator() = delete;

    // Throws std::runtime_error "no such component" for a number above 11; null when a frame
    // is missing.
    static P3Conveyor* Create(uint8_t type);
    // A piece of free make, in the standard colour; wheels exactly when it is not turned.
    static P3Conveyor* CreateConveyor(const std::string& frame, const Scena::Vec2& clipOffsetA,
                                      const Scena::Vec2& clipOffsetB, bool negative, bool mirrored,
                                      float rotation);

private:
    static P3Conveyor* Build(const std::string& frame, const Scena::Vec2& clipOffsetA,
                             const Scena::Vec2& clipOffsetB, bool negative, bool mirrored,
                             float rotation, bool wheels);
};
