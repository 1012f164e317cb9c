#pragma once

#include "core/elements/InteractiveMapElement.h"

#include <cstdint>

namespace Zaro {

// Elements or traps addressed as one by their group number.
class InteractiveElementGroup : public UpdatableInteractiveMapElement {
public:
    using UpdatableInteractiveMapElement::UpdatableInteractiveMapElement;

    // Whether Show and Hide run through the members one after the other.
    virtual void TurnOnSequencedVisualState() = 0;
    virtual void TurnOfSequencedVisualState() = 0;
    virtual uint32_t GetGroupNumber() const = 0;
};

} // namespace Zaro
