#pragma once

#include "engine/nodes/Sprite.h"

namespace Scena {
class FiniteTimeAction;
}

namespace Zaro {
class IntervalTrapElement;
}

// A bomb's picture: the bomb that drops 640 units onto its cell and explodes there, and the
// marker of its landing cell. The record's start offset is the fall time, its active duration
// the base of the explosion's length. Main thread only.
class KivoBomb : public Scena::Sprite {
public:
    // The record is not owned and outlives the bomb; null when a frame is missing.
    static KivoBomb* create(const Zaro::IntervalTrapElement* element);
    using Scena::Sprite::init;
    bool init(const Zaro::IntervalTrapElement* element);

    static void PreloadAudio();
    // Sounds play at the bomb's parent as it is when the action is built.
    Scena::FiniteTimeAction* GetFallAnim();
    Scena::FiniteTimeAction* GetExplosionAnim();
    Scena::FiniteTimeAction* GetFallIntoTrapAnim();
    // Set, the fall ends by sinking the bomb into the trap door below it.
    void SetShouldFallIn(bool fallIn) { m_shouldFallIn = fallIn; }
    bool ShouldFallIn() const { return m_shouldFallIn; }

    Scena::Sprite* GetBombSprite() const { return m_bomb; }
    Scena::Sprite* GetMarker() const { return m_marker; }

    static constexpr float kDrop = 640.0f;

private:
    Scena::Sprite* m_bomb = nullptr;
    Scena::Sprite* m_marker = nullptr;
    const Zaro::IntervalTrapElement* m_element = nullptr;
    bool m_shouldFallIn = false;
};
