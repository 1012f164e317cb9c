/*
 * Turns grid rows and map heights into z-orders by giving each row a band and adding a place
 * within it, plus a large constant for the element layer. The position variants find the row first
 * and then share the row arithmetic. Player values start from the element value and may be
 * replaced by modifiers stored per grid cell.
 */
#include "core/view/zorder/ZOrderCalculator.h"

#include "core/level/grid/GridMap.h"
#include "core/view/zorder/PlayerZOrderModifier.h"
#include "core/view/zorder/ZOffset.h"

namespace Zaro {

namespace {

constexpr int kMiddle = 250;
// The last value of a 500-wide band, so a row's upper value stays one below the next band's base.
constexpr int kUpper = 499;
constexpr int kPlayerAboveElements = 125;

} // namespace

int ZOrderCalculator::TileSize() const {
    return static_cast<int>(m_grid.GetProperties().tileSize);
}

int ZOrderCalculator::Row(float y) const {
    return RowOfPosition(y, TileSize());
}

int ZOrderCalculator::GetFloorBaseZOrderFromGridY(int row) {
    // With a grid height of 10, row 9 starts at 0 and row 0 at 4500.
    return (m_grid.GetGridHeight() - 1 - row) * kRowBand;
}

int ZOrderCalculator::GetFloorZOrderFromGridY(int row) {
    return GetFloorBaseZOrderFromGridY(row) + kMiddle;
}

int ZOrderCalculator::GetFloorUpperZOrderFromGridY(int row) {
    return GetFloorBaseZOrderFromGridY(row) + kUpper;
}

int ZOrderCalculator::GetIMEBaseZOrderFromGridY(int row) {
    return (m_grid.GetGridHeight() - 1 - row) * kRowBand + kIMELayer;
}

int ZOrderCalculator::GetIMEZOrderFromGridY(int row) {
    return GetIMEBaseZOrderFromGridY(row) + kMiddle;
}

int ZOrderCalculator::GetIMEUpperZOrderFromGridY(int row) {
    return GetIMEBaseZOrderFromGridY(row) + kUpper;
}

int ZOrderCalculator::GetFloorBaseZOrderFromPosY(float y) {
    return GetFloorBaseZOrderFromGridY(Row(y));
}

int ZOrderCalculator::GetFloorZOrderFromPosY(float y) {
    return GetFloorZOrderFromGridY(Row(y));
}

int ZOrderCalculator::GetFloorUpperZOrderFromPosY(float y) {
    return GetFloorBaseZOrderFromPosY(y) + kUpper;
}

int ZOrderCalculator::GetIMEBaseZOrderFromPosY(float y) {
    return GetIMEBaseZOrderFromGridY(Row(y));
}

int ZOrderCalculator::GetIMEZOrderFromPosY(float y) {
    return GetIMEZOrderFromGridY(Row(y)) + GetZOffset(y, TileSize());
}

int ZOrderCalculator::GetIMEUpperZOrderFromPosY(float y) {
    return GetIMEBaseZOrderFromPosY(y) + kUpper;
}

int ZOrderCalculator::GetDefaultPlayerZ(float y) {
    // In a row based at 1000000 with 80-pixel tiles, y 40 lies half way up: 1000000 + 250 + 125 -
    // 142 = 1000233.
    return GetIMEZOrderFromGridY(Row(y)) + kPlayerAboveElements + GetZOffset(y, TileSize());
}

int ZOrderCalculator::GetPlayerZ(const GeometryLib::FPoint& position) {
    const int z = GetDefaultPlayerZ(position.y);
    if (m_modifiers.empty()) {
        return z;
    }
    const auto cell =
        m_modifiers.find(m_grid.GetGridFromPosition(GeometryLib::FPointToPoint(position)));
    if (cell == m_modifiers.end()) {
        return z;
    }
    // Reverse order: highest key first and, among equal keys, the one added last first.
    for (auto it = cell->second.rbegin(); it != cell->second.rend(); ++it) {
        // Each modifier gets the unmodified z, so their changes never add up.
        const int modified = it->second->GetZOrder(position, z);
        if (modified != z) {
            return modified;
        }
    }
    return z;
}

void ZOrderCalculator::AddPlayerModifier(PlayerZOrderModifier* modifier) {
    for (const GeometryLib::Point& cell : modifier->GetCells()) {
        // The key is read once, here. Equal keys are kept side by side in insertion order, which
        // the reverse walk in GetPlayerZ relies on.
        m_modifiers[cell].emplace(modifier->GetBaseZOrder(), modifier);
    }
}

} // namespace Zaro
