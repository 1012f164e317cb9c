#pragma once

#include "foundation/geometry/FPoint.h"
#include "foundation/geometry/Point.h"

#include <utility>
#include <vector>

namespace Zaro {

// Changes the z-order of a player standing on particular grid cells (a raised trap panel
// draws the player on it at the panel's height). Belongs to the trap presentation that
// registers it with the z-order calculator.
class PlayerZOrderModifier {
public:
    // The base z-order is also the key by which the modifiers of one cell are asked.
    PlayerZOrderModifier(int baseZOrder, std::vector<GeometryLib::Point> cells)
        : m_baseZOrder(baseZOrder), m_cells(std::move(cells)) {}
    virtual ~PlayerZOrderModifier() = default;

    // The z-order for a player at the position whose unmodified z-order is z; z itself when
    // the modifier has nothing to say.
    virtual int GetZOrder(const GeometryLib::FPoint& position, int z) = 0;

    int GetBaseZOrder() const { return m_baseZOrder; }
    const std::vector<GeometryLib::Point>& GetCells() const { return m_cells; }

protected:
    int m_baseZOrder;

private:
    std::vector<GeometryLib::Point> m_cells;
};

} // namespace Zaro
