#pragma once

#include "engine/assets/Image.h"
#include "engine/base/Color.h"
#include "engine/nodes/DrawList.h"
#include "engine/render/GlyphAtlas.h"
#include "engine/render/GpuTextures.h"
#include "engine/render/ItemTessellator.h"
#include "engine/render/ShaderProgram.h"
#include "engine/render/VertexBatch.h"
#include "engine/render/Viewport.h"

#include <memory>
#include <vector>

namespace Scena {

class Node;

// What the last frame cost.
struct FrameStats {
    int drawCalls = 0;
    // Draw calls that bound another texture than the one before.
    int textureSwitches = 0;
    // Times the clip state changed between items.
    int clipChanges = 0;
    std::size_t vertices = 0;
};

// Draws a draw list with OpenGL ES 2.0 into the current framebuffer; one code path for a
// window and an offscreen surface. Needs a current context for its whole life.
//
// Blending is premultiplied source-over, the one blend mode the presentation uses: textures
// hold premultiplied pixels and vertex colours are premultiplied. Neighbouring items that
// share a texture and a clip go out in one draw call.
//
// Clips: rectangle clips become the scissor (their rectangles' bounding boxes on screen,
// intersected when nested); stencil clips take one bit of the stencil buffer each, so up to
// eight nest. A stencil's items write their bit where they draw (with an alpha threshold
// below 1, only where their alpha is above it); the clipped items then pass where every
// enclosing stencil's bit is set, or, for an inverted clip, clear.
class Renderer : private DrawSink {
public:
    Renderer();
    ~Renderer() override;
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // The colour under everything; opaque black unless set.
    void setClearColor(const Color4B& color) { m_clearColor = color; }
    void render(Node& root, const Viewport& viewport);
    void render(const DrawList& list, const Viewport& viewport);
    const FrameStats& getFrameStats() const { return m_stats; }
    // Frees the GL textures of pictures the texture cache no longer holds; each frame does
    // this at its end.
    void releaseUnusedTextures() { m_textures.sweep(); }
    // The pixels of the last frame as drawn, rows from the top. Read before the window
    // swaps: afterwards its content is undefined.
    Image readPixels() const;

private:
    static constexpr int kStencilBits = 8;

    void useTexture(GLuint texture) override;
    void addQuad(const RenderVertex& a, const RenderVertex& b, const RenderVertex& c,
                 const RenderVertex& d) override;
    void addTriangle(const RenderVertex& a, const RenderVertex& b, const RenderVertex& c) override;

    void beginFrame();
    void prepareLabels(const DrawList& list);
    void uploadAtlas();
    void flush();
    void applyClip(int clip, const DrawList& list);
    void writeStencil(int layer, const ClipRegion& region);

    ShaderProgram m_plain;
    ShaderProgram m_alphaTest;
    GLint m_plainProjection = -1;
    GLint m_alphaTestProjection = -1;
    GLint m_alphaThreshold = -1;
    GpuTextures m_textures;
    GlyphAtlas m_atlas;
    GLuint m_atlasTexture = 0;
    uint64_t m_atlasVersion = 0;
    int m_atlasHeight = 0;
    ItemTessellator m_tessellator;
    VertexBatch m_batch;
    DrawList m_list;
    Viewport m_viewport;
    Color4B m_clearColor{0, 0, 0, 255};
    FrameStats m_stats;

    // What the batch is being filled for.
    GLuint m_texture = 0;
    const ShaderProgram* m_program = nullptr;
    float m_threshold = 1.0f;
    // What was last bound for a draw call.
    GLuint m_boundTexture = 0;
    const ShaderProgram* m_boundProgram = nullptr;
    // The clip the items now drawn are in, and the stencil clips whose bits the stencil holds,
    // outermost first.
    int m_clip = -1;
    std::vector<int> m_stencilLayers;
    bool m_reportedDeepStencil = false;
};

} // namespace Scena
