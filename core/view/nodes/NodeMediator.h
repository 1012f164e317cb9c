#pragma once

#include "foundation/geometry/FPoint.h"
#include "foundation/geometry/Rect.h"

namespace Zaro {

// How the view drives one scene-graph node without knowing the engine. The engine side
// implements it once for any node and once for sprites. Called on the main thread only.
// Engine nodes are reference-counted by the engine, so nothing deletes a node through this
// interface.
class NodeMediator {
public:
    // The screen's visible size (x width, y height) and the origin of the visible area.
    virtual GeometryLib::FPoint GetVisibleSize() const = 0;
    virtual GeometryLib::FPoint GetVisibleOrigin() const = 0;
    virtual void SetContentSize(float width, float height) = 0;
    // Fractions of the content size.
    virtual void SetAnchorPoint(float x, float y) = 0;
    // In the parent's coordinates.
    virtual void SetPosition(float x, float y) = 0;
    // Among siblings.
    virtual void SetZOrder(int zOrder) = 0;
    virtual void SetGlobalZOrder(int zOrder) = 0;
    virtual void SetRotation(float degrees) = 0;
    virtual void SetOpacity(unsigned char opacity) = 0;
    virtual void SetScale(float scale) = 0;
    virtual void SetVisible(bool visible) = 0;
    virtual void SetFlippedX(bool flipped) = 0;
    virtual void SetFlippedY(bool flipped) = 0;
    virtual GeometryLib::FPoint GetPosition() const = 0;
    // x width, y height.
    virtual GeometryLib::FPoint GetContentSize() const = 0;
    // From world (screen) coordinates into the node's own.
    virtual GeometryLib::FPoint ConvertToNodeSpace(const GeometryLib::FPoint& world) const = 0;
    virtual float GetScale() const = 0;
    // The origin is the box's lower-left corner, in the parent's coordinates.
    virtual GeometryLib::FRect GetBoundingBox() const = 0;
    // From now on the engine calls the node's per-frame update, which runs the object the
    // node presents.
    virtual void ScheduleUpdate() = 0;
    virtual void AddChild(NodeMediator* child) = 0;
    virtual void RemoveChild(NodeMediator* child) = 0;

protected:
    ~NodeMediator() = default;
};

} // namespace Zaro
