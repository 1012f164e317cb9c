#pragma once

namespace Zaro {

struct SteerableUnit;

// Told just before a player unit is destroyed, so that tables keyed by the unit's address
// forget it and a new unit built at the same address inherits nothing.
class UnitRemovalListener {
public:
    virtual ~UnitRemovalListener() = default;
    virtual void OnUnitRemoved(SteerableUnit* unit) = 0;
};

} // namespace Zaro
