#pragma once

#include "core/elements/doors/Door.h"

#include <memory>

namespace Zaro {

class AutomaticDoorElement;
class SteerableProximity;

// A door that stands open while a player unit is on one of its trigger cells. It is updated
// before the position triggers in a step, so it opens on the step after a unit arrives and
// closes on the step after the last one left.
class AutomaticDoor : public Door {
public:
    AutomaticDoor(AutomaticDoorElement* record, GridMap& grid, BlockableManager& blockables,
                  std::unique_ptr<SteerableProximity> proximity);
    ~AutomaticDoor() override;

    bool ShouldInteract(const GeometryLib::Point& grid, SteerableUnit* unit) override;
    bool ShouldInteractOnceOnArrive() const override { return true; }
    void Update(float seconds) override;

    AutomaticDoorElement* GetAutomaticDoorElement() const { return m_record; }

private:
    AutomaticDoorElement* m_record;
    std::unique_ptr<SteerableProximity> m_proximity;
};

} // namespace Zaro
