#pragma once

#include "game/elements/base/MapElementAnimations.h"

namespace Scena {
class Node;
}

namespace Zaro {
class TrapElement;
}

// Turns a trap's record into the prepared actions its visual mediator plays on `node`.
class TrapAnimationFactory {
public:
    virtual TrapAnimations Create(const Zaro::TrapElement* element, Scena::Node* node) = 0;

protected:
    ~TrapAnimationFactory() = default;
};
