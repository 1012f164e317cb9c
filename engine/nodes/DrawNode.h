#pragma once

#include "engine/nodes/Node.h"

#include <vector>

namespace Scena {

// Immediate shapes kept as coloured vertex lists in the node's space: triangles (fills,
// borders, dots, thick segments), points and lines. Each list has a dirty flag that drawing
// into it sets and a renderer clears once it has taken the list.
//
// Colour and opacity: the vertices keep the colours they were drawn with and ignore the node
// colour (a subclass that follows it rewrites them in `updateDisplayedColor`, which the draw
// list calls before it reads the lists); the node's displayed opacity always multiplies the
// vertices' alpha when drawn, so fading a draw node fades its shapes.
class DrawNode : public Node {
public:
    struct Vertex {
        Vec2 position;
        Color4B color;
        Vec2 texCoord;
    };

    static DrawNode* create(float lineWidth = 2.0f);
    DrawNode();
    const char* getTypeName() const override { return "DrawNode"; }
    NodeKind getNodeKind() const override { return NodeKind::Shapes; }
    using Node::init;
    bool init(float lineWidth);

    void drawPolygon(const std::vector<Vec2>& points, const Color4F& fill, float borderWidth,
                     const Color4F& border);
    void drawSolidRect(const Vec2& origin, const Vec2& destination, const Color4F& color);
    void drawSolidCircle(const Vec2& centre, float radius, float angle, unsigned segments,
                         float scaleX, float scaleY, const Color4F& color);
    void drawSolidCircle(const Vec2& centre, float radius, float angle, unsigned segments,
                         const Color4F& color);
    void drawDot(const Vec2& position, float radius, const Color4F& color);
    void drawSegment(const Vec2& from, const Vec2& to, float radius, const Color4F& color);
    void drawLine(const Vec2& from, const Vec2& to, const Color4F& color);
    void drawPoint(const Vec2& position, float pointSize, const Color4F& color);
    void clear();

    float getLineWidth() const { return m_lineWidth; }
    void setLineWidth(float width) { m_lineWidth = width; }

    const std::vector<Vertex>& getTriangles() const { return m_triangles; }
    const std::vector<Vertex>& getPoints() const { return m_points; }
    const std::vector<Vertex>& getLines() const { return m_lines; }
    bool isTrianglesDirty() const { return m_trianglesDirty; }
    bool isPointsDirty() const { return m_pointsDirty; }
    bool isLinesDirty() const { return m_linesDirty; }
    void clearDirty();

    // Called before the lists are drawn, with the node's displayed colour.
    virtual void updateDisplayedColor(const Color3B& displayed);

protected:
    std::vector<Vertex>& triangles() { return m_triangles; }
    std::vector<Vertex>& points() { return m_points; }
    std::vector<Vertex>& lines() { return m_lines; }
    void markTrianglesDirty() { m_trianglesDirty = true; }
    void markPointsDirty() { m_pointsDirty = true; }
    void markLinesDirty() { m_linesDirty = true; }

private:
    void addTriangle(const Vec2& a, const Vec2& b, const Vec2& c, const Color4B& color);
    void addQuad(const Vec2& from, const Vec2& to, float halfWidth, const Color4B& color);

    float m_lineWidth = 2.0f;
    std::vector<Vertex> m_triangles;
    std::vector<Vertex> m_points;
    std::vector<Vertex> m_lines;
    bool m_trianglesDirty = false;
    bool m_pointsDirty = false;
    bool m_linesDirty = false;
};

} // namespace Scena
