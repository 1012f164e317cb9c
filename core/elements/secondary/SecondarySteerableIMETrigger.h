#pragma once

#include "core/elements/triggers/PositionTrigger.h"
#include "core/units/UnitRemovalListener.h"

#include <map>
#include <unordered_map>

namespace Zaro {

class EffectEventTrigger;
class SecondarySteerableUnit;
class SecondarySteerableUnitManager;
class SteerableIME;

// Offers each player unit to the secondary-unit elements whose units cover the player's cell,
// and reports the contact effects it applies.
class SecondarySteerableIMETrigger : public PositionTrigger, public UnitRemovalListener {
public:
    SecondarySteerableIMETrigger(SecondarySteerableUnitManager& units,
                                 EffectEventTrigger& effectTrigger);

    // A secondary unit that already has an element keeps the first.
    void Add(SteerableIME* element);
    void Remove(SteerableIME* element);
    bool Empty() const override { return m_elements.empty(); }
    void Update(const GeometryLib::Point& cell, unsigned int clientId,
                SteerableUnit* unit) override;

    // Drops the player's cool-downs in every element.
    void OnUnitRemoved(SteerableUnit* unit) override;

private:
    std::unordered_map<SecondarySteerableUnit*, SteerableIME*> m_elements;
    SecondarySteerableUnitManager& m_units;
    EffectEventTrigger& m_effectTrigger;
};

} // namespace Zaro
