#pragma once

#include "engine/nodes/Sprite.h"
#include "game/elements/base/KivoVisualNodeMediator.h"

namespace Scena {
class FiniteTimeAction;
}

// The dancing microphone of the story: idle, dance, talk, and its turns into a microphone and
// back. The stored actions are never run themselves, only copies. Main thread only.
class Dareva : public Scena::Sprite {
public:
    static Dareva* create();
    ~Dareva() override;
    // False when the first frame is missing.
    bool init() override;

    // Each stops what runs and loops its animation from the first frame.
    void PlayIdle();
    // One cycle facing one way, the next facing the other.
    void PlayDance();
    void PlayTalking();
    // Copies for the caller to run once; the last frame stays.
    Scena::FiniteTimeAction* GetTransformToMic() const;
    Scena::FiniteTimeAction* GetTransformToDareva() const;

private:
    void Loop(Scena::FiniteTimeAction* action);

    Scena::FiniteTimeAction* m_toMic = nullptr;
    Scena::FiniteTimeAction* m_toDareva = nullptr;
    Scena::FiniteTimeAction* m_idle = nullptr;
    Scena::FiniteTimeAction* m_dance = nullptr;
    Scena::FiniteTimeAction* m_talking = nullptr;
};

// Turns the element's scripted state number into Dareva's animations: 2 idle, 6 into the
// microphone, 7 back, 8 dance, 9 talk; no sound. Every call acts on the Dareva sprite.
class DarevaVisualMediator : public KivoVisualNodeMediator {
public:
    // Neither is owned.
    DarevaVisualMediator(Scena::Node* node, Dareva* dareva)
        : KivoVisualNodeMediator(node), m_dareva(dareva) {}

    void PlayStateAnimation(unsigned int from, unsigned int to) override;

private:
    Dareva* m_dareva;
};
