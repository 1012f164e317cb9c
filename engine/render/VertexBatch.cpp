/*
 * Collects quads and triangles in two CPU-side arrays and sends both to OpenGL ES in one indexed
 * draw. The add methods append vertices and matching 16-bit indices without checking for space, so
 * a caller asks hasRoomFor first and draws when the answer is no. Drawing empties the arrays,
 * which keep their capacity for the next batch.
 */
#include "engine/render/VertexBatch.h"

#include "engine/render/ShaderProgram.h"

#include <cstddef>

namespace Scena {

VertexBatch::VertexBatch() {
    glGenBuffers(1, &m_vertexBuffer);
    glGenBuffers(1, &m_indexBuffer);
    // Room for 1024 quads: 4 vertices and 6 indices each.
    m_vertices.reserve(4096);
    m_indices.reserve(6144);
}

VertexBatch::~VertexBatch() {
    glDeleteBuffers(1, &m_vertexBuffer);
    glDeleteBuffers(1, &m_indexBuffer);
}

void VertexBatch::addQuad(const RenderVertex& a, const RenderVertex& b, const RenderVertex& c,
                          const RenderVertex& d) {
    // Indices count from the vertices already held: with 8 present, a quad gets 8, 9, 10 and 8,
    // 10, 11, two triangles sharing the diagonal from a to c.
    const auto first = static_cast<uint16_t>(m_vertices.size());
    m_vertices.insert(m_vertices.end(), {a, b, c, d});
    m_indices.insert(m_indices.end(), {first, uint16_t(first + 1), uint16_t(first + 2), first,
                                       uint16_t(first + 2), uint16_t(first + 3)});
}

void VertexBatch::addTriangle(const RenderVertex& a, const RenderVertex& b, const RenderVertex& c) {
    const auto first = static_cast<uint16_t>(m_vertices.size());
    m_vertices.insert(m_vertices.end(), {a, b, c});
    m_indices.insert(m_indices.end(), {first, uint16_t(first + 1), uint16_t(first + 2)});
}

bool VertexBatch::draw() {
    if (m_indices.empty()) {
        m_vertices.clear();
        return false;
    }
    glBindBuffer(GL_ARRAY_BUFFER, m_vertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(m_vertices.size() * sizeof(RenderVertex)),
                 m_vertices.data(), GL_STREAM_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_indexBuffer);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(m_indices.size() * sizeof(uint16_t)),
                 m_indices.data(), GL_STREAM_DRAW);
    // glVertexAttribPointer records the buffer bound to GL_ARRAY_BUFFER at the time of the call,
    // so the vertex buffer must be bound before the pointers are set.
    constexpr auto kStride = GLsizei(sizeof(RenderVertex));
    glEnableVertexAttribArray(ShaderProgram::kPosition);
    glEnableVertexAttribArray(ShaderProgram::kTexCoord);
    glEnableVertexAttribArray(ShaderProgram::kColor);
    glVertexAttribPointer(ShaderProgram::kPosition, 2, GL_FLOAT, GL_FALSE, kStride,
                          reinterpret_cast<const void*>(offsetof(RenderVertex, x)));
    glVertexAttribPointer(ShaderProgram::kTexCoord, 2, GL_FLOAT, GL_FALSE, kStride,
                          reinterpret_cast<const void*>(offsetof(RenderVertex, u)));
    // GL_TRUE scales the colour bytes to 0..1, so 255 reaches the shader as 1.0.
    glVertexAttribPointer(ShaderProgram::kColor, 4, GL_UNSIGNED_BYTE, GL_TRUE, kStride,
                          reinterpret_cast<const void*>(offsetof(RenderVertex, r)));
    glDrawElements(GL_TRIANGLES, GLsizei(m_indices.size()), GL_UNSIGNED_SHORT, nullptr);
    m_vertices.clear();
    m_indices.clear();
    return true;
}

} // namespace Scena
