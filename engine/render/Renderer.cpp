/*
 * Draws a frame from a draw list: it clears the framebuffer, gets the glyphs of all labels into
 * the atlas, uploads the atlas, then has the tessellator emit each item. The tessellator calls
 * back through the DrawSink methods, which fill one batch. The batch goes out when the texture or
 * clip changes, when it is full and at the end. What the batch needs (m_program, m_texture,
 * m_threshold) is kept apart from what was last bound, so flush binds only what differs. State
 * that affects batched vertices may change only after a flush.
 */
#include "engine/render/Renderer.h"

#include "engine/assets/TextureCache.h"
#include "engine/base/EngineLog.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Node.h"

#include <algorithm>
#include <cmath>

namespace Scena {

namespace {

constexpr const char* kVertexShader = R"(
attribute vec2 a_position;
attribute vec2 a_texCoord;
attribute vec4 a_color;
uniform vec4 u_projection;
varying vec2 v_texCoord;
varying vec4 v_color;
void main() {
    gl_Position = vec4(a_position * u_projection.xy + u_projection.zw, 0.0, 1.0);
    v_texCoord = a_texCoord;
    v_color = a_color;
}
)";

// Texture coordinates in a large sheet need more than half floats where the GPU has them.
#define VELMORA_FRAGMENT_PRECISION                                                                 \
    "#ifdef GL_FRAGMENT_PRECISION_HIGH\n"                                                          \
    "precision highp float;\n"                                                                     \
    "#else\n"                                                                                      \
    "precision mediump float;\n"                                                                   \
    "#endif\n"

constexpr const char* kPlainFragmentShader = VELMORA_FRAGMENT_PRECISION R"(
uniform sampler2D u_texture;
varying vec2 v_texCoord;
varying vec4 v_color;
void main() {
    gl_FragColor = texture2D(u_texture, v_texCoord) * v_color;
}
)";

constexpr const char* kAlphaTestFragmentShader = VELMORA_FRAGMENT_PRECISION R"(
uniform sampler2D u_texture;
uniform float u_alphaThreshold;
varying vec2 v_texCoord;
varying vec4 v_color;
void main() {
    vec4 color = texture2D(u_texture, v_texCoord) * v_color;
    if (color.a <= u_alphaThreshold) {
        discard;
    }
    gl_FragColor = color;
}
)";

#undef VELMORA_FRAGMENT_PRECISION

void setProjection(const ShaderProgram& program, GLint location, const Viewport& viewport) {
    const Rect& world = viewport.world;
    const float sx = world.size.width > 0.0f ? 2.0f / world.size.width : 1.0f;
    const float sy = world.size.height > 0.0f ? 2.0f / world.size.height : 1.0f;
    glUseProgram(program.id());
    // Maps the world rectangle to -1..1. With origin x 100 and width 200 the scale is 0.01 and the
    // offset -2, so x 100 lands at -1 and x 300 at 1.
    glUniform4f(location, sx, sy, -1.0f - world.origin.x * sx, -1.0f - world.origin.y * sy);
    glUniform1i(program.uniform("u_texture"), 0);
}

} // namespace

// Members are built in the order the header declares them: the programs must come before the
// uniform locations read from them, and the textures and atlas before the tessellator that refers
// to them.
Renderer::Renderer()
    : m_plain(kVertexShader, kPlainFragmentShader),
      m_alphaTest(kVertexShader, kAlphaTestFragmentShader),
      m_plainProjection(m_plain.uniform("u_projection")),
      m_alphaTestProjection(m_alphaTest.uniform("u_projection")),
      m_alphaThreshold(m_alphaTest.uniform("u_alphaThreshold")),
      m_tessellator(m_textures, m_atlas) {
    // A picture above the GPU's limit would upload as nothing and draw as garbage; the cache
    // turns it into the placeholder and says which picture it was.
    GLint largest = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &largest);
    if (largest > 0) {
        TextureCache::getInstance().setLargestSide(largest);
    }
    // Preloaded pictures go to the GPU as they join the cache, so that their pixels are not
    // held twice.
    TextureCache::getInstance().setUploader(
        [this](Texture2D& texture) { m_textures.get(texture); });
}

Renderer::~Renderer() {
    // The uploader captures this, so it has to go before the members it uses are destroyed.
    TextureCache::getInstance().setUploader(nullptr);
    glDeleteTextures(1, &m_atlasTexture);
}

void Renderer::render(Node& root, const Viewport& viewport) {
    buildDrawList(root, m_list);
    render(m_list, viewport);
}

void Renderer::render(const DrawList& list, const Viewport& viewport) {
    // Kept beyond the frame, because readPixels takes its size from it.
    m_viewport = viewport;
    beginFrame();
    // The order matters: all glyphs must be in the atlas before it is uploaded, and the upload may
    // create a new texture, whose name the tessellator is given afterwards.
    prepareLabels(list);
    uploadAtlas();
    m_tessellator.beginFrame(viewport, m_atlasTexture);
    for (const DrawItem& item : list.items) {
        if (item.clip != m_clip) {
            applyClip(item.clip, list);
        }
        m_tessellator.emit(item, *this);
    }
    // The last batch is still waiting here. It has to be drawn before the sweep, which may free
    // textures.
    flush();
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_STENCIL_TEST);
    m_textures.sweep();
}

void Renderer::beginFrame() {
    m_stats = FrameStats();
    glViewport(0, 0, m_viewport.width, m_viewport.height);
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDisable(GL_STENCIL_TEST);
    // glClear obeys both masks, and applyClip leaves the stencil mask at 0 after a stencil clip.
    // Without this reset the old stencil bits would survive the clear.
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glStencilMask(0xFF);
    glClearStencil(0);
    glClearColor(m_clearColor.r / 255.0f, m_clearColor.g / 255.0f, m_clearColor.b / 255.0f,
                 m_clearColor.a / 255.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glActiveTexture(GL_TEXTURE0);
    setProjection(m_plain, m_plainProjection, m_viewport);
    setProjection(m_alphaTest, m_alphaTestProjection, m_viewport);
    // The second setProjection call left this program in use.
    m_boundProgram = &m_alphaTest;
    m_boundTexture = 0;
    m_program = &m_plain;
    m_threshold = 1.0f;
    m_texture = 0;
    // -1 means no clip, which matches the tests switched off above, so leading items without a
    // clip need no applyClip.
    m_clip = -1;
    // The clear wiped the stencil bits, so no layer of the last frame can be reused.
    m_stencilLayers.clear();
}

void Renderer::prepareLabels(const DrawList& list) {
    auto prepareAll = [&] {
        auto fits = [&](const DrawItem& item) {
            return item.kind != DrawItem::Kind::Label ||
                   m_tessellator.prepareLabel(static_cast<const Label&>(*item.node));
        };
        for (const DrawItem& item : list.items) {
            if (!fits(item)) {
                return false;
            }
        }
        // Labels can be part of a stencil's shape too, and writeStencil emits them from the same
        // atlas.
        for (const ClipRegion& clip : list.clips) {
            for (const DrawItem& item : clip.stencil) {
                if (!fits(item)) {
                    return false;
                }
            }
        }
        return true;
    };
    // Glyphs of earlier frames fill the atlas over time; once this frame's do not fit, it
    // starts again with only those.
    if (!prepareAll()) {
        m_atlas.clear();
        // The second pass starts from the first item again, because clearing also dropped the
        // glyphs of labels that had already fitted.
        if (!prepareAll()) {
            logMessage(LogLevel::Error, "the glyphs of one frame do not fit in the atlas");
        }
    }
}

void Renderer::uploadAtlas() {
    const Image& image = m_atlas.image();
    // A texture's storage cannot grow through glTexSubImage2D, so a new atlas height needs a new
    // texture. Deleting name 0 on the first frame does nothing.
    if (m_atlasTexture == 0 || m_atlasHeight != image.height) {
        glDeleteTextures(1, &m_atlasTexture);
        m_atlasTexture = GpuTextures::upload(image, GpuTextures::Sampling::Smooth);
        m_atlasHeight = image.height;
        // The full upload already contains the changed rows, so their range is taken and dropped.
        m_atlas.takeChangedRows();
    } else if (m_atlas.version() != m_atlasVersion) {
        const auto [first, last] = m_atlas.takeChangedRows();
        if (last > first) {
            glBindTexture(GL_TEXTURE_2D, m_atlasTexture);
            glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
            // The last row is exclusive: a range of 10 to 14 sends four rows, 10 to 13. Whole rows
            // go up, as plain ES 2.0 cannot skip the rest of a wider source row.
            glTexSubImage2D(GL_TEXTURE_2D, 0, 0, first, image.width, last - first, GL_RGBA,
                            GL_UNSIGNED_BYTE, image.pixel(0, first));
        }
    }
    m_atlasVersion = m_atlas.version();
    // Bound outside a draw call: the next draw binds its own again.
    m_boundTexture = 0;
}

void Renderer::useTexture(GLuint texture) {
    if (texture != m_texture) {
        // The vertices batched so far belong to the old texture and must be drawn before it is
        // replaced.
        flush();
        m_texture = texture;
    }
}

void Renderer::addQuad(const RenderVertex& a, const RenderVertex& b, const RenderVertex& c,
                       const RenderVertex& d) {
    // Checked for the whole quad, so that its vertices never split over two batches. After the
    // flush it goes on with the same texture, program and clip.
    if (!m_batch.hasRoomFor(4)) {
        flush();
    }
    m_batch.addQuad(a, b, c, d);
}

void Renderer::addTriangle(const RenderVertex& a, const RenderVertex& b, const RenderVertex& c) {
    if (!m_batch.hasRoomFor(3)) {
        flush();
    }
    m_batch.addTriangle(a, b, c);
}

void Renderer::flush() {
    // Returning before any binding means that a texture chosen but never drawn with costs no
    // switch.
    if (m_batch.empty()) {
        return;
    }
    if (m_boundProgram != m_program) {
        glUseProgram(m_program->id());
        m_boundProgram = m_program;
    }
    if (m_program == &m_alphaTest) {
        // Set on each flush with this program, since two stencils in a row can use it with
        // different thresholds.
        glUniform1f(m_alphaThreshold, m_threshold);
    }
    if (m_boundTexture != m_texture) {
        glBindTexture(GL_TEXTURE_2D, m_texture);
        m_boundTexture = m_texture;
        ++m_stats.textureSwitches;
    }
    m_stats.vertices += m_batch.vertexCount();
    if (m_batch.draw()) {
        ++m_stats.drawCalls;
    }
}

void Renderer::applyClip(int clip, const DrawList& list) {
    // Batched vertices belong to the old clip, so they go out before any scissor or stencil state
    // changes.
    flush();
    m_clip = clip;
    ++m_stats.clipChanges;
    std::vector<int> chain;
    for (int at = clip; at >= 0 && at < int(list.clips.size());
         at = list.clips[std::size_t(at)].parent) {
        chain.push_back(at);
    }
    // The walk over the parents runs from the inside out. Outermost first gives an outer stencil
    // the same bit for all clips nested in it, which lets the layers be reused below.
    std::reverse(chain.begin(), chain.end());

    bool scissor = false;
    float left = 0.0f, bottom = 0.0f, right = float(m_viewport.width),
          top = float(m_viewport.height);
    std::vector<int> stencils;
    for (int at : chain) {
        const ClipRegion& region = list.clips[std::size_t(at)];
        if (region.kind == ClipRegion::Kind::Stencil) {
            stencils.push_back(at);
            continue;
        }
        // A turned rectangle clips to its bounding box on screen.
        const Rect box = region.world.apply(region.rect);
        const Vec2 low = m_viewport.toPixels(Vec2(box.minX(), box.minY()));
        const Vec2 high = m_viewport.toPixels(Vec2(box.maxX(), box.maxY()));
        // Each rectangle narrows the box: 100..300 and then 200..400 leaves 200..300. Taking min
        // and max of the corners works whichever way toPixels runs an axis.
        left = std::max(left, std::min(low.x, high.x));
        right = std::min(right, std::max(low.x, high.x));
        bottom = std::max(bottom, std::min(low.y, high.y));
        top = std::min(top, std::max(low.y, high.y));
        scissor = true;
    }
    if (stencils.size() > std::size_t(kStencilBits)) {
        if (!m_reportedDeepStencil) {
            logMessage(LogLevel::Error,
                       "stencil clips nest deeper than 8; the inner ones do not clip");
            m_reportedDeepStencil = true;
        }
        stencils.resize(std::size_t(kStencilBits));
    }

    // Layers shared with the previous clip keep their bits. Going from stencils {2, 5} to {2, 7}
    // keeps one layer and writes only clip 7, into bit 1.
    std::size_t kept = 0;
    while (kept < stencils.size() && kept < m_stencilLayers.size() &&
           stencils[kept] == m_stencilLayers[kept]) {
        ++kept;
    }
    m_stencilLayers.resize(kept);
    for (std::size_t layer = kept; layer < stencils.size(); ++layer) {
        writeStencil(int(layer), list.clips[std::size_t(stencils[layer])]);
        m_stencilLayers.push_back(stencils[layer]);
    }

    // writeStencil leaves the scissor off and its own stencil function set, so the state for the
    // items is set only after all layers are written.
    if (stencils.empty()) {
        glDisable(GL_STENCIL_TEST);
    } else {
        GLuint mask = 0, reference = 0;
        for (std::size_t layer = 0; layer < stencils.size(); ++layer) {
            // With a normal layer 0 and an inverted layer 1 the mask is 3 and the reference 1:
            // pixels pass where bit 0 is set and bit 1 is clear.
            mask |= 1u << layer;
            if (!list.clips[std::size_t(stencils[layer])].inverted) {
                reference |= 1u << layer;
            }
        }
        glEnable(GL_STENCIL_TEST);
        // Items drawn inside the clip must not change the bits that later clips may reuse.
        glStencilMask(0);
        glStencilFunc(GL_EQUAL, GLint(reference), mask);
        glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
    }
    if (scissor) {
        // Edges round outwards, so partly covered pixels stay in: 10.4 to 20.2 gives x 10 and
        // width 11. Rectangles that do not meet give a negative size, which glScissor rejects,
        // hence the clamp to 0.
        const auto x = GLint(std::floor(left)), y = GLint(std::floor(bottom));
        const GLsizei width = std::max(0, GLint(std::ceil(right)) - x);
        const GLsizei height = std::max(0, GLint(std::ceil(top)) - y);
        glEnable(GL_SCISSOR_TEST);
        glScissor(x, y, width, height);
    } else {
        glDisable(GL_SCISSOR_TEST);
    }
}

void Renderer::writeStencil(int layer, const ClipRegion& region) {
    const auto bit = GLuint(1u << layer);
    // The scissor of the previous clip may still be on. It would limit both the clear and the
    // shape.
    glDisable(GL_SCISSOR_TEST);
    glEnable(GL_STENCIL_TEST);
    // The mask confines the clear and the writes to this layer's bit, so the outer layers stay
    // intact.
    glStencilMask(bit);
    glClear(GL_STENCIL_BUFFER_BIT);
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    // The shape is written without regard to the outer layers; nesting comes from applyClip
    // testing all bits together.
    glStencilFunc(GL_ALWAYS, GLint(bit), bit);
    glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
    // A threshold of 1 or more counts every drawn pixel, as a plain stencil does.
    const bool alphaTest = region.alphaThreshold < 1.0f;
    // The program can change without a flush here, because applyClip flushed before calling and
    // the batch is empty.
    m_program = alphaTest ? &m_alphaTest : &m_plain;
    m_threshold = region.alphaThreshold;
    for (const DrawItem& item : region.stencil) {
        m_tessellator.emit(item, *this);
    }
    // The shape must be drawn while its program is chosen and colour writes are off, otherwise it
    // would show up in the picture.
    flush();
    m_program = &m_plain;
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
}

Image Renderer::readPixels() const {
    Image image(m_viewport.width, m_viewport.height);
    if (image.pixels.empty()) {
        return image;
    }
    std::vector<uint8_t> rows(image.pixels.size());
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, image.width, image.height, GL_RGBA, GL_UNSIGNED_BYTE, rows.data());
    // GL rows run from the bottom.
    const std::size_t stride = std::size_t(image.width) * 4u;
    for (int y = 0; y < image.height; ++y) {
        // In an image of height 3, row 0 is copied from GL row 2.
        std::copy_n(rows.data() + std::size_t(image.height - 1 - y) * stride, stride,
                    image.pixel(0, y));
    }
    return image;
}

} // namespace Scena
