#pragma once

#include "engine/nodes/Sprite.h"

#include <string>
#include <vector>

namespace Scena {
class Animate;
}

// The 23 frames a dispenser can send, three of them twice (twice as likely).
extern const std::vector<std::string> g_dispensableSprites;

// The factory machine's junk dispenser: a back picture, the items it sends (drawn between
// back and front) and a flap that swings as each item comes out.
class ConveyorDispenser : public Scena::Sprite {
public:
    // Null when a frame is missing.
    static ConveyorDispenser* create();
    ~ConveyorDispenser() override;

    bool init() override;

    // A new random item sprite, a child of the dispenser behind its front, at the flap.
    Scena::Sprite* SendItem();
    void PlayFlap();
    void StopFlap();

    Scena::Sprite* GetFlap() const { return m_flap; }

private:
    Scena::Sprite* m_flap = nullptr;
    Scena::Animate* m_flapAnimation = nullptr;
};
