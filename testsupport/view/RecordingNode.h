#pragma once

#include "core/view/nodes/NodeMediator.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace Zaro::Testing {

// A node without an engine: it keeps what the view sets on it, so a test reads the node's
// state back, and it answers the geometry queries as a node under an untransformed parent
// would (its space starts at its position less the anchor's share of its scaled size). Base is
// NodeMediator or one of the mediator combinations built on it.
template <typename Base> class RecordingNode : public Base {
public:
    // Tests own recording nodes, unlike the engine's reference-counted ones.
    virtual ~RecordingNode() = default;

    GeometryLib::FPoint GetVisibleSize() const override { return visibleSize; }
    GeometryLib::FPoint GetVisibleOrigin() const override { return visibleOrigin; }
    void SetContentSize(float width, float height) override {
        contentSize = GeometryLib::FPoint(width, height);
    }
    void SetAnchorPoint(float x, float y) override { anchor = GeometryLib::FPoint(x, y); }
    void SetPosition(float x, float y) override { position = GeometryLib::FPoint(x, y); }
    void SetZOrder(int z) override { zOrder = z; }
    void SetGlobalZOrder(int z) override { globalZOrder = z; }
    void SetRotation(float degrees) override { rotation = degrees; }
    void SetOpacity(unsigned char value) override { opacity = value; }
    void SetScale(float value) override { scale = value; }
    void SetVisible(bool value) override { visible = value; }
    void SetFlippedX(bool value) override { flippedX = value; }
    void SetFlippedY(bool value) override { flippedY = value; }
    GeometryLib::FPoint GetPosition() const override { return position; }
    GeometryLib::FPoint GetContentSize() const override { return contentSize; }
    GeometryLib::FPoint ConvertToNodeSpace(const GeometryLib::FPoint& world) const override {
        const GeometryLib::FPoint origin = Origin();
        return GeometryLib::FPoint((world.x - origin.x) / scale, (world.y - origin.y) / scale);
    }
    float GetScale() const override { return scale; }
    GeometryLib::FRect GetBoundingBox() const override {
        return GeometryLib::FRect(contentSize.x * scale, contentSize.y * scale, Origin());
    }
    void ScheduleUpdate() override { scheduled = true; }
    void AddChild(NodeMediator* child) override { children.push_back(child); }
    void RemoveChild(NodeMediator* child) override {
        children.erase(std::remove(children.begin(), children.end(), child), children.end());
    }

    // The inverse of ConvertToNodeSpace: where a point of the node's space is on the screen.
    GeometryLib::FPoint ConvertToWorldSpace(const GeometryLib::FPoint& local) const {
        const GeometryLib::FPoint origin = Origin();
        return GeometryLib::FPoint(origin.x + local.x * scale, origin.y + local.y * scale);
    }

    GeometryLib::FPoint visibleSize{1024.0f, 576.0f};
    GeometryLib::FPoint visibleOrigin;
    GeometryLib::FPoint contentSize;
    GeometryLib::FPoint anchor;
    GeometryLib::FPoint position;
    std::optional<int> zOrder;
    int globalZOrder = 0;
    // Empty until set: the factories leave some of a sprite's own values alone.
    std::optional<float> rotation;
    std::optional<unsigned char> opacity;
    float scale = 1.0f;
    bool visible = true;
    bool flippedX = false;
    bool flippedY = false;
    bool scheduled = false;
    std::vector<NodeMediator*> children;

private:
    GeometryLib::FPoint Origin() const {
        return GeometryLib::FPoint(position.x - anchor.x * contentSize.x * scale,
                                   position.y - anchor.y * contentSize.y * scale);
    }
};

using RecordingNodeMediator = RecordingNode<NodeMediator>;

} // namespace Zaro::Testing
