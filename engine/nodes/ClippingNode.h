#pragma once

#include "engine/nodes/Node.h"

namespace Scena {

// Shows its children only where its stencil draws (or, inverted, only where it does not).
// The stencil is any node, placed in the clipping node's space; it is not drawn itself, but
// it enters, exits and runs actions with the clipping node, so it can move and animate.
// Stencil pixels whose alpha is at or below the threshold do not count (1 counts only drawn
// shapes' coverage as in a plain stencil; lower values let translucent stencil parts count).
class ClippingNode : public Node {
public:
    static ClippingNode* create(Node* stencil = nullptr);
    ClippingNode();
    const char* getTypeName() const override { return "ClippingNode"; }
    NodeKind getNodeKind() const override { return NodeKind::StencilClip; }
    ~ClippingNode() override;
    using Node::init;
    bool init(Node* stencil);

    Node* getStencil() const { return m_stencil; }
    void setStencil(Node* stencil);
    bool isInverted() const { return m_inverted; }
    void setInverted(bool inverted) { m_inverted = inverted; }
    float getAlphaThreshold() const { return m_alphaThreshold; }
    void setAlphaThreshold(float threshold) { m_alphaThreshold = threshold; }

    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExitTransitionDidStart() override;
    void onExit() override;
    void cleanup() override;

private:
    Node* m_stencil = nullptr;
    bool m_inverted = false;
    float m_alphaThreshold = 1.0f;
};

// Shows its children only inside a rectangle of its own space, while clipping is enabled.
class ClippingRectangleNode : public Node {
public:
    static ClippingRectangleNode* create(const Rect& region);
    static ClippingRectangleNode* create();
    ClippingRectangleNode();
    const char* getTypeName() const override { return "ClippingRectangleNode"; }
    NodeKind getNodeKind() const override { return NodeKind::RectangleClip; }
    using Node::init;
    bool init(const Rect& region);

    const Rect& getClippingRegion() const { return m_region; }
    void setClippingRegion(const Rect& region) { m_region = region; }
    bool isClippingEnabled() const { return m_enabled; }
    void setClippingEnabled(bool enabled) { m_enabled = enabled; }

private:
    Rect m_region;
    bool m_enabled = true;
};

} // namespace Scena
