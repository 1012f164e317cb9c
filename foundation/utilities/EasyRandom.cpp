/*
 * Every number comes through Draw, which uses the generator bound to the calling thread, or else
 * the shared one under its mutex. ThreadGenerator objects set and restore that binding, so nested
 * ones must end in reverse order of creation, on the thread that made them.
 */
#include "foundation/utilities/EasyRandom.h"

#include <mutex>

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

thread_local std::mt19937* t_bound = nullptr;

template <typename Distribution> auto Draw(Distribution distribution) {
    if (t_bound != nullptr) {
        return distribution(*t_bound);
    }
    Generator& g = TheGenerator();
    std::lock_guard lock(g.mutex);
    return distribution(g.gen);
}

} // namespace

int EasyRandom::RandInt(int low, int high) {
    return Draw(std::uniform_int_distribution<int>(low, high));
}

uint32_t EasyRandom::RandUnsigned(uint32_t low, uint32_t high) {
    return Draw(std::uniform_int_distribution<uint32_t>(low, high));
}

float EasyRandom::RandFloat(float a, float b) {
    return Draw(std::uniform_real_distribution<float>(a, b));
}

float EasyRandom::RandRightAngleRotation() {
    // RandInt includes both ends, so the largest result is 3 * 90 = 270 and 360 never occurs.
    return 90.0f * static_cast<float>(RandInt(0, 3));
}

// A thread with a bound generator is unaffected, since its draws do not reach this one.
void EasyRandom::Seed(uint32_t seed) {
    Generator& g = TheGenerator();
    std::lock_guard lock(g.mutex);
    g.gen.seed(seed);
}

EasyRandom::ThreadGenerator::ThreadGenerator(std::mt19937& generator) : m_previous(t_bound) {
    t_bound = &generator;
}

EasyRandom::ThreadGenerator::~ThreadGenerator() {
    t_bound = m_previous;
}

} // namespace Zavediduver
