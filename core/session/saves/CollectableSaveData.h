#pragma once

#include <cstdint>

namespace Zaro {

// What a save of the collected elements needs besides the data: the floor the current coins
// belong to.
struct CollectableSaveData {
    uint32_t level = 0;
};

} // namespace Zaro
