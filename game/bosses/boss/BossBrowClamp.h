#pragma once

#include "engine/nodes/Sprite.h"

namespace Scena {
class FiniteTimeAction;
}

// A small mechanical claw: an arm with two jaws on one pivot. Its anchor is its lower-left
// corner, so a clamp mirrored by a negative x scale turns about its left edge. Made open.
class BossBrowClamp : public Scena::Sprite {
public:
    // Null when a frame is missing.
    static BossBrowClamp* create();
    bool init() override;

    void SetOpened();
    void SetClosed();
    // Actions to run on the clamp; 0.1 s each.
    Scena::FiniteTimeAction* GetOpenAnim();
    Scena::FiniteTimeAction* GetCloseAnim();

    Scena::Sprite* GetTopJaw() const { return m_top; }
    Scena::Sprite* GetBottomJaw() const { return m_bottom; }

private:
    Scena::FiniteTimeAction* JawsTo(float top, float bottom);

    Scena::Sprite* m_arm = nullptr;
    Scena::Sprite* m_bottom = nullptr;
    Scena::Sprite* m_top = nullptr;
};
