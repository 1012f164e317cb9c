#pragma once

#include "game/elements/decor/CatKivo2D.h"

#include <string>

namespace Scena {
class Action;
class FiniteTimeAction;
} // namespace Scena

// A person or animal of the fourth chapter: a sprite with up to two endless loop animations, which it
// keeps for its lifetime but does not start by itself; a roomba can carry it. Main thread only.
class P4AnimatedSprite : public TrackableSprite {
public:
    // Null when the frame is missing.
    static P4AnimatedSprite* create(const std::string& frame);
    static P4AnimatedSprite* create();
    ~P4AnimatedSprite() override;

    using Scena::Sprite::init;
    bool init(const std::string& frame);

    void SetLoopAnimation0(Scena::Action* action);
    void SetLoopAnimation1(Scena::Action* action);
    void SetNonLoopAnimation0(Scena::FiniteTimeAction* action);
    Scena::Action* GetLoopAnimation0() const { return m_loop0; }
    Scena::Action* GetLoopAnimation1() const { return m_loop1; }
    Scena::FiniteTimeAction* GetNonLoopAnimation0() const { return m_nonLoop0; }
    const std::string& GetFrame() const { return m_frame; }

    // Starts each loop animation there is at its own random moment within the first second.
    void PlayLoopAnimationGeneric();

private:
    Scena::Action* m_loop0 = nullptr;
    Scena::Action* m_loop1 = nullptr;
    Scena::FiniteTimeAction* m_nonLoop0 = nullptr;
    std::string m_frame;
};
