#pragma once

#include "core/view/elements/ElevatorPad2D.h"
#include "engine/nodes/Sprite.h"

#include <memory>

class ElementPlayerSprites;
class ElevatorPadVisualMediator;
class KivoNode1Mediator;

// The sprite of an exit pad: its own looping tile frames and the elevator mediator. Main
// thread only.
class ElevatorPadKivo2D : public Scena::Sprite {
public:
    // Nothing is owned. Null when the pad's frame is missing.
    static ElevatorPadKivo2D* create(Zaro::ElevatorPad* element, Zaro::NodeGridTracker& tracker,
                                     Zaro::ZOrderManager& zOrders, ElementPlayerSprites& players);
    ElevatorPadKivo2D(Zaro::ElevatorPad* element, Zaro::NodeGridTracker& tracker,
                      Zaro::ZOrderManager& zOrders, ElementPlayerSprites& players);
    ~ElevatorPadKivo2D() override;
    bool init() override;

    void RunAnim();
    void update(float seconds) override;

    KivoNode1Mediator* GetMediator() const { return m_mediator.get(); }
    ElevatorPadVisualMediator* GetVisualMediator() const { return m_visual.get(); }

private:
    Zaro::ElevatorPad* m_element;
    std::unique_ptr<ElevatorPadVisualMediator> m_visual;
    std::unique_ptr<KivoNode1Mediator> m_mediator;
    std::unique_ptr<Zaro::ElevatorPad2D> m_element2D;
    Zaro::NodeGridTracker& m_tracker;
    Zaro::ZOrderManager& m_zOrders;
    ElementPlayerSprites& m_players;
};
