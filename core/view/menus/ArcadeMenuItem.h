#pragma once

#include "foundation/geometry/FPoint.h"

namespace Zaro {

// One button of the arcade carousel as its model sees it: where it stands (its centre, in
// the carousel's units), its collapsed size and how much taller it grows when expanded.
struct ArcadeMenuItem {
    GeometryLib::FPoint position;
    // x the width, y the collapsed height.
    GeometryLib::FPoint size;
    float expandScale = 1.0f;
    bool expanded = false;

    // The height the item takes in the column.
    float VerticalSize() const { return expanded ? size.y * expandScale : size.y; }
};

} // namespace Zaro
