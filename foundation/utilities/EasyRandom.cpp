#include "foundation/utilities/EasyRandom.h"

#include <mutex>
#include <random>

namespace Zavediduver {
namespace {

struct Generator {
    std::mutex mutex;
    std::random_device rd{"/dev/urandom"};
    std::mt19937 gen{rd()};
};

// Built on first use, so no draw can meet an unseeded generator whatever the order in which
// static objects are initialised.
Generator& TheGenerator() {
    static Generator generator;
    return generator;
}

} // namespace

int EasyRandom::RandInt(int low, int high) {
    Generator& g = TheGenerator();
    std::lock_guard lock(g.mutex);
    return std::uniform_int_distribution<int>(low, high)(g.gen);
}

float EasyRandom::RandFloat(float a, float b) {
    Generator& g = TheGenerator();
    std::lock_guard lock(g.mutex);
    return std::uniform_real_distribution<float>(a, b)(g.gen);
}

float EasyRandom::RandRightAngleRotation() {
    return 90.0f * static_cast<float>(RandInt(0, 3));
}

void EasyRandom::Seed(uint32_t seed) {
    Generator& g = TheGenerator();
    std::lock_guard lock(g.mutex);
    g.gen.seed(seed);
}

} // namespace Zavediduver
