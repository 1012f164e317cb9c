#pragma once

#include "core/elements/secondary/SteerableProximity.h"
#include "core/units/UnitRemovalListener.h"

namespace Zaro {

class GridMap;
class SteerableUnitManager;

// Tracks player units by the cell they were noted on. It listens to the unit manager for
// removals while it lives, so a unit that left the game is forgotten at once and a unit built
// later at the same address starts untracked.
class SteerableProximityImpl : public SteerableProximity, public UnitRemovalListener {
public:
    SteerableProximityImpl(SteerableUnitManager& units, GridMap& grid);
    ~SteerableProximityImpl() override;

    SteerableProximityImpl(const SteerableProximityImpl&) = delete;
    SteerableProximityImpl& operator=(const SteerableProximityImpl&) = delete;

    void Track(SteerableUnit* unit, const GeometryLib::Point& cell) override;
    bool IsInRange(SteerableUnit* unit, const GeometryLib::Point& cell) const override;
    // Drops the units that are no longer player units or stand on another cell than noted.
    void Update() override;
    bool HasTrackings() const override { return !m_tracked.empty(); }
    const Trackings& GetTrackedSteerables() const override { return m_tracked; }

    void OnUnitRemoved(SteerableUnit* unit) override;

private:
    SteerableUnitManager& m_units;
    GridMap& m_grid;
    Trackings m_tracked;
};

} // namespace Zaro
