#pragma once

#include "engine/base/Geometry.h"

namespace Scena {

class SpriteFrame;

// Where a sprite frame's picture lies in its node's space, and the texture coordinates of
// its corners. The frame's original-size box is drawn over `box` (stretched when the sizes
// differ); the picture is the frame's rectangle of the sheet, centred in that box plus the
// frame's offset. A rotated frame's rectangle holds the picture turned a quarter turn
// clockwise, so the rectangle's width is the picture's height. A flip mirrors the picture
// within the box.
struct FrameQuad {
    // Lower-left, lower-right, upper-right, upper-left.
    Vec2 corners[4];
    Vec2 texCoords[4];

    // `sheet` is the size of the texture in pixels; texture rows run from the top.
    static FrameQuad of(const SpriteFrame& frame, const Size& sheet, const Rect& box, bool flippedX,
                        bool flippedY);

    // The point at fractions (s, t) across the picture from its lower-left corner, and its
    // texture coordinate.
    Vec2 positionAt(float s, float t) const;
    Vec2 texCoordAt(float s, float t) const;
};

} // namespace Scena
