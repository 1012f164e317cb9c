#pragma once

#include "engine/nodes/Sprite.h"
#include "game/elements/base/KivoVisualNodeMediator.h"
#include "game/elements/traps/RatTrap2DImpl.h"
#include "game/scenes/nodes/KivoNode1Mediator.h"

#include <memory>

// The node of a rat trap (kinds 10009-10011): an empty 320 x 350 sprite in the element layer
// of its row, whose two boards (made by its 2D element) do the drawing. Owns its visual
// mediator, node mediator and 2D element.
class RatTrapKivo2D final : public Scena::Sprite {
public:
    // Null when the sprite cannot be initialised.
    static RatTrapKivo2D* create(std::unique_ptr<KivoVisualNodeMediator> visual,
                                 Zaro::RatTrap* trap, Zaro::NodeGridTracker& tracker,
                                 Zaro::ZOrderManager& zOrders, Zaro::GridMap& grid);
    ~RatTrapKivo2D() override;

    void update(float dt) override;

    KivoNode1Mediator* GetMediator() const { return m_mediator.get(); }
    RatTrap2DImpl& GetElement2D() const { return *m_element; }

private:
    using Scena::Sprite::init;
    bool init(std::unique_ptr<KivoVisualNodeMediator> visual, Zaro::RatTrap* trap,
              Zaro::NodeGridTracker& tracker, Zaro::ZOrderManager& zOrders, Zaro::GridMap& grid);

    std::unique_ptr<KivoVisualNodeMediator> m_visual;
    std::unique_ptr<KivoNode1Mediator> m_mediator;
    std::unique_ptr<RatTrap2DImpl> m_element;
};
