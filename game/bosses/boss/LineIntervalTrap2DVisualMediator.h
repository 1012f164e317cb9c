#pragma once

#include "game/elements/base/KivoVisualNodeMediator.h"

namespace Zaro {
class LineIntervalTrapElement;
class ZOrderManager;
} // namespace Zaro

class BossEye;
class CannonBeam;

// A boss cannon's states on screen: the eye pops up and turns into a cannon while the trap
// rises, the beam fires down the column while it is active, and the cannon pops down again.
// Main thread only.
class LineIntervalTrap2DVisualMediator : public KivoVisualNodeMediator {
public:
    // Nothing is owned.
    LineIntervalTrap2DVisualMediator(CannonBeam* beam, BossEye* eye,
                                     const Zaro::LineIntervalTrapElement* element,
                                     Zaro::ZOrderManager& zOrders);
    ~LineIntervalTrap2DVisualMediator() override;

    void PlayStateAnimation(unsigned int from, unsigned int to) override;
    // The first time only: the beam moves from the trap node into the map layer, where it is
    // drawn by its own z-order. The mediator then holds a reference to it.
    void PlaceBeam();

    bool IsBeamPlaced() const { return m_placed; }

private:
    float TransitionTime() const;
    float ActiveTime() const;

    CannonBeam* m_beam;
    bool m_placed = false;
    BossEye* m_eye;
    const Zaro::LineIntervalTrapElement* m_element;
    Zaro::ZOrderManager& m_zOrders;
};
