#pragma once

#include "core/elements/levers/Lever.h"
#include "core/elements/states/IMEStates.h"
#include "core/view/elements/GenericElement2D.h"

namespace Zaro {

// A lever that starts in the other position than the default (off) animates to it once at
// Init.
class Lever2D : public GenericElement2D<Lever, OnOffState> {
public:
    using GenericElement2D::GenericElement2D;

    void Init() override;
};

} // namespace Zaro
