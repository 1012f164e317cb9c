#pragma once

#include "foundation/utilities/Updatable.h"

#include <vector>

namespace Zaro {

class UpdatableInteractiveMapElement;

// The interactive elements the server advances every step, after the traps and before the
// triggers, in order of addition.
class InteractiveElementUpdater : public Zavediduver::Updatable {
public:
    void Add(UpdatableInteractiveMapElement* element) { m_elements.push_back(element); }
    void Update(float seconds) override;

    const std::vector<UpdatableInteractiveMapElement*>& GetElements() const { return m_elements; }

private:
    std::vector<UpdatableInteractiveMapElement*> m_elements;
};

} // namespace Zaro
