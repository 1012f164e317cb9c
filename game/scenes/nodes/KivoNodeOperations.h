/*
 * Turns the core's node calls into calls on one engine node, converting between the core's plain
 * points and the engine's vectors, sizes and rectangles. The node is looked up in the base on each
 * call, so a mediator that swaps its node redirects later calls at once. Attaching and detaching
 * also carry along the nodes that wait in the child's base to be drawn beside it.
 */
#pragma once

#include "core/view/nodes/NodeMediator.h"
#include "engine/base/Geometry.h"
#include "engine/nodes/Node.h"
#include "engine/scenes/Director.h"
#include "game/scenes/nodes/KivoNodeBase.h"
#include "game/scenes/nodes/KivoZOrderHelper.h"

#include <cmath>
#include <stdexcept>

// The node operations that every engine mediator performs the same way, over the node its
// base holds. `Interface` is the core interface the mediator implements (a NodeMediator or a
// sprite mediator). Main thread only.
template <typename Interface> class KivoNodeOperations : public KivoNodeBase, public Interface {
public:
    GeometryLib::FPoint GetVisibleSize() const override {
        Scena::Size size = Scena::Director::getInstance().getVisibleSize();
        return {size.width, size.height};
    }
    GeometryLib::FPoint GetVisibleOrigin() const override {
        Scena::Vec2 origin = Scena::Director::getInstance().getVisibleOrigin();
        return {origin.x, origin.y};
    }
    void SetContentSize(float width, float height) override {
        node().setContentSize(Scena::Size(width, height));
    }
    void SetAnchorPoint(float x, float y) override { node().setAnchorPoint(Scena::Vec2(x, y)); }
    void SetPosition(float x, float y) override { node().setPosition(Scena::Vec2(x, y)); }
    void SetZOrder(int zOrder) override { KivoZOrderHelper::SetLocalZOrder(node(), zOrder); }
    // The engine keeps this order as a float, so integers beyond 16777216 may be rounded: 16777217
    // becomes 16777216.
    void SetGlobalZOrder(int zOrder) override { KivoZOrderHelper::SetGlobalZOrder(node(), zOrder); }
    void SetRotation(float degrees) override { node().setRotation(degrees); }
    void SetOpacity(unsigned char opacity) override { node().setOpacity(opacity); }
    void SetScale(float scale) override { node().setScale(scale); }
    void SetVisible(bool visible) override { node().setVisible(visible); }
    // A flip is the sign of the scale, so flipping twice stays flipped.
    void SetFlippedX(bool flipped) override {
        // Only the sign changes, so the size survives: from -0.5, flipping gives -0.5 again and
        // unflipping gives 0.5.
        float magnitude = std::fabs(node().getScaleX());
        node().setScaleX(flipped ? -magnitude : magnitude);
    }
    void SetFlippedY(bool flipped) override {
        float magnitude = std::fabs(node().getScaleY());
        node().setScaleY(flipped ? -magnitude : magnitude);
    }
    GeometryLib::FPoint GetPosition() const override {
        const Scena::Vec2& position = node().getPosition();
        return {position.x, position.y};
    }
    GeometryLib::FPoint GetContentSize() const override {
        const Scena::Size& size = node().getContentSize();
        return {size.width, size.height};
    }
    GeometryLib::FPoint ConvertToNodeSpace(const GeometryLib::FPoint& world) const override {
        Scena::Vec2 point = node().convertToNodeSpace(Scena::Vec2(world.x, world.y));
        return {point.x, point.y};
    }
    float GetScale() const override { return node().getScale(); }
    GeometryLib::FRect GetBoundingBox() const override {
        Scena::Rect box = node().getBoundingBox();
        // The core's rectangle lists width and height first, then the origin.
        return {box.size.width, box.size.height, {box.origin.x, box.origin.y}};
    }
    void ScheduleUpdate() override { node().scheduleUpdate(); }

    void AddChild(Zaro::NodeMediator* child) override {
        KivoNodeBase& base = EngineSide(child);
        node().addChild(base.GetNode());
        // Must follow addChild: the waiting nodes' places are converted through the child's world
        // transform, which includes this parent only once the child is attached.
        AdoptWaitingNodes(node(), base);
    }
    void RemoveChild(Zaro::NodeMediator* child) override {
        KivoNodeBase& base = EngineSide(child);
        // The adopted nodes are children of this node, not of the child's, so removing the child
        // alone would leave them on screen.
        RemoveReparentedNodes(base);
        node().removeChild(base.GetNode(), true);
    }

protected:
    explicit KivoNodeOperations(Scena::Node* node) : KivoNodeBase(node) {}

    // Dereferenced unchecked: the base must hold a live node before any operation is called.
    Scena::Node& node() const { return *GetNode(); }

private:
    // Only mediators of this engine side have a node to attach.
    static KivoNodeBase& EngineSide(Zaro::NodeMediator* child) {
        // A cast across to the sibling base, which works because both are polymorphic. A null
        // child also yields null and throws, before the tree is touched.
        auto* base = dynamic_cast<KivoNodeBase*>(child);
        if (base == nullptr) {
            throw std::runtime_error("Cannot add child of wrong derivied mediator!");
        }
        return *base;
    }
};
