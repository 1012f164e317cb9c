#pragma once

#include "core/elements/traps/bombs/BombableIntervalTrap.h"
#include "core/elements/traps/spawning/BaseSpawningTrap.h"

#include <functional>

namespace Zaro {

class GridMap;
class IntervalTrapElement;

// Drops a bomb on the cell where a unit entered its area, a start offset later. The next
// target is taken only after the drop; each bomb is removed once it has fallen, exploded and
// smoked.
class FollowSpawningTrap : public BaseSpawningTrap {
public:
    FollowSpawningTrap(GridMap& grid, TrapSpawner& spawner, IntervalTrapElement* record,
                       std::unique_ptr<Effect> effect);

    // True on every covered cell while enabled; the effect does nothing to the unit.
    bool ShouldInteract(const GeometryLib::Point& grid, SteerableUnit* unit) override;
    void Update(float seconds) override;
    // Removes every bomb and waits for a new target.
    void Reset() override;

    void CleanupSpawnedElements(float seconds);
    // What the next bombs receive; the map must outlive them.
    void SetBombableIntervalTraps(const BombableTraps* traps) { m_bombableTraps = traps; }
    void SetBlewUpTrapCallback(std::function<void()> callback) {
        m_blewUpCallback = std::move(callback);
    }
    bool IsWaiting() const { return m_waiting; }
    GridMap& GetGrid() const { return m_grid; }

private:
    GridMap& m_grid;
    IntervalTrapElement* m_record;
    GeometryLib::Point m_target;
    bool m_waiting = true;
    float m_timer = 0;
    const BombableTraps* m_bombableTraps = nullptr;
    std::function<void()> m_blewUpCallback;
};

} // namespace Zaro
