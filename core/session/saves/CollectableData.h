#pragma once

#include <cstdint>
#include <set>

namespace Zaro {

// What the player has collected: handed between the saver, the game client, the server and
// the character customizer. Ordered sets, so the file and the snapshots list them the same
// way on every run.
struct CollectableData {
    std::set<uint32_t> coins; // element numbers of the coins collected on the current floor
    std::set<uint32_t> hats;  // element kinds of every hat collected so far

    bool operator==(const CollectableData&) const = default;
};

} // namespace Zaro
