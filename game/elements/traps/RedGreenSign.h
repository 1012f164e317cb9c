#pragma once

#include "engine/nodes/Sprite.h"

namespace Scena {
class FiniteTimeAction;
class ProgressTimer;
} // namespace Scena

// A red bar that a green bar fills from the left; starts full. Progress-to actions aim at
// its timer.
class RGProgressBar final : public Scena::Sprite {
public:
    static RGProgressBar* create();
    bool init() override;

    Scena::ProgressTimer* GetTimer() const { return m_timer; }

private:
    Scena::ProgressTimer* m_timer = nullptr;
};

// The red-green trap's sign: a red hand while the trap is live, a green man while it is safe,
// and a bar that counts down to the next switch. Its actions aim at its parts, so they run on
// the sign itself.
class RedGreenSign final : public Scena::Sprite {
public:
    static RedGreenSign* create();
    bool init() override;

    // The man fades in, then the hand fades out, over t seconds in all.
    Scena::FiniteTimeAction* Green(float t) const;
    // The hand fades in, then the man fades out.
    Scena::FiniteTimeAction* Red(float t) const;
    enum class Face { Hand, Man };
    // Without a fade, as a sign looks whose trap already runs when it is made.
    void ShowAtOnce(Face face) const;
    // The bar to `percent` (0 to 100) over t seconds.
    Scena::FiniteTimeAction* Progress(float t, float percent) const;

    Scena::Sprite* GetHand() const { return m_hand; }
    Scena::Sprite* GetMan() const { return m_man; }
    RGProgressBar* GetBar() const { return m_bar; }

private:
    Scena::FiniteTimeAction* Swap(Scena::Sprite* in, Scena::Sprite* out, float t) const;

    Scena::Sprite* m_hand = nullptr;
    Scena::Sprite* m_man = nullptr;
    RGProgressBar* m_bar = nullptr;
};
