#pragma once

#include "core/view/elements/Element2DInstances.h"
#include "engine/nodes/Sprite.h"
#include "game/elements/traps/RedGreen2DVisualMediator.h"
#include "game/elements/traps/RedGreenSign.h"
#include "game/scenes/nodes/KivoNode1Mediator.h"

#include <memory>

namespace Zaro {
class IntervalTrap;
}

// The node of the red-green trap (kind 10015): it holds the sign and lays, once it is placed,
// a blinking red-green zone over the trap's cells in its parent, where it stays for the
// level. Owns its visual mediator, node mediator and 2D element.
class RedGreenSignKivo2D final : public Scena::Sprite {
public:
    // Null when the sprite cannot be initialised.
    static RedGreenSignKivo2D* create(Zaro::IntervalTrap* trap, Zaro::NodeGridTracker& tracker,
                                      Zaro::ZOrderManager& zOrders);
    ~RedGreenSignKivo2D() override;

    void update(float dt) override;

    // Null before initialisation.
    KivoNode1Mediator* GetMediator() const { return m_mediator.get(); }
    RedGreenSign* GetSign() const { return m_sign; }
    // Null until the first frame with a parent.
    Scena::Node* GetZone() const { return m_zone; }

private:
    using Scena::Sprite::init;
    bool init(Zaro::IntervalTrap* trap, Zaro::NodeGridTracker& tracker,
              Zaro::ZOrderManager& zOrders);
    void LayZone();

    RedGreenSign* m_sign = nullptr;
    std::unique_ptr<RedGreen2DVisualMediator> m_visual;
    std::unique_ptr<KivoNode1Mediator> m_mediator;
    std::unique_ptr<Zaro::IntervalTrap2D> m_element;
    Zaro::ZOrderManager* m_zOrders = nullptr;
    Scena::Node* m_zone = nullptr;
    bool m_zoneLaid = false;
};
