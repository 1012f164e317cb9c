#pragma once

#include "core/elements/InteractiveMapElement.h"
#include "core/view/elements/SimpleTileElement2D.h"
#include "engine/nodes/Sprite.h"
#include "game/elements/base/MapElement2DVisualMediator.h"
#include "game/elements/base/MapElementAnimations.h"
#include "game/scenes/nodes/KivoNode1Mediator.h"

#include <memory>
#include <string>

// The sprite of a numbered tile element (a conveyor, a note tile). With no frame name it is an
// empty sprite whose size is what its creator sets. Its visual mediator starts as the plain
// element one and may be replaced by the creator. S is the element's state class. Main thread
// only.
template <typename S> class SimpleTiledIMEKivo2D : public Scena::Sprite {
public:
    // Nothing but the copy of the set is owned.
    SimpleTiledIMEKivo2D(std::string frameName, Zaro::InteractiveMapElement* element,
                         const MapElementAnimations& animations, Zaro::NodeGridTracker& tracker,
                         Zaro::ZOrderManager& zOrders)
        : m_frameName(std::move(frameName)), m_element(element), m_animations(animations),
          m_tracker(tracker), m_zOrders(zOrders) {}

    bool init() override {
        const bool initialised =
            m_frameName.empty() ? Sprite::init() : initWithSpriteFrameName(m_frameName);
        if (!initialised) {
            return false;
        }
        scheduleUpdate();
        setCascadeOpacityEnabled(true);
        m_visual = std::make_unique<MapElement2DVisualMediator>(this, m_animations);
        m_mediator = std::make_unique<KivoNode1Mediator>(this, m_visual.get());
        m_element2D = std::make_unique<Zaro::SimpleTileElement2D<S>>(m_element, *m_mediator,
                                                                     m_tracker, m_zOrders);
        m_element2D->Init();
        if (m_animations.thirdAnim != nullptr) {
            runAction(m_animations.thirdAnim->clone());
        }
        return true;
    }

    void update(float) override { m_element2D->Update(); }

    // Takes the new mediator and destroys the one it replaces; the node mediator follows.
    void ReplaceVisualMediator(std::unique_ptr<KivoVisualNodeMediator> visual) {
        m_visual = std::move(visual);
        m_mediator->SetVisualMediator(m_visual.get());
    }

    KivoNode1Mediator* GetMediator() const { return m_mediator.get(); }
    KivoVisualNodeMediator* GetVisualMediator() const { return m_visual.get(); }
    Zaro::SimpleTileElement2D<S>* GetElement2D() const { return m_element2D.get(); }

private:
    std::string m_frameName;
    Zaro::InteractiveMapElement* m_element;
    MapElementAnimations m_animations;
    Zaro::NodeGridTracker& m_tracker;
    Zaro::ZOrderManager& m_zOrders;
    std::unique_ptr<KivoVisualNodeMediator> m_visual;
    std::unique_ptr<KivoNode1Mediator> m_mediator;
    std::unique_ptr<Zaro::SimpleTileElement2D<S>> m_element2D;
};
