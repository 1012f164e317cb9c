#pragma once

#include "content/floors/MapBuilder.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Zaro {

using FloorBuilder = MapBuilder (*)();

// A floor the game ships: the build writes it under its path, the tests play it with its route
// and the contact sheet shows it.
struct FloorEntry {
    // Below the assets' "maps/" folder, with the ".map" extension.
    std::string path;
    FloorBuilder build;
    // The story floor it is, whose catalogue row gives the path and the medal times.
    std::optional<uint32_t> storyFloor;

    // The map file's name without its folder and extension, which its route is named after:
    // "p1_Lobby" for "p1/p1_Lobby.map".
    std::string Name() const;
};

// The story floors in floor order, then the floors of the other modes. A story floor's path is
// its catalogue row's.
const std::vector<FloorEntry>& FloorRegistry();

// The registry's entry of a story floor; null when the floor is not built yet.
const FloorEntry* FindStoryFloor(uint32_t floor);

} // namespace Zaro
