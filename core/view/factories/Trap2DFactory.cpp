#include "core/view/factories/Trap2DFactory.h"

#include "core/elements/traps/Trap.h"
#include "core/level/grid/GridMap.h"
#include "core/level/traps/TrapElement.h"
#include "core/view/nodes/NodeMediator.h"

#include <cmath>
#include <cstdint>
#include <stdexcept>

namespace Zaro {

namespace {

// Half a node's scaled extent in whole pixels; 0 for a size that is no number.
int64_t HalfExtent(float size, float scale) {
    const float half = std::trunc(size * scale * 0.5f);
    return std::isfinite(half) && std::fabs(half) < 1.0e9f ? static_cast<int64_t>(half) : 0;
}

} // namespace

Trap2DFactory::Trap2DFactory(TrapSpawner& spawner, GridMap& grid, NodeGridTracker& tracker,
                             ZOrderCalculator& zOrders)
    : m_spawner(spawner), m_grid(grid), m_tracker(tracker), m_zOrders(zOrders) {}

NodeMediator* Trap2DFactory::Create(Trap* trap) {
    NodeMediator* node = DoCreate(trap);
    if (node == nullptr) {
        throw std::runtime_error("trap node is null");
    }
    const GeometryLib::FPoint size = node->GetContentSize();
    const float scale = node->GetScale();
    const int64_t tile = m_grid.GetProperties().tileSize;
    const GeometryLib::Point cell = trap->GetTrapElement()->gridPosition;
    // In whole pixels and wide enough for any cell of any map.
    const int64_t x = tile * cell.x + HalfExtent(size.x, scale);
    const int64_t y = tile * cell.y + HalfExtent(size.y, scale);
    node->SetPosition(static_cast<float>(x), static_cast<float>(y));
    return node;
}

} // namespace Zaro
