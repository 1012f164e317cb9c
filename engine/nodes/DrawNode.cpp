/*
 * Turns shape calls into coloured vertices appended to three lists. Circles and rectangles become
 * corner lists for the polygon fan, dots become circles, and borders and thick segments become
 * quads, so all of these end as triangles. Lines and points go straight into lists of their own.
 * Shapes pile up until `clear`, and a call that appends vertices raises the dirty flag of the list
 * it touched.
 */
#include "engine/nodes/DrawNode.h"

#include <algorithm>
#include <cmath>

namespace Scena {

DrawNode::DrawNode() = default;

DrawNode* DrawNode::create(float lineWidth) {
    return createObject<DrawNode>(lineWidth);
}

bool DrawNode::init(float lineWidth) {
    m_lineWidth = lineWidth;
    return Node::init();
}

void DrawNode::addTriangle(const Vec2& a, const Vec2& b, const Vec2& c, const Color4B& color) {
    m_triangles.push_back({a, color, {}});
    m_triangles.push_back({b, color, {}});
    m_triangles.push_back({c, color, {}});
    m_trianglesDirty = true;
}

// The strip reaches `halfWidth` to either side and ends flush with its end points: (0,0) to (10,0)
// at 2 has the normal (0,2) and the corners (0,2), (0,-2), (10,-2), (10,2).
void DrawNode::addQuad(const Vec2& from, const Vec2& to, float halfWidth, const Color4B& color) {
    const Vec2 along = to - from;
    const float length = std::sqrt(along.x * along.x + along.y * along.y);
    // Equal ends have no direction, and dividing by a zero length would put NaN into the vertices.
    if (length <= 0.0f) {
        return;
    }
    const Vec2 normal(-along.y / length * halfWidth, along.x / length * halfWidth);
    addTriangle(from + normal, from - normal, to - normal, color);
    addTriangle(from + normal, to - normal, to + normal, color);
}

void DrawNode::drawPolygon(const std::vector<Vec2>& points, const Color4F& fill, float borderWidth,
                           const Color4F& border) {
    if (points.size() < 3) {
        return;
    }
    const Color4B fillBytes = fill.toBytes();
    // A fan from the first corner; the polygons drawn are convex.
    for (std::size_t i = 1; i + 1 < points.size(); ++i) {
        // Four corners give the triangles 0-1-2 and 0-2-3.
        addTriangle(points[0], points[i], points[i + 1], fillBytes);
    }
    if (borderWidth > 0.0f) {
        const Color4B borderBytes = border.toBytes();
        for (std::size_t i = 0; i < points.size(); ++i) {
            // The modulo closes the outline from the last corner to the first. The width goes in
            // as a half width, so 1 covers one unit on each side of the edge.
            addQuad(points[i], points[(i + 1) % points.size()], borderWidth, borderBytes);
        }
    }
    m_trianglesDirty = true;
}

void DrawNode::drawSolidRect(const Vec2& origin, const Vec2& destination, const Color4F& color) {
    drawPolygon({origin, Vec2(destination.x, origin.y), destination, Vec2(origin.x, destination.y)},
                color, 0.0f, color);
}

void DrawNode::drawSolidCircle(const Vec2& centre, float radius, float angle, unsigned segments,
                               float scaleX, float scaleY, const Color4F& color) {
    if (segments < 3) {
        return;
    }
    std::vector<Vec2> rim;
    rim.reserve(segments);
    const double step = 2.0 * 3.14159265358979323846 / double(segments);
    for (unsigned i = 0; i < segments; ++i) {
        // The angle only shifts where the rim starts; scaling comes after it, so an ellipse keeps
        // its axes along x and y.
        const double a = double(angle) + step * double(i);
        rim.push_back(Vec2(centre.x + float(std::cos(a) * radius * scaleX),
                           centre.y + float(std::sin(a) * radius * scaleY)));
    }
    drawPolygon(rim, color, 0.0f, color);
}

void DrawNode::drawSolidCircle(const Vec2& centre, float radius, float angle, unsigned segments,
                               const Color4F& color) {
    drawSolidCircle(centre, radius, angle, segments, 1.0f, 1.0f, color);
}

void DrawNode::drawDot(const Vec2& position, float radius, const Color4F& color) {
    // A disc whose rim segments stay about two units long, so large dots stay round.
    constexpr float kSegmentLength = 2.0f;
    const float rim = 2.0f * 3.14159265f * std::max(radius, 0.0f) / kSegmentLength;
    // Radius 10 gives 31 segments, radius 1 is raised to 12, and from a radius of about 115 the
    // count stays at 360.
    const auto segments = static_cast<unsigned>(std::clamp(rim, 12.0f, 360.0f));
    drawSolidCircle(position, radius, 0.0f, segments, color);
}

void DrawNode::drawSegment(const Vec2& from, const Vec2& to, float radius, const Color4F& color) {
    addQuad(from, to, radius, color.toBytes());
}

void DrawNode::drawLine(const Vec2& from, const Vec2& to, const Color4F& color) {
    const Color4B bytes = color.toBytes();
    m_lines.push_back({from, bytes, {}});
    m_lines.push_back({to, bytes, {}});
    m_linesDirty = true;
}

void DrawNode::drawPoint(const Vec2& position, float pointSize, const Color4F& color) {
    // The size travels in the texture coordinate's x, as `Vertex` has no field for it.
    m_points.push_back({position, color.toBytes(), Vec2(pointSize, 0.0f)});
    m_pointsDirty = true;
}

void DrawNode::clear() {
    m_triangles.clear();
    m_points.clear();
    m_lines.clear();
    // Emptied lists count as changed too, or a renderer that copied them would keep the old
    // shapes.
    m_trianglesDirty = m_pointsDirty = m_linesDirty = true;
}

void DrawNode::clearDirty() {
    m_trianglesDirty = m_pointsDirty = m_linesDirty = false;
}

void DrawNode::updateDisplayedColor(const Color3B&) {}

} // namespace Scena
