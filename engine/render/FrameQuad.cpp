/*
 * Turns a sprite frame into four corners with matching texture coordinates, and interpolates
 * across them. `of` places the picture in the frame's original-size box, mirrors it there, scales
 * it to the target box, then chooses the texture corners. `positionAt` and `texCoordAt` use the
 * same corner order and blending, so equal (s, t) name the same spot of the picture.
 */
#include "engine/render/FrameQuad.h"

#include "engine/assets/SpriteFrame.h"

#include <utility>

namespace Scena {

namespace {

Vec2 lerp(const Vec2& a, const Vec2& b, float t) {
    return Vec2(a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t);
}

} // namespace

FrameQuad FrameQuad::of(const SpriteFrame& frame, const Size& sheet, const Rect& box, bool flippedX,
                        bool flippedY) {
    const Rect& rect = frame.getRect();
    const bool rotated = frame.isRotated();
    const float width = rotated ? rect.size.height : rect.size.width;
    const float height = rotated ? rect.size.width : rect.size.height;
    const Size& content = frame.getOriginalSize();
    const Vec2 offset = frame.getOffset();
    // In original-size units, before scaling: content 100 wide, picture 40 wide and offset 10 give
    // left = 50 + 10 - 20 = 40. Flipped, it becomes 100 - 40 - 40 = 20.
    float left = content.width / 2.0f + offset.x - width / 2.0f;
    float bottom = content.height / 2.0f + offset.y - height / 2.0f;
    if (flippedX) {
        left = content.width - left - width;
    }
    if (flippedY) {
        bottom = content.height - bottom - height;
    }
    // An empty original size would divide by zero, so that axis is left unscaled.
    const float scaleX = content.width > 0.0f ? box.size.width / content.width : 1.0f;
    const float scaleY = content.height > 0.0f ? box.size.height / content.height : 1.0f;
    auto inBox = [&](float x, float y) {
        return Vec2(box.origin.x + x * scaleX, box.origin.y + y * scaleY);
    };
    FrameQuad quad;
    quad.corners[0] = inBox(left, bottom);
    quad.corners[1] = inBox(left + width, bottom);
    quad.corners[2] = inBox(left + width, bottom + height);
    quad.corners[3] = inBox(left, bottom + height);

    const float sheetWidth = sheet.width > 0.0f ? sheet.width : 1.0f;
    const float sheetHeight = sheet.height > 0.0f ? sheet.height : 1.0f;
    const float u0 = rect.origin.x / sheetWidth,
                u1 = (rect.origin.x + rect.size.width) / sheetWidth;
    const float v0 = rect.origin.y / sheetHeight,
                v1 = (rect.origin.y + rect.size.height) / sheetHeight;
    // v0 is the rectangle's top row. Turned clockwise, the picture's lower-left corner sits at
    // the rectangle's upper-left.
    Vec2 lowerLeft(u0, v1), lowerRight(u1, v1), upperRight(u1, v0), upperLeft(u0, v0);
    if (rotated) {
        lowerLeft = Vec2(u0, v0);
        lowerRight = Vec2(u0, v1);
        upperRight = Vec2(u1, v1);
        upperLeft = Vec2(u1, v0);
    }
    // The flip above moved the picture's place in the box; this mirrors its content. It comes
    // after the rotated assignment, so left and right are those of the upright picture, not of the
    // sheet.
    if (flippedX) {
        std::swap(lowerLeft, lowerRight);
        std::swap(upperLeft, upperRight);
    }
    if (flippedY) {
        std::swap(lowerLeft, upperLeft);
        std::swap(lowerRight, upperRight);
    }
    quad.texCoords[0] = lowerLeft;
    quad.texCoords[1] = lowerRight;
    quad.texCoords[2] = upperRight;
    quad.texCoords[3] = upperLeft;
    return quad;
}

Vec2 FrameQuad::positionAt(float s, float t) const {
    // Goes along the bottom and top edges by s, then between them by t. Corners run round the
    // picture, so the top edge goes from 3 to 2.
    return lerp(lerp(corners[0], corners[1], s), lerp(corners[3], corners[2], s), t);
}

Vec2 FrameQuad::texCoordAt(float s, float t) const {
    return lerp(lerp(texCoords[0], texCoords[1], s), lerp(texCoords[3], texCoords[2], s), t);
}

} // namespace Scena
