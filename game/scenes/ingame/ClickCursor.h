#pragma once

#include "engine/nodes/Node.h"

namespace Scena {
class Action;
class Sprite;
} // namespace Scena

// The mark of an accepted move order: an arrow drops onto the tapped map point and bounces
// away fading while a ring grows where it landed; the cursor removes itself after 0.2 s.
// The three animations are built once and shared; each cursor runs copies. Main thread only.
class ClickCursor : public Scena::Node {
public:
    // The arrow's drop height, in the cursor's units.
    static constexpr float m_delta = 60.0f;

    static ClickCursor* create() { return Scena::createObject<ClickCursor>(); }
    bool init() override;
    const char* getTypeName() const override { return "ClickCursor"; }

    // Builds the shared animations when none exists.
    static void InitializeAnim();
    // Lets the shared animations go; the next cursor builds them again.
    static void Release();

    Scena::Sprite* GetArrow() const { return m_arrow; }
    Scena::Sprite* GetRing() const { return m_ring; }

private:
    static Scena::Action* s_arrowAction;
    static Scena::Action* s_ringAction;
    static Scena::Action* s_baseAction;

    Scena::Sprite* m_arrow = nullptr;
    Scena::Sprite* m_ring = nullptr;
};
