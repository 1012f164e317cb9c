#pragma once

#include "core/view/elements/SimpleElement2D.h"
#include "engine/nodes/Sprite.h"
#include "game/elements/base/KivoVisualNodeMediator.h"
#include "game/scenes/nodes/KivoNode1Mediator.h"

#include <memory>
#include <string>

// The sprite of a free interactive element (a door, a pick-up, a scripted character): it owns
// the visual mediator it was given, the node mediator over both and the core presentation that
// follows the element's state. E is the element class, S its state class. Main thread only.
template <typename E, typename S> class SimpleElementKivo2D : public Scena::Sprite {
public:
    // Neither the element nor the sub-node is owned; the mediator is.
    SimpleElementKivo2D(E* element, std::string frameName,
                        std::unique_ptr<KivoVisualNodeMediator> visual)
        : m_element(element), m_frameName(std::move(frameName)), m_visual(std::move(visual)) {}
    SimpleElementKivo2D(E* element, Scena::Node* subNode,
                        std::unique_ptr<KivoVisualNodeMediator> visual)
        : m_element(element), m_subNode(subNode), m_visual(std::move(visual)) {}

    // With the frame; false when the cache lacks it.
    bool init() override {
        if (!initWithSpriteFrameName(m_frameName)) {
            return false;
        }
        Wire();
        return true;
    }
    // An empty sprite carrying the sub-node, at the sub-node's size.
    bool initWithSub() {
        if (!Sprite::init() || m_subNode == nullptr) {
            return false;
        }
        addChild(m_subNode);
        setContentSize(m_subNode->getContentSize());
        Wire();
        return true;
    }

    void update(float) override { m_element2D->Update(); }

    KivoNode1Mediator* GetMediator() const { return m_mediator.get(); }
    KivoVisualNodeMediator* GetVisualMediator() const { return m_visual.get(); }
    Zaro::SimpleElement2D<E, S>* GetElement2D() const { return m_element2D.get(); }

private:
    void Wire() {
        m_visual->SetNode(this);
        m_mediator = std::make_unique<KivoNode1Mediator>(this, m_visual.get());
        m_element2D = std::make_unique<Zaro::SimpleElement2D<E, S>>(m_element, *m_mediator);
        m_element2D->Init();
    }

    E* m_element;
    std::string m_frameName;
    Scena::Node* m_subNode = nullptr;
    std::unique_ptr<KivoVisualNodeMediator> m_visual;
    std::unique_ptr<KivoNode1Mediator> m_mediator;
    std::unique_ptr<Zaro::SimpleElement2D<E, S>> m_element2D;
};
