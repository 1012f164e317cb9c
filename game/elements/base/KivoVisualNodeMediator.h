#pragma once

#include "core/view/nodes/VisualNodeMediator.h"

namespace Scena {
class Node;
}

// The engine side of every element and trap visual: the node its animations run on, and a
// do-nothing default for each visual call, so that a presentation overrides only what it
// shows. Owned by the sprite it animates; main thread only.
class KivoVisualNodeMediator : public Zaro::VisualNodeMediator {
public:
    KivoVisualNodeMediator() = default;
    explicit KivoVisualNodeMediator(Scena::Node* node) : m_node(node) {}
    KivoVisualNodeMediator(const KivoVisualNodeMediator&) = delete;
    KivoVisualNodeMediator& operator=(const KivoVisualNodeMediator&) = delete;

    void SetVisualState(unsigned int) override {}
    // The immediate case is the animation from the state to itself, so that a presentation's
    // animation code serves both.
    void SetState(unsigned int state) override { PlayStateAnimation(state, state); }
    void PlayStateAnimation(unsigned int, unsigned int) override {}
    void PlayVisualStateAnimation(unsigned int, unsigned int) override {}
    virtual ~KivoVisualNodeMediator() = default;
    // Presentations that place parts by the node's size override it.
    virtual void SetNode(Scena::Node* node) { m_node = node; }

    // Not owned; null until set.
    Scena::Node* GetNode() const { return m_node; }

protected:
    Scena::Node* m_node = nullptr;
};
