#pragma once

#include "engine/render/VertexBatch.h"
#include "engine/render/Viewport.h"

#include <GLES2/gl2.h>
#include <string>

namespace Scena {

struct DrawItem;
class GlyphAtlas;
class GpuTextures;
class Label;
class Texture2D;

// Where the tessellator's geometry goes: a texture, then triangles on it.
class DrawSink {
public:
    virtual ~DrawSink() = default;
    virtual void useTexture(GLuint texture) = 0;
    // Corners in order around the quad.
    virtual void addQuad(const RenderVertex& a, const RenderVertex& b, const RenderVertex& c,
                         const RenderVertex& d) = 0;
    virtual void addTriangle(const RenderVertex& a, const RenderVertex& b,
                             const RenderVertex& c) = 0;
};

// Turns draw items into world-space triangles with premultiplied colours: sprites and
// progress timers from their frames, labels from the glyph atlas (shadow, then outline, then
// the text), draw nodes' triangles, lines and points, and colour layers on a white pixel.
// Colour: the displayed colour tints (multiplies) what an item draws, and the displayed
// opacity multiplies its alpha. Transparent items are emitted too: as a stencil they count.
class ItemTessellator {
public:
    ItemTessellator(GpuTextures& textures, GlyphAtlas& atlas);

    // Lines and points have widths in pixels, so they need the frame's scale.
    void beginFrame(const Viewport& viewport, GLuint atlasTexture);
    // Puts the label's glyphs into the atlas; false when the atlas is full.
    bool prepareLabel(const Label& label);
    void emit(const DrawItem& item, DrawSink& sink);

private:
    Texture2D& textureNamed(const std::string& name);
    void emitFrame(const DrawItem& item, DrawSink& sink);
    void emitProgress(const DrawItem& item, DrawSink& sink);
    void emitLabel(const DrawItem& item, DrawSink& sink);
    void emitShapes(const DrawItem& item, DrawSink& sink);
    void emitLayer(const DrawItem& item, DrawSink& sink);

    GpuTextures& m_textures;
    GlyphAtlas& m_atlas;
    Viewport m_viewport;
    GLuint m_atlasTexture = 0;
    // The last sheet looked up by name: neighbouring sprites mostly share one.
    std::string m_lastSheet;
    Texture2D* m_lastTexture = nullptr;
};

} // namespace Scena
