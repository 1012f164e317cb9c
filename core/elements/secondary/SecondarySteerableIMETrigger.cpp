#include "core/elements/secondary/SecondarySteerableIMETrigger.h"

#include "core/elements/secondary/SecondarySteerableUnitManager.h"
#include "core/elements/secondary/SteerableIME.h"
#include "core/elements/triggers/EffectEventTrigger.h"

namespace Zaro {

SecondarySteerableIMETrigger::SecondarySteerableIMETrigger(SecondarySteerableUnitManager& units,
                                                           EffectEventTrigger& effectTrigger)
    : m_units(units), m_effectTrigger(effectTrigger) {}

void SecondarySteerableIMETrigger::Add(SteerableIME* element) {
    m_elements.emplace(element->GetSecondaryUnit(), element);
}

void SecondarySteerableIMETrigger::Remove(SteerableIME* element) {
    const auto found = m_elements.find(element->GetSecondaryUnit());
    if (found != m_elements.end() && found->second == element) {
        m_elements.erase(found);
    }
}

void SecondarySteerableIMETrigger::Update(const GeometryLib::Point& cell, unsigned int /*clientId*/,
                                          SteerableUnit* unit) {
    // The candidates come in the manager's id order, so contacts are met alike in every world.
    for (SecondarySteerableUnit* candidate : m_units.GetUnitsAtGridPos(cell)) {
        const auto found = m_elements.find(candidate);
        if (found == m_elements.end()) {
            continue;
        }
        SteerableIME* element = found->second;
        if (!element->ShouldInteract(cell, unit)) {
            continue;
        }
        const std::unique_ptr<EffectResult> result = element->GetEffect()->Apply(unit);
        m_effectTrigger.Update(result.get(), element);
    }
}

void SecondarySteerableIMETrigger::OnUnitRemoved(SteerableUnit* unit) {
    // Each element forgets the unit on its own; the order of the walk changes nothing.
    for (const auto& entry : m_elements) {
        entry.second->ForgetUnit(unit);
    }
}

} // namespace Zaro
