#pragma once

#include "core/elements/states/IMEStates.h"
#include "core/elements/traps/bombs/RatTrap.h"
#include "core/level/traps/IntervalTrapElement.h"
#include "core/view/elements/RatTrapPlayerZOrderMod.h"
#include "core/view/elements/SimpleTrap2D.h"

namespace Zaro {

class GridMap;

// A two-cell trap whose panels flip up to the left or to the right. Each panel is a flip node
// of its own that the engine side creates; a raised panel is drawn over the players of the rows
// around it, and the modifier places a player standing on it.
class RatTrap2D : public SimpleTrap2D<RatTrap, RatTrapElement, RatTrapState> {
public:
    RatTrap2D(RatTrap* trap, SpriteMediator& mediator, NodeGridTracker& tracker,
              ZOrderManager& zOrders, GridMap& grid);

    void Init() override;
    // 1 raises the left panel, 2 the right one, 0 lowers both at once; other states change
    // nothing here.
    void PlayElementStateAnimation() override;
    // Both cells' floor nodes, whatever the track-floor-nodes flag.
    void PlayNodeSwapAnimation() override;

    // For the z-order calculator.
    RatTrapPlayerZOrderMod& GetPlayerZMod() { return m_playerZMod; }

protected:
    // A flip node plays the panel's flip when told PlayStateAnimation; the trap's node holds
    // it.
    virtual SpriteMediator* CreateLeftFlipAnimation() = 0;
    virtual SpriteMediator* CreateRightFlipAnimation() = 0;

private:
    void Raise(SpriteMediator* flip, unsigned int from, unsigned int to);

    SpriteMediator* m_left = nullptr;
    SpriteMediator* m_right = nullptr;
    int m_raisedZOrder;
    RatTrapPlayerZOrderMod m_playerZMod;
};

} // namespace Zaro
