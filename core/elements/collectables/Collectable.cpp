/*
 * Decides by a unit's exact position whether it takes the pick-up, and routes received states
 * either to a matching interpolator or straight into the pick-up.
 */
#include "core/elements/collectables/Collectable.h"

#include "core/elements/IMEInterpolator.h"
#include "core/units/SteerableUnitManager.h"

#include <cstdint>

namespace Zaro {

namespace {

// The sum is cut back to 16 bits before it becomes a float, so 32760 + 15 gives -32761.
float Limit(int16_t coordinate, int16_t offset) {
    return static_cast<float>(static_cast<int16_t>(coordinate + offset));
}

} // namespace

Collectable::Collectable(CircleNumberedElement* record, GridMap& grid, SteerableUnitManager& units,
                         std::unique_ptr<Effect> effect)
    : InteractiveMapElement(record, std::move(effect)), m_record(record), m_grid(grid),
      m_units(units) {}

// A true answer also marks the pick-up collected and stores the collector, so a second unit asked
// in the same step gets false until Reset. The unit must not be null, as its position is read.
bool Collectable::ShouldInteract(const GeometryLib::Point& /*grid*/, SteerableUnit* unit) {
    if (!m_enabled || IsCollected()) {
        return false;
    }
    const GeometryLib::FPoint& at = unit->steerable.GetPosition();
    const GeometryLib::Point& corner = m_record->position;
    // For a record at (100, 200) the unit needs x between 85 and 115 and y between 140 and 215;
    // exactly 85 is outside.
    const bool inside = Limit(corner.x, -BoxHalfWidth) < at.x &&
                        at.x < Limit(corner.x, BoxHalfWidth) &&
                        Limit(corner.y, -BoxBelow) < at.y && at.y < Limit(corner.y, BoxAbove);
    if (!inside) {
        return false;
    }
    m_state.collectedState = CollectableState::Collected;
    m_state.collector = m_units.GetClientID(unit);
    return true;
}

void Collectable::Reset() {
    m_state.collectedState = CollectableState::NotCollected;
    m_state.collector = CollectableState::NoCollector;
}

void Collectable::SetState(InteractiveMapElementState* state) {
    if (const auto* received = dynamic_cast<CollectableState*>(state)) {
        m_state.hidden = received->hidden;
        m_state.visualState = received->visualState;
        m_state.collectedState = received->collectedState;
        m_state.collector = received->collector;
    }
}

// With a coin interpolator the state is handed over and not set here. A null or other interpolator
// fails the cast, and the state then applies at once.
void Coin_Col::InterpolateState(IMEInterpolator* interpolator, InteractiveMapElementState* state,
                                float seconds) {
    if (auto* coins = dynamic_cast<CoinInterpolator*>(interpolator)) {
        coins->InterpolateCoin(this, state, seconds);
        return;
    }
    SetState(state);
}

void Cake_Col::InterpolateState(IMEInterpolator* interpolator, InteractiveMapElementState* state,
                                float seconds) {
    if (auto* cakes = dynamic_cast<CakeInterpolator*>(interpolator)) {
        cakes->InterpolateCake(this, state, seconds);
        return;
    }
    SetState(state);
}

void Hat_Col::InterpolateState(IMEInterpolator* interpolator, InteractiveMapElementState* state,
                               float seconds) {
    if (auto* hats = dynamic_cast<HatInterpolator*>(interpolator)) {
        hats->InterpolateHat(this, state, seconds);
        return;
    }
    SetState(state);
}

} // namespace Zaro
