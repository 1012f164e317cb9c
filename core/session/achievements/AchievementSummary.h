#pragma once

#include <cstdint>
#include <string>

namespace ThirdParty {

// What the platform reports once an achievement was stored: its progress out of its total;
// an unlock reports 100 of 100.
struct AchievementSummary {
    std::string name;
    uint32_t current = 0;
    uint32_t total = 0;
};

} // namespace ThirdParty
