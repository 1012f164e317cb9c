#pragma once

#include "foundation/geometry/Point.h"

#include <cstdint>

namespace Zaro {

class MapBuilder;

// Groups of records that several built floors place the same way.

// A lever turned on opens the side door, turned off closes it; the door starts closed, one
// tile wide and three high. The lever goes in first, then the door.
void AddLeverAndDoor(MapBuilder& builder, GeometryLib::Point leverPosition, uint32_t leverNumber,
                     GeometryLib::Point doorPosition, uint32_t doorNumber, uint32_t tile);
// A side door, closed, one tile wide and three high from its low corner.
void AddSideDoor(MapBuilder& builder, GeometryLib::Point position, uint32_t number, uint32_t tile);
void AddCoin(MapBuilder& builder, GeometryLib::Point position, uint32_t number, uint32_t value);

} // namespace Zaro
