#pragma once

#include "core/view/elements/Element2DInstances.h"
#include "core/view/zorder/ZOrderManager.h"
#include "engine/nodes/Sprite.h"
#include "game/elements/traps/SimpleTrap2DVisualMediator.h"
#include "game/scenes/nodes/KivoNode1Mediator.h"
#include "game/scenes/nodes/KivoZOrderHelper.h"
#include "game/scenes/nodes/MediatedSprite.h"

#include <memory>

namespace Zaro {
class NodeGridTracker;
}

// A spike trap on screen: the grill (the base frame) lies on the floor layer, and the
// visual mediator's animation sprite, carried up into the map node when the trap is placed,
// stands in the row's element layer. Trap is the core trap class, Element2D its core 2D
// element (a SimpleTrap2D). Owns its visual mediator, node mediator and 2D element.
template <typename Trap, typename Element2D> class SimpleTrapKivo2D : public Scena::Sprite {
public:
    // Null when the sprite cannot be initialised. The base frame may be null (no grill).
    static SimpleTrapKivo2D* create(std::unique_ptr<SimpleTrap2DVisualMediator> visual,
                                    Scena::SpriteFrame* base, Trap* trap,
                                    Zaro::NodeGridTracker& tracker, Zaro::ZOrderManager& zOrders) {
        return Scena::createWith<SimpleTrapKivo2D>([&](SimpleTrapKivo2D& sprite) {
            return sprite.init(std::move(visual), base, trap, tracker, zOrders);
        });
    }

    ~SimpleTrapKivo2D() override {
        // The element and the node mediator refer to the visual mediator.
        m_element.reset();
        m_mediator.reset();
        m_visual.reset();
    }

    void update(float) override { m_element->Update(); }

    KivoNode1Mediator* GetMediator() const { return m_mediator.get(); }
    Element2D& GetElement2D() const { return *m_element; }
    SimpleTrap2DVisualMediator& GetVisualMediator() const { return *m_visual; }

private:
    using Scena::Sprite::init;

    bool init(std::unique_ptr<SimpleTrap2DVisualMediator> visual, Scena::SpriteFrame* base,
              Trap* trap, Zaro::NodeGridTracker& tracker, Zaro::ZOrderManager& zOrders) {
        if (!(base != nullptr ? initWithSpriteFrame(base) : Scena::Sprite::init())) {
            return false;
        }
        setContentSize(Scena::Size(160.0f, 160.0f));
        setCascadeOpacityEnabled(true);
        m_visual = std::move(visual);
        m_visual->SetNode(this);
        m_mediator = std::make_unique<KivoNode1Mediator>(this, m_visual.get());

        MediatedSprite* anim = m_visual->GetAnimSprite();
        m_element = std::make_unique<Element2D>(trap, *m_mediator, tracker, zOrders);
        m_element->SetOnFloor(true);
        m_element->SetUpperNode(anim->GetMediator());
        m_mediator->AddChild(anim->GetMediator());
        m_mediator->AddNodeToReparent(anim);
        m_element->Init();
        KivoZOrderHelper::SetLocalZOrder(
            *anim, zOrders.GetIMEBaseZOrderFromGridY(m_element->GetRecord()->gridPosition.y));
        return true;
    }

    std::unique_ptr<SimpleTrap2DVisualMediator> m_visual;
    std::unique_ptr<KivoNode1Mediator> m_mediator;
    std::unique_ptr<Element2D> m_element;
};

using IntervalSpikesKivo2D = SimpleTrapKivo2D<Zaro::BaseIntervalTrap, Zaro::IntervalTrap2D>;
using ScheduledSpikesKivo2D = SimpleTrapKivo2D<Zaro::ScheduledTrap, Zaro::ScheduledTrap2D>;
