#pragma once

#include "core/elements/states/IMEStates.h"
#include "core/view/zorder/PlayerZOrderModifier.h"

namespace Zaro {

class GridMap;

// Draws a player standing on a raised rat-trap panel at the panel's height: the panel that
// is up (by the trap's state) puts the player on it 3 above the modifier's base, the one that
// is down 1 above.
class RatTrapPlayerZOrderMod : public PlayerZOrderModifier {
public:
    // The trap's right panel is the cell right of its left one. The state and the grid map
    // outlive the modifier.
    RatTrapPlayerZOrderMod(const RatTrapState& state, GeometryLib::Point leftCell, GridMap& grid,
                           int baseZOrder);

    int GetZOrder(const GeometryLib::FPoint& position, int z) override;

private:
    const RatTrapState& m_state;
    GridMap& m_grid;
    GeometryLib::Point m_leftCell;
    GeometryLib::Point m_rightCell;
};

} // namespace Zaro
