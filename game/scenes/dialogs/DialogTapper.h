#pragma once

#include "engine/nodes/Node.h"

namespace Scena {
class Sprite;
}

// The hint in the dialogue box's corner that a tap goes on: a bobbing arrow on a computer, a
// tapping hand with a ring on a touch screen.
class DialogTapper : public Scena::Node {
public:
    static DialogTapper* create() { return Scena::createObject<DialogTapper>(); }
    bool init() override;
    const char* getTypeName() const override { return "DialogTapper"; }

    void Play();

private:
    bool InitHandAndRing();
    bool InitArrow();
    void PlayHandAndRing();
    void PlayArrow();

    Scena::Sprite* m_hand = nullptr;
    Scena::Sprite* m_ring = nullptr;
};
