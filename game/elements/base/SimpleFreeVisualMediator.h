#pragma once

#include "game/elements/base/KivoVisualNodeMediator.h"

namespace Scena {
class FiniteTimeAction;
}

// The visual of a free element that pops in and shrinks away (the lever's base): shown at
// scale 0.4, hidden at scale 0. It has no states of its own.
class SimpleFreeVisualMediator : public KivoVisualNodeMediator {
public:
    // Prepares and retains the show and hide actions.
    explicit SimpleFreeVisualMediator(Scena::Node* node);
    ~SimpleFreeVisualMediator() override;

    void SetVisualState(unsigned int state) override;
    void PlayStateAnimation(unsigned int, unsigned int) override {}
    void PlayVisualStateAnimation(unsigned int from, unsigned int to) override;

private:
    Scena::FiniteTimeAction* m_show;
    Scena::FiniteTimeAction* m_hide;
};
