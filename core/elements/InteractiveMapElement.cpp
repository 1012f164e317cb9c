/*
 * Supplies the defaults a kind of element may override: one state for all clients, snapping to a
 * received state, and a hidden flag written into the state record.
 */
#include "core/elements/InteractiveMapElement.h"

#include "core/elements/NullEffect.h"
#include "core/elements/states/InteractiveMapElementState.h"

namespace Zaro {

// A null effect becomes a NullEffect, so GetEffect never returns null.
InteractiveMapElement::InteractiveMapElement(MapElement* record, std::unique_ptr<Effect> effect)
    : m_mapElement(record), m_effect(effect ? std::move(effect) : std::make_unique<NullEffect>()) {}

InteractiveMapElement::InteractiveMapElement(MapElement* record)
    : m_mapElement(record), m_effect(std::make_unique<NullEffect>()) {}

InteractiveMapElement::~InteractiveMapElement() = default;

InteractiveMapElementState* InteractiveMapElement::GetState(unsigned int /*clientId*/) {
    return GetState();
}

void InteractiveMapElement::InterpolateState(IMEInterpolator* /*interpolator*/,
                                             InteractiveMapElementState* state, float /*seconds*/) {
    SetState(state);
}

// Writes through the pointer from GetState(), so a kind must return its live record there, not
// null.
void InteractiveMapElement::Show() {
    GetState()->hidden = 0;
}

void InteractiveMapElement::Hide() {
    GetState()->hidden = 1;
}

} // namespace Zaro
