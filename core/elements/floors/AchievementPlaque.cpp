/*
 * Lights a plaque from the units tracked at its trigger cell. ShouldInteract only hands the unit
 * to the proximity; the state follows in Update.
 */
#include "core/elements/floors/AchievementPlaque.h"

#include "core/elements/secondary/SteerableProximity.h"
#include "core/level/elements/FreeMapElement.h"

namespace Zaro {

AchievementPlaque::AchievementPlaque(AchievementPlaqueElement* record,
                                     std::unique_ptr<SteerableProximity> proximity)
    : UpdatableInteractiveMapElement(record), m_proximity(std::move(proximity)), m_record(record) {}

AchievementPlaque::~AchievementPlaque() = default;

bool AchievementPlaque::ShouldInteract(const GeometryLib::Point& grid, SteerableUnit* unit) {
    if (!m_enabled || !(grid == m_record->triggerGrid)) {
        return false;
    }
    m_proximity->Track(unit, grid);
    return true;
}

void AchievementPlaque::SetState(InteractiveMapElementState* state) {
    if (const auto* onOff = dynamic_cast<OnOffState*>(state)) {
        m_state.hidden = onOff->hidden;
        m_state.state = onOff->state;
    }
}

void AchievementPlaque::Update(float /*seconds*/) {
    // While disabled the plaque keeps its last state, and the proximity is not updated either.
    if (!m_enabled) {
        return;
    }
    // Read before the proximity updates, so the state shows the trackings as they stood when the
    // step began.
    m_state.state = m_proximity->HasTrackings() ? EOnOffState::On : EOnOffState::Off;
    m_proximity->Update();
}

} // namespace Zaro
