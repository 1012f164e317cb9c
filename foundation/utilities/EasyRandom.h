#pragma once

#include <cstdint>
#include <random>

namespace Zavediduver {

// Random numbers from Mersenne Twisters. By default every thread draws from one process-wide
// generator seeded from the system's random device; the main thread and the local server
// thread both draw, so those draws take a lock. A thread that steps a world binds the world's
// own generator instead (ThreadGenerator), so the world's draws follow its seed whatever other
// threads draw meanwhile.
class EasyRandom {
public:
    EasyRandom() = delete;

    // Uniform over [low, high], both included.
    static int RandInt(int low, int high);
    static uint32_t RandUnsigned(uint32_t low, uint32_t high);
    // a + (b - a) times a canonical float; b itself can come out through rounding.
    static float RandFloat(float a, float b);
    // 0, 90, 180 or 270 degrees.
    static float RandRightAngleRotation();

    // Makes the following draws from the process-wide generator reproducible (tests).
    static void Seed(uint32_t seed);

    // While it lives, the draws of the thread that made it come from the given generator,
    // without a lock; the one bound before comes back when it ends. The generator is not
    // owned and is used by this thread only.
    class ThreadGenerator {
    public:
        explicit ThreadGenerator(std::mt19937& generator);
        ~ThreadGenerator();
        ThreadGenerator(const ThreadGenerator&) = delete;
        ThreadGenerator& operator=(const ThreadGenerator&) = delete;

    private:
        std::mt19937* m_previous;
    };
};

} // namespace Zavediduver
