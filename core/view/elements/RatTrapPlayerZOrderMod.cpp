/*
 * Picks a player's draw order from the trap cell under the player's position and the trap's
 * current state. The state is held by reference and read on each call, so the modifier needs no
 * update of its own. Off both cells, or in a state without a case such as 0, the given z comes
 * back unchanged.
 */
#include "core/view/elements/RatTrapPlayerZOrderMod.h"

#include "core/level/grid/GridMap.h"

namespace Zaro {

namespace {

GeometryLib::Point RightOf(GeometryLib::Point cell) {
    return GeometryLib::Point(static_cast<int16_t>(cell.x + 1), cell.y);
}

} // namespace

RatTrapPlayerZOrderMod::RatTrapPlayerZOrderMod(const RatTrapState& state,
                                               GeometryLib::Point leftCell, GridMap& grid,
                                               int baseZOrder)
    : PlayerZOrderModifier(baseZOrder, {leftCell, RightOf(leftCell)}), m_state(state), m_grid(grid),
      m_leftCell(leftCell), m_rightCell(RightOf(leftCell)) {}

int RatTrapPlayerZOrderMod::GetZOrder(const GeometryLib::FPoint& position, int z) {
    const GeometryLib::Point cell =
        m_grid.GetGridFromPosition(GeometryLib::FPointToPoint(position));
    const auto state = static_cast<unsigned int>(m_state.state);
    // With base 900 and state 1, a player on the left cell gets 903 and one on the right 901;
    // states 7 and 8 give 901 on both.
    if (cell == m_leftCell) {
        switch (state) {
        case 2:
        case 4:
        case 6:
        case 7:
        case 8:
            return m_baseZOrder + 1;
        case 1:
        case 3:
        case 5:
            return m_baseZOrder + 3;
        default:
            return z;
        }
    }
    if (cell == m_rightCell) {
        switch (state) {
        case 1:
        case 3:
        case 5:
        case 7:
        case 8:
            return m_baseZOrder + 1;
        case 2:
        case 4:
        case 6:
            return m_baseZOrder + 3;
        default:
            return z;
        }
    }
    return z;
}

} // namespace Zaro
