#pragma once

#include "game/elements/base/KivoVisualNodeMediator.h"

#include <string>

namespace Scena {
class FiniteTimeAction;
}

namespace Zaro {
class RatTrapElement;
}

// One board of a rat trap: it flips up, holds and falls back in time with the trap's phases,
// with a squeak, a hit and, after a long enough hold, a thud. Its sounds go to the audio
// facade at full volume, wherever the trap lies. `side` is "Left" or "Right"; the board plays
// its flip when the trap enters `trigger` (1 for the left board, 2 for the right one).
class RatTrapFlipVisualMediator : public KivoVisualNodeMediator {
public:
    RatTrapFlipVisualMediator(const std::string& side, unsigned int trigger,
                              const Zaro::RatTrapElement& record);
    ~RatTrapFlipVisualMediator() override;

    void PlayStateAnimation(unsigned int from, unsigned int to) override;

    Scena::FiniteTimeAction* GetFlip() const { return m_flip; }
    // Seconds: the flip up (the core's first two active phases), the fall, the hold.
    float GetFlipTime() const { return m_flipTime; }
    float GetFallTime() const { return m_fallTime; }
    float GetHoldTime() const { return m_holdTime; }

private:
    unsigned int m_trigger;
    float m_flipTime;
    float m_fallTime;
    float m_holdTime;
    Scena::FiniteTimeAction* m_flip;
};

class RatTrapLeftFlipVisualMediator final : public RatTrapFlipVisualMediator {
public:
    explicit RatTrapLeftFlipVisualMediator(const Zaro::RatTrapElement& record)
        : RatTrapFlipVisualMediator("Left", 1, record) {}
};

class RatTrapRightFlipVisualMediator final : public RatTrapFlipVisualMediator {
public:
    explicit RatTrapRightFlipVisualMediator(const Zaro::RatTrapElement& record)
        : RatTrapFlipVisualMediator("Right", 2, record) {}
};
