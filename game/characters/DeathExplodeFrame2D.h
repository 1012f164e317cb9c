#pragma once

class ResetableSprite;

namespace Scena {
class ActionInstant;
}

// Puts a body's parts back together and throws them apart: the end of Vivav's spiked and
// explode animations. The sprite is not owned; it must outlive every action made here.
class DeathExplodeFrame2D {
public:
    explicit DeathExplodeFrame2D(ResetableSprite* sprite) : m_sprite(sprite) {}

    // An instant call of RunAnim.
    Scena::ActionInstant* CreateDeathAction();
    void RunAnim();

private:
    ResetableSprite* m_sprite;
};
