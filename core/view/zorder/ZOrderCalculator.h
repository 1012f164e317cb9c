#pragma once

#include "core/view/zorder/ZOrderManager.h"
#include "foundation/geometry/Point.h"

#include <map>
#include <unordered_map>

namespace Zaro {

class GridMap;
class PlayerZOrderModifier;

// The z-orders of a level over its grid map: each row owns a band of 500 values in each
// layer, and every element value lies above every floor value. The grid map is read at each
// query, so the calculator may be built before the map is loaded.
class ZOrderCalculator : public ZOrderManager {
public:
    static constexpr int kRowBand = 500;
    static constexpr int kIMELayer = 1000000;

    explicit ZOrderCalculator(GridMap& grid) : m_grid(grid) {}

    int GetFloorZOrderFromGridY(int row) override;
    int GetFloorZOrderFromPosY(float y) override;
    int GetFloorBaseZOrderFromGridY(int row) override;
    int GetFloorBaseZOrderFromPosY(float y) override;
    int GetFloorUpperZOrderFromGridY(int row) override;
    int GetFloorUpperZOrderFromPosY(float y) override;
    int GetIMEZOrderFromGridY(int row) override;
    // Also orders positions within the row (GetZOffset).
    int GetIMEZOrderFromPosY(float y) override;
    int GetIMEBaseZOrderFromGridY(int row) override;
    int GetIMEBaseZOrderFromPosY(float y) override;
    int GetIMEUpperZOrderFromGridY(int row) override;
    int GetIMEUpperZOrderFromPosY(float y) override;
    // The default player z-order, unless a modifier registered on the position's cell gives
    // another: the modifiers are asked from the highest base z-order down (equal ones last
    // added first), and the first that changes the value wins.
    int GetPlayerZ(const GeometryLib::FPoint& position) override;

    // 125 above the element value at the same height, so a player is drawn in front of the
    // elements of its own row.
    int GetDefaultPlayerZ(float y);
    // On every cell of the modifier's list; not owned, never removed.
    void AddPlayerModifier(PlayerZOrderModifier* modifier);

private:
    int Row(float y) const;
    int TileSize() const;

    GridMap& m_grid;
    std::unordered_map<GeometryLib::Point, std::multimap<int, PlayerZOrderModifier*>> m_modifiers;
};

} // namespace Zaro
