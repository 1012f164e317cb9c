#pragma once

#include "foundation/utilities/EasyRandom.h"

#include <utility>
#include <vector>

// A Fisher-Yates shuffle drawn from the process's seedable generator, so a seeded run shows
// the same order.
template <typename T> void ShuffleWithEasyRandom(std::vector<T>& items) {
    for (int i = int(items.size()) - 1; i > 0; --i) {
        std::swap(items[i], items[Zavediduver::EasyRandom::RandInt(0, i)]);
    }
}
