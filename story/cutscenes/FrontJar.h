#pragma once

#include "engine/nodes/Sprite.h"

namespace Scena {
class FiniteTimeAction;
} // namespace Scena

// The gallery's large centre jar with its glow and shine; it holds Vivav or Viz. Main thread
// only.
class FrontJar : public Scena::Sprite {
public:
    static FrontJar* create();
    bool init() override;
    const char* getTypeName() const override { return "FrontJar"; }

    void SetVivav();
    void SetViz();
    // As the rear jars' float, on the content.
    Scena::FiniteTimeAction* GetFloatAnim();

    Scena::Sprite* GetContent() const { return m_content; }
    Scena::Sprite* GetGlow() const { return m_glow; }

private:
    Scena::Sprite* m_content = nullptr;
    Scena::Sprite* m_glow = nullptr;
};
