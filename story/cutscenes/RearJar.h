#pragma once

#include "engine/nodes/Sprite.h"

namespace Scena {
class FiniteTimeAction;
} // namespace Scena

// One of the gallery's jars at the back, with a dummy floating inside at a random turn.
// Main thread only.
class RearJar : public Scena::Sprite {
public:
    static RearJar* create();
    bool init() override;
    const char* getTypeName() const override { return "RearJar"; }

    // The content down and up again by a random depth, each way over a random time.
    Scena::FiniteTimeAction* GetFloatAnim();

    Scena::Sprite* GetContent() const { return m_content; }

private:
    Scena::Sprite* m_content = nullptr;
};
