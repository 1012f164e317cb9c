#pragma once

#include <GLES2/gl2.h>
#include <cstdint>
#include <vector>

namespace Scena {

// One vertex as the shaders take it: world position, texture coordinate and a colour already
// multiplied by its alpha.
struct RenderVertex {
    float x = 0.0f, y = 0.0f;
    float u = 0.0f, v = 0.0f;
    uint8_t r = 255, g = 255, b = 255, a = 255;
};

// Triangles gathered for one draw call: what the renderer adds while texture, program and
// clip stay the same goes out in a single glDrawElements. Needs a current context.
class VertexBatch {
public:
    // 16-bit indices reach this many vertices.
    static constexpr std::size_t kMaxVertices = 65536;

    VertexBatch();
    ~VertexBatch();
    VertexBatch(const VertexBatch&) = delete;
    VertexBatch& operator=(const VertexBatch&) = delete;

    // Whether `vertices` more fit before the batch must be drawn.
    bool hasRoomFor(std::size_t vertices) const {
        return m_vertices.size() + vertices <= kMaxVertices;
    }
    bool empty() const { return m_indices.empty(); }
    std::size_t vertexCount() const { return m_vertices.size(); }
    // Corners in order around the quad.
    void addQuad(const RenderVertex& a, const RenderVertex& b, const RenderVertex& c,
                 const RenderVertex& d);
    void addTriangle(const RenderVertex& a, const RenderVertex& b, const RenderVertex& c);
    // Draws what was added with the bound program and texture, and empties the batch.
    // Returns whether a draw call was made.
    bool draw();

private:
    std::vector<RenderVertex> m_vertices;
    std::vector<uint16_t> m_indices;
    GLuint m_vertexBuffer = 0;
    GLuint m_indexBuffer = 0;
};

} // namespace Scena
