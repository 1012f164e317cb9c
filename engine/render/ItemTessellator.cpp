/*
 * Turns one draw item at a time into coloured, textured vertices in world space and hands them to
 * a DrawSink. Each emitter names its texture before adding geometry, and passes positions through
 * the item's world transform and colours through Paint. beginFrame comes first, as it sets the
 * pixel scale and the atlas texture. Labels also need prepareLabel beforehand: it may grow the
 * atlas, and that changes the texture coordinates of glyphs already in it.
 */
#include "engine/render/ItemTessellator.h"

#include "engine/assets/SpriteFrame.h"
#include "engine/assets/Texture2D.h"
#include "engine/assets/TextureCache.h"
#include "engine/nodes/DrawList.h"
#include "engine/nodes/DrawNode.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/ProgressTimer.h"
#include "engine/nodes/Sprite.h"
#include "engine/render/FrameQuad.h"
#include "engine/render/GlyphAtlas.h"
#include "engine/render/GpuTextures.h"
#include "engine/render/ProgressShape.h"

#include <cmath>

namespace Scena {

namespace {

// The shear of italics: x moves by this much per unit above the baseline.
constexpr float kItalicSlant = 0.2f;

// Multiplies two values in which 255 stands for one, rounding to the nearest: 128 by 128 gives 64,
// and 255 leaves the other value unchanged.
uint8_t multiply(unsigned a, unsigned b) {
    return uint8_t((a * b + 127u) / 255u);
}

// A colour with straight alpha, tinted and faded, premultiplied for the shaders.
struct Paint {
    uint8_t r = 255, g = 255, b = 255, a = 255;

    // Alpha is worked out first, since each tinted channel is then scaled by it. White tinted 128
    // at opacity 128 gives channels of 64 with alpha 128; no channel can exceed alpha.
    static Paint of(const Color4B& base, const Color3B& tint, uint8_t opacity) {
        const uint8_t alpha = multiply(base.a, opacity);
        return {multiply(multiply(base.r, tint.r), alpha),
                multiply(multiply(base.g, tint.g), alpha),
                multiply(multiply(base.b, tint.b), alpha), alpha};
    }
    static Paint of(const DrawItem& item) {
        return of(Color4B{255, 255, 255, 255}, item.color, item.opacity);
    }

    // Geometry on the white pixel can leave out the texture coordinate, because every point of
    // that texture is the same.
    RenderVertex at(const Vec2& position, const Vec2& texCoord = Vec2()) const {
        return {position.x, position.y, texCoord.x, texCoord.y, r, g, b, a};
    }
};

Color3B times(const Color3B& a, const Color3B& b) {
    return {multiply(a.r, b.r), multiply(a.g, b.g), multiply(a.b, b.b)};
}

} // namespace

ItemTessellator::ItemTessellator(GpuTextures& textures, GlyphAtlas& atlas)
    : m_textures(textures), m_atlas(atlas) {}

void ItemTessellator::beginFrame(const Viewport& viewport, GLuint atlasTexture) {
    m_viewport = viewport;
    m_atlasTexture = atlasTexture;
    // The remembered pointer holds no reference, and GpuTextures::sweep may release a picture
    // nobody else keeps, so it is not carried from one frame to the next.
    m_lastSheet.clear();
    m_lastTexture = nullptr;
}

Texture2D& ItemTessellator::textureNamed(const std::string& name) {
    // The null test forces a lookup after beginFrame, whatever the name.
    if (m_lastTexture == nullptr || name != m_lastSheet) {
        m_lastSheet = name;
        m_lastTexture = TextureCache::getInstance().addImage(name);
    }
    return *m_lastTexture;
}

void ItemTessellator::emit(const DrawItem& item, DrawSink& sink) {
    switch (item.kind) {
    case DrawItem::Kind::Sprite:
        emitFrame(item, sink);
        break;
    case DrawItem::Kind::ProgressBar:
        emitProgress(item, sink);
        break;
    case DrawItem::Kind::Label:
        emitLabel(item, sink);
        break;
    case DrawItem::Kind::Shapes:
        emitShapes(item, sink);
        break;
    case DrawItem::Kind::ColorLayer:
        emitLayer(item, sink);
        break;
    }
}

void ItemTessellator::emitFrame(const DrawItem& item, DrawSink& sink) {
    if (item.frame == nullptr) {
        return;
    }
    Texture2D& texture = textureNamed(item.frame->getTextureName());
    // get() may upload the picture here, in the middle of a batch; the upload puts the previous
    // binding back.
    sink.useTexture(m_textures.get(texture));
    const FrameQuad quad = FrameQuad::of(*item.frame, texture.getContentSize(), item.picture,
                                         item.flippedX, item.flippedY);
    const Paint paint = Paint::of(item);
    RenderVertex corners[4];
    for (int i = 0; i < 4; ++i) {
        corners[i] = paint.at(item.world.apply(quad.corners[i]), quad.texCoords[i]);
    }
    sink.addQuad(corners[0], corners[1], corners[2], corners[3]);
}

// Draws the part of the sprite's picture that the percentage leaves visible. Tints and opacities
// multiply: a timer and a sprite both at opacity 128 give an alpha of 64.
void ItemTessellator::emitProgress(const DrawItem& item, DrawSink& sink) {
    const auto& timer = static_cast<const ProgressTimer&>(*item.node);
    const Sprite* sprite = timer.getSprite();
    if (item.frame == nullptr || sprite == nullptr) {
        return;
    }
    Texture2D& texture = textureNamed(item.frame->getTextureName());
    sink.useTexture(m_textures.get(texture));
    // The timer is as large as its sprite, and shows the sprite's picture box.
    const FrameQuad quad =
        FrameQuad::of(*item.frame, texture.getContentSize(), sprite->getPictureRect(),
                      sprite->isFlippedX(), sprite->isFlippedY());
    // The sprite's own colour and opacity count as well as the timer's.
    const Paint paint = Paint::of(Color4B{255, 255, 255, sprite->getOpacity()},
                                  times(item.color, sprite->getColor()), item.opacity);
    // Position and texture coordinate are taken at the same point of the quad, so a partial bar
    // cuts the picture off instead of squeezing it.
    auto vertex = [&](const Vec2& at) {
        return paint.at(item.world.apply(quad.positionAt(at.x, at.y)), quad.texCoordAt(at.x, at.y));
    };
    if (timer.getType() == ProgressTimer::Type::Bar) {
        const Rect shown =
            ProgressShape::bar(item.percentage, timer.getMidpoint(), timer.getBarChangeRate());
        if (shown.size.width <= 0.0f || shown.size.height <= 0.0f) {
            return;
        }
        sink.addQuad(
            vertex(Vec2(shown.minX(), shown.minY())), vertex(Vec2(shown.maxX(), shown.minY())),
            vertex(Vec2(shown.maxX(), shown.maxY())), vertex(Vec2(shown.minX(), shown.maxY())));
        return;
    }
    const std::vector<Vec2> fan = ProgressShape::radial(item.percentage, timer.getMidpoint());
    // The first point is shared by all triangles: five points give (0,1,2), (0,2,3) and (0,3,4).
    // Fewer than three points draw nothing.
    for (std::size_t i = 2; i < fan.size(); ++i) {
        sink.addTriangle(vertex(fan[0]), vertex(fan[i - 1]), vertex(fan[i]));
    }
}

// Requests the same glyphs that emitLabel will look up, plain and, where there is an outline,
// outlined. On false, the glyphs added so far stay in the atlas until it is cleared.
bool ItemTessellator::prepareLabel(const Label& label) {
    GlyphAtlas::Face* face = m_atlas.face(label.getFontFile());
    if (face == nullptr) {
        // A label without a font needs no room, and false would wrongly report a full atlas.
        return true;
    }
    const int outline = label.getOutlineSize();
    for (const Label::LetterPlace& place : label.getLetterPlaces()) {
        if (m_atlas.glyph(*face, label.getFontSize(), 0, place.codePoint) == nullptr ||
            (outline > 0 &&
             m_atlas.glyph(*face, label.getFontSize(), outline, place.codePoint) == nullptr)) {
            return false;
        }
    }
    return true;
}

void ItemTessellator::emitLabel(const DrawItem& item, DrawSink& sink) {
    const auto& label = static_cast<const Label&>(*item.node);
    GlyphAtlas::Face* face = m_atlas.face(label.getFontFile());
    if (face == nullptr) {
        return;
    }
    sink.useTexture(m_atlasTexture);
    const float fontSize = label.getFontSize();
    // With ascender 0.8, descender -0.2 and font size 20 the baseline lies 6 pixels below the
    // line's middle: the span runs from 16 above it to 4 below, and its centre is 6 above.
    const GlyphAtlas::FontMetrics metrics = m_atlas.metrics(*face);
    // The ascender-to-descender span sits in the middle of each line.
    const float baselineBelowMiddle = (metrics.ascender + metrics.descender) * fontSize / 2.0f;
    const float slant = label.isItalics() ? kItalicSlant : 0.0f;
    // Read once for all passes, which is right only while no glyph lookup below makes the atlas
    // grow.
    const auto atlasWidth = float(m_atlas.image().width);
    const auto atlasHeight = float(m_atlas.image().height);
    const std::vector<Label::LetterPlace> places = label.getLetterPlaces();

    // Draws all letters once, with one outline width, colour and offset. The item's tint and
    // opacity apply to the shadow and the outline as well as to the text.
    auto pass = [&](int outline, const Color4B& color, const Vec2& offset) {
        const Paint paint = Paint::of(color, item.color, item.opacity);
        for (const Label::LetterPlace& place : places) {
            const GlyphAtlas::Glyph* glyph =
                m_atlas.glyph(*face, fontSize, outline, place.codePoint);
            // Skips blanks such as spaces, and glyphs the atlas has no room for.
            if (glyph == nullptr || glyph->width == 0) {
                continue;
            }
            const float baseline = place.position.y - baselineBelowMiddle + offset.y;
            const float left = place.position.x + float(glyph->left) + offset.x;
            // Both are heights above the baseline: a top of 10 and a height of 14 put the bottom
            // at -4, below it.
            const float top = float(glyph->top), bottom = top - float(glyph->height);
            const float right = left + float(glyph->width);
            const float u0 = float(glyph->x) / atlasWidth,
                        u1 = float(glyph->x + glyph->width) / atlasWidth;
            // The atlas stores a glyph's top row first while y grows upwards here, so v0 belongs
            // to the top edge and v1 to the bottom.
            const float v0 = float(glyph->y) / atlasHeight,
                        v1 = float(glyph->y + glyph->height) / atlasHeight;
            // The shear depends on the height above the baseline: with italics a corner 10 above
            // moves 2 to the right, one 4 below moves 0.8 to the left, and points on the baseline
            // stay.
            auto corner = [&](float x, float above, float u, float v) {
                return paint.at(item.world.apply(Vec2(x + slant * above, baseline + above)),
                                Vec2(u, v));
            };
            sink.addQuad(corner(left, bottom, u0, v1), corner(right, bottom, u1, v1),
                         corner(right, top, u1, v0), corner(left, top, u0, v0));
        }
    };
    const int outline = label.getOutlineSize();
    // Later passes cover earlier ones, so the shadow goes first and the text last. The shadow uses
    // the outline width too and so has the shape of the outlined text; at width 0 it uses the
    // plain glyphs.
    if (label.isShadowEnabled()) {
        const Size& offset = label.getShadowOffset();
        pass(outline, label.getShadowColor(), Vec2(offset.width, offset.height));
    }
    if (outline > 0) {
        pass(outline, label.getOutlineColor(), Vec2());
    }
    pass(0, label.getTextColor(), Vec2());
}

// Colours come from the vertices, and the item adds only its opacity. Triangles are drawn first,
// then lines, then points, so points end up on top.
void ItemTessellator::emitShapes(const DrawItem& item, DrawSink& sink) {
    const auto& shapes = static_cast<const DrawNode&>(*item.node);
    sink.useTexture(m_textures.white());
    auto paint = [&](const Color4B& color) {
        return Paint::of(color, Color3B{255, 255, 255}, item.opacity);
    };
    const std::vector<DrawNode::Vertex>& triangles = shapes.getTriangles();
    // Vertices left over after the last full three are ignored: seven make two triangles.
    for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) {
        sink.addTriangle(
            paint(triangles[i].color).at(item.world.apply(triangles[i].position)),
            paint(triangles[i + 1].color).at(item.world.apply(triangles[i + 1].position)),
            paint(triangles[i + 2].color).at(item.world.apply(triangles[i + 2].position)));
    }
    // Line widths and point sizes are in pixels, as with GL lines and points.
    const float unitsPerPixelX = 1.0f / m_viewport.pixelsPerUnitX();
    // The axes are kept apart because their scales may differ. At 2 pixels per unit, one pixel is
    // 0.5 units.
    const float unitsPerPixelY = 1.0f / m_viewport.pixelsPerUnitY();
    const std::vector<DrawNode::Vertex>& lines = shapes.getLines();
    // Lines are at least one pixel wide, so half the width is never below 0.5.
    const float halfWidth = std::max(shapes.getLineWidth(), 1.0f) / 2.0f;
    for (std::size_t i = 0; i + 1 < lines.size(); i += 2) {
        const Vec2 from = item.world.apply(lines[i].position);
        const Vec2 to = item.world.apply(lines[i + 1].position);
        // The direction is measured in pixels, since a perpendicular taken in units would be
        // skewed when the two scales differ.
        const float dx = (to.x - from.x) / unitsPerPixelX, dy = (to.y - from.y) / unitsPerPixelY;
        const float length = std::sqrt(dx * dx + dy * dy);
        // A line without length has no direction, and the division below would be by zero.
        if (length <= 0.0f) {
            continue;
        }
        // For a line of 30 by 40 pixels the length is 50, so with a half width of 1 the side is
        // (-0.8, 0.6) pixels, then converted to units.
        const Vec2 side(-dy / length * halfWidth * unitsPerPixelX,
                        dx / length * halfWidth * unitsPerPixelY);
        const Paint a = paint(lines[i].color), b = paint(lines[i + 1].color);
        // Each end keeps its own colour, so the line blends from one to the other. The ends are
        // already in world space, so the node's scale does not change the thickness.
        sink.addQuad(
            a.at(Vec2(from.x - side.x, from.y - side.y)), b.at(Vec2(to.x - side.x, to.y - side.y)),
            b.at(Vec2(to.x + side.x, to.y + side.y)), a.at(Vec2(from.x + side.x, from.y + side.y)));
    }
    for (const DrawNode::Vertex& point : shapes.getPoints()) {
        // drawPoint keeps the size in the texture coordinate.
        const float half = std::max(point.texCoord.x, 1.0f) / 2.0f;
        // Only the centre goes through the transform: the square stays upright and keeps its pixel
        // size however the node is turned or scaled. Size 4 at 2 pixels per unit reaches 1 unit to
        // each side.
        const Vec2 at = item.world.apply(point.position);
        const float hx = half * unitsPerPixelX, hy = half * unitsPerPixelY;
        const Paint p = paint(point.color);
        sink.addQuad(p.at(Vec2(at.x - hx, at.y - hy)), p.at(Vec2(at.x + hx, at.y - hy)),
                     p.at(Vec2(at.x + hx, at.y + hy)), p.at(Vec2(at.x - hx, at.y + hy)));
    }
}

// Fills the node's content box, from its own origin to its size, with the item's colour. All four
// corners are transformed, so a rotated or skewed layer keeps its shape.
void ItemTessellator::emitLayer(const DrawItem& item, DrawSink& sink) {
    sink.useTexture(m_textures.white());
    const Size& size = item.node->getContentSize();
    const Paint paint = Paint::of(item);
    sink.addQuad(paint.at(item.world.apply(Vec2(0, 0))),
                 paint.at(item.world.apply(Vec2(size.width, 0))),
                 paint.at(item.world.apply(Vec2(size.width, size.height))),
                 paint.at(item.world.apply(Vec2(0, size.height))));
}

} // namespace Scena
