#pragma once

#include <cstdint>

namespace Zavediduver {

// Process-wide random numbers from one Mersenne Twister seeded from the system's random
// device. The main thread and the local server thread both draw, so every draw takes a lock.
class EasyRandom {
public:
    EasyRandom() = delete;

    // Uniform over [low, high], both included.
    static int RandInt(int low, int high);
    // a + (b - a) times a canonical float; b itself can come out through rounding.
    static float RandFloat(float a, float b);
    // 0, 90, 180 or 270 degrees.
    static float RandRightAngleRotation();

    // Makes the following draws reproducible (tests).
    static void Seed(uint32_t seed);
};

} // namespace Zavediduver
