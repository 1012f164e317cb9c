/*
 * Keeps a stencil node in step with the node that clips by it. The stencil is held by a retained
 * pointer and not as a child, so enter, exit and clean-up calls are passed on to it by hand, and
 * setStencil brings one set on a running node up to the current state.
 */
#include "engine/nodes/ClippingNode.h"

namespace Scena {

ClippingNode::ClippingNode() = default;

ClippingNode::~ClippingNode() {
    if (m_stencil != nullptr) {
        m_stencil->release();
    }
}

ClippingNode* ClippingNode::create(Node* stencil) {
    return createObject<ClippingNode>(stencil);
}

bool ClippingNode::init(Node* stencil) {
    setStencil(stencil);
    return Node::init();
}

// The new stencil is retained before the old one is released, so it survives even if the old one
// held the last other reference to it. Setting the same stencil again does nothing, so it isn't
// made to exit and enter.
void ClippingNode::setStencil(Node* stencil) {
    if (stencil == m_stencil) {
        return;
    }
    if (stencil != nullptr) {
        stencil->retain();
        if (isRunning()) {
            stencil->onEnter();
            if (isTransitionFinished()) {
                stencil->onEnterTransitionDidFinish();
            }
        }
    }
    if (m_stencil != nullptr) {
        if (m_stencil->isRunning()) {
            m_stencil->onExitTransitionDidStart();
            m_stencil->onExit();
        }
        m_stencil->release();
    }
    m_stencil = stencil;
}

void ClippingNode::onEnter() {
    Node::onEnter();
    if (m_stencil != nullptr) {
        m_stencil->onEnter();
    }
}

void ClippingNode::onEnterTransitionDidFinish() {
    Node::onEnterTransitionDidFinish();
    if (m_stencil != nullptr) {
        m_stencil->onEnterTransitionDidFinish();
    }
}

void ClippingNode::onExitTransitionDidStart() {
    if (m_stencil != nullptr) {
        m_stencil->onExitTransitionDidStart();
    }
    Node::onExitTransitionDidStart();
}

// The reverse of onEnter: the stencil leaves first, then the base class.
void ClippingNode::onExit() {
    if (m_stencil != nullptr) {
        m_stencil->onExit();
    }
    Node::onExit();
}

void ClippingNode::cleanup() {
    if (m_stencil != nullptr) {
        m_stencil->cleanup();
    }
    Node::cleanup();
}

ClippingRectangleNode::ClippingRectangleNode() = default;

ClippingRectangleNode* ClippingRectangleNode::create(const Rect& region) {
    return createObject<ClippingRectangleNode>(region);
}

ClippingRectangleNode* ClippingRectangleNode::create() {
    return create(Rect());
}

bool ClippingRectangleNode::init(const Rect& region) {
    m_region = region;
    return Node::init();
}

} // namespace Scena
