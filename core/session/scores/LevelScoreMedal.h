#pragma once

#include <array>
#include <cstdint>

namespace Zaro {

enum class LevelScoreMedal : uint8_t {
    Gold = 0,
    Silver = 1,
    Bronze = 2,
    None = 3,
};

// Lower is better, and a value equal to a threshold earns that medal. The thresholds are
// gold, silver, bronze. Comparisons are unsigned, so the all-ones "no record" value earns none.
template <typename Value>
LevelScoreMedal MedalByThresholds(Value value, const std::array<Value, 3>& thresholds) {
    if (value <= thresholds[0]) {
        return LevelScoreMedal::Gold;
    }
    if (value <= thresholds[1]) {
        return LevelScoreMedal::Silver;
    }
    if (value <= thresholds[2]) {
        return LevelScoreMedal::Bronze;
    }
    return LevelScoreMedal::None;
}

// The medal in words, as the tools print it: "gold", "silver", "bronze" or "none".
constexpr const char* MedalWord(LevelScoreMedal medal) {
    switch (medal) {
    case LevelScoreMedal::Gold:
        return "gold";
    case LevelScoreMedal::Silver:
        return "silver";
    case LevelScoreMedal::Bronze:
        return "bronze";
    default:
        return "none";
    }
}

} // namespace Zaro
