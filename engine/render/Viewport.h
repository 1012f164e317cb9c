#pragma once

#include "engine/base/Geometry.h"

namespace Scena {

// What a frame shows: a rectangle of the world (design units, y up) over a drawable of
// whole pixels.
struct Viewport {
    int width = 0;
    int height = 0;
    Rect world;

    // The director's visible rectangle over a drawable of these pixels.
    static Viewport ofDirector(const Size& pixels);

    float pixelsPerUnitX() const { return world.size.width > 0 ? width / world.size.width : 1; }
    float pixelsPerUnitY() const { return world.size.height > 0 ? height / world.size.height : 1; }
    // A world point in drawable pixels, from the lower-left corner.
    Vec2 toPixels(const Vec2& point) const {
        return Vec2((point.x - world.origin.x) * pixelsPerUnitX(),
                    (point.y - world.origin.y) * pixelsPerUnitY());
    }
};

} // namespace Scena
