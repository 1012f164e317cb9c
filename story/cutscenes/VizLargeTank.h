#pragma once

#include "engine/nodes/Sprite.h"

namespace Scena {
class FiniteTimeAction;
} // namespace Scena

// Viz floating in a large jar with two bubbles rising. Corner points are in the jar's
// picture. Main thread only.
class VizLargeTank : public Scena::Sprite {
public:
    static VizLargeTank* create();
    bool init() override;
    const char* getTypeName() const override { return "VizLargeTank"; }

    // Viz floats up and down twice and the bubbles rise, 4 s.
    Scena::FiniteTimeAction* CreateAnim();

    Scena::Sprite* GetViz() const { return m_viz; }
    Scena::Sprite* GetFirstBubble() const { return m_firstBubble; }
    Scena::Sprite* GetSecondBubble() const { return m_secondBubble; }

private:
    Scena::Sprite* m_viz = nullptr;
    Scena::Sprite* m_firstBubble = nullptr;
    Scena::Sprite* m_secondBubble = nullptr;
};
