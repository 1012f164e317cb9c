#pragma once

#include "core/elements/InteractiveMapElement.h"

namespace Zaro {

class TrapElement;

// The base of every trap kind: an updatable element whose record (number, group, position and
// covered cells) the trap manager indexes it by.
class Trap : public UpdatableInteractiveMapElement {
public:
    Trap(TrapElement* record, std::unique_ptr<Effect> effect);

    TrapElement* GetTrapElement() const { return m_trapElement; }

private:
    TrapElement* m_trapElement;
};

} // namespace Zaro
