#pragma once

#include <cstdint>

namespace Scena {
class Sprite;
} // namespace Scena

// The medal pictures of the level select's medal bar and details, the same pictures as the
// result panel's. Main thread only.
class ZUIMedalHelper {
public:
    ZUIMedalHelper() = delete;

    static Scena::Sprite* CreateDeathMedal(uint32_t floor, uint32_t deaths);
    static Scena::Sprite* CreateTimerMedal(uint32_t floor, uint64_t milliseconds);
    static Scena::Sprite* CreateTimeAttackMedal(bool passed);
};
