#pragma once

#include "game/elements/base/SimpleFreeVisualMediator.h"

namespace Scena {
class Animate;
}

// Flips a lever through its six frames when it is switched on (element state 0) and back
// when it is switched off (1), with a switch sound at half the usual volume. The last frame
// stays: 6 when on, 1 when off. Main thread only.
class LeverVisualMediator : public SimpleFreeVisualMediator {
public:
    static constexpr float kSwitchVolume = 0.5f;

    explicit LeverVisualMediator(Scena::Node* node);
    ~LeverVisualMediator() override;

    void PlayStateAnimation(unsigned int from, unsigned int to) override;

private:
    void CreateAnimations();

    Scena::Animate* m_on = nullptr;
    Scena::Animate* m_off = nullptr;
};
