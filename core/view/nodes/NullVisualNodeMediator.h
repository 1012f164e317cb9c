#pragma once

#include "core/view/nodes/VisualNodeMediator.h"

namespace Zaro {

// The visual mediator of nodes without state-driven visuals (the map node, for one): every
// call does nothing.
class NullVisualNodeMediator final : public VisualNodeMediator {
public:
    // The one process-wide instance, made on first use and destroyed at exit.
    static NullVisualNodeMediator& Instance();

    void SetVisualState(unsigned int) override {}
    void SetState(unsigned int) override {}
    void PlayStateAnimation(unsigned int, unsigned int) override {}
    void PlayVisualStateAnimation(unsigned int, unsigned int) override {}
};

} // namespace Zaro
