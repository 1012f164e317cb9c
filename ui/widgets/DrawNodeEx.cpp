/*
 * Overwrites the colours DrawNode has already stored in its vertex lists and marks each changed
 * list dirty.
 */
#include "ui/widgets/DrawNodeEx.h"

#include <vector>

namespace {

void Recolour(std::vector<Scena::DrawNode::Vertex>& vertices, const Scena::Color3B& colour) {
    for (Scena::DrawNode::Vertex& vertex : vertices) {
        vertex.color = {colour.r, colour.g, colour.b, vertex.color.a};
    }
}

} // namespace

DrawNodeEx* DrawNodeEx::create(float lineWidth) {
    return Scena::createObject<DrawNodeEx>(lineWidth);
}

void DrawNodeEx::updateDisplayedColor(const Scena::Color3B& displayed) {
    Recolour(triangles(), displayed);
    // Empty point and line lists are not marked, while the triangles are marked even when there
    // are none.
    if (!points().empty()) {
        Recolour(points(), displayed);
        markPointsDirty();
    }
    if (!lines().empty()) {
        Recolour(lines(), displayed);
        markLinesDirty();
    }
    markTrianglesDirty();
}
