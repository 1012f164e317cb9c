#pragma once

#include "core/level/elements/MapElementID.h"

#include <cstdint>
#include <limits>
#include <map>
#include <string>
#include <unordered_set>

namespace Zaro {

// What the presentation needs to draw a kind: its sprite frame and how the node is turned,
// mirrored, faded and layered.
struct ElementKindProperties {
    MapElementID mapElementID = 0;
    // Empty for a kind with no picture.
    std::string spriteFrameName;
    // True when the node is not registered with the grid tracker under its cell.
    bool untracked = false;
    // Degrees; kRandomRightAngle on a whole-tile kind turns each placed tile by a random right
    // angle.
    int32_t rotation = 0;
    bool flipX = false;
    bool flipY = false;
    // 0 to 255.
    uint32_t opacity = 255;
    // 0 to 6: the layer whose z-order at the element's row is the node's base.
    int32_t zLayer = 0;
    int32_t zOffset = 0;
};

inline constexpr int32_t kRandomRightAngle = std::numeric_limits<int32_t>::max();

// A kind that fills one grid cell.
struct TileElementProperties : ElementKindProperties {};
// A kind placed at a free pixel position.
struct FreeElementProperties : ElementKindProperties {};

// Kinds ordered by id; each kind is in at most one of the three dictionaries.
using TileElementDict = std::map<MapElementID, TileElementProperties>;
using FreeElementDict = std::map<MapElementID, FreeElementProperties>;
// Kinds with no sprite: grouped elements and the in-map modes.
using LogicalElementDict = std::unordered_set<MapElementID>;

// Built on first use and never changed afterwards, so reading them from any thread is safe.
const TileElementDict& GetTileElementDict();
const FreeElementDict& GetFreeElementDict();
const LogicalElementDict& GetLogicalElementDict();

bool IsTileElementKind(MapElementID id);
bool IsFreeElementKind(MapElementID id);
bool IsLogicalElementKind(MapElementID id);

// The row of a kind, or null when the dictionary does not hold it.
const TileElementProperties* FindTileElementProperties(MapElementID id);
const FreeElementProperties* FindFreeElementProperties(MapElementID id);

} // namespace Zaro
