#pragma once

#include "game/elements/base/MapElement2DVisualMediator.h"

class RedGreenSign;

namespace Zaro {
class IntervalTrapElement;
}

// Turns the red-green trap's states into the sign's switches: green with the go sound 0.1 s
// before a live phase ends, red with the stop sound 0.1 s before the next one begins, while
// the bar fills during the live phase and drains during the safe one. Actions started by one
// state are left running by the next, except by the trap going idle (3).
class RedGreen2DVisualMediator final : public MapElement2DVisualMediator {
public:
    RedGreen2DVisualMediator(RedGreenSign* sign, const Zaro::IntervalTrapElement* element);

    void PlayStateAnimation(unsigned int from, unsigned int to) override;
    // The face of the state the trap is in when its sign is made: the hand while live, else
    // the man.
    void ShowStartingState(unsigned int state);

private:
    const Zaro::IntervalTrapElement* m_element;
    RedGreenSign* m_sign;
};
