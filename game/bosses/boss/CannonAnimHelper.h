#pragma once

namespace Scena {
class FiniteTimeAction;
class Node;
class Sprite;
} // namespace Scena

// The fire animations of the beam's chunks for a fire time d in seconds. Each chunk flares
// open in 0.05 s, pulses and cycles its soft shadow's colours for about d, and closes in 0.05 s.
class CannonAnimHelper {
public:
    CannonAnimHelper() = delete;

    // The counts of one fire time; d is held to a finite value of 0 or more.
    struct Counts {
        unsigned int frameLoops = 0;
        unsigned int pulses = 0;
        float cycleStep = 0.0f;
        unsigned int cycles = 1;
        unsigned int splashLoops = 0;
    };
    static Counts CountsFor(float d);

    static Scena::FiniteTimeAction* CreateMiddleAnim(float d, Scena::Sprite* middle,
                                                     Scena::Sprite* softShadow);
    // The chunk's part runs on the chunk; the middle sprite's part is targeted at it.
    static Scena::FiniteTimeAction* CreateMiddleAnimSeparate(float d, Scena::Sprite* middle,
                                                             Scena::Sprite* softShadow);
    static Scena::FiniteTimeAction* CreateSplashAnim(float d, Scena::Sprite* splash,
                                                     Scena::Sprite* backSplash);
};
