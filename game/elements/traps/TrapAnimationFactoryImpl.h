#pragma once

#include "game/elements/traps/TrapAnimationFactory.h"

#include <string>
#include <vector>

namespace Scena {
class FiniteTimeAction;
class SpriteFrame;
class SpriteFrameCache;
} // namespace Scena

namespace Zaro {
class IntervalTrapElement;
class ScheduledTrapElement;
} // namespace Zaro

// The animation sets of the trap kinds, built from the frames of the sprite-frame cache, the
// durations of the trap's record and the sound callbacks of TrapSounds. Each Create builds new
// actions for one trap and hands them over unretained: the mediator that keeps the set retains
// its copy within the frame. Create is not reentrant (it keeps the trap it builds for while a
// builder runs). Main thread only.
class TrapAnimationFactoryImpl final : public TrapAnimationFactory {
public:
    TrapAnimationFactoryImpl();

    // Throws std::runtime_error "no such trap element animation" for a kind without a set,
    // and "not interval trap element" for a record of the wrong class.
    TrapAnimations Create(const Zaro::TrapElement* element, Scena::Node* node) override;
    // Throws std::runtime_error "no frame 0 for this trap" for a kind without a first picture.
    Scena::SpriteFrame* GetFrame0(const Zaro::TrapElement* element) const;
    // Null when the cache has no frame of that name.
    Scena::SpriteFrame* GetFrameByName(const std::string& name) const;

    // Show: grow to 0.4 while fading in; hide: shrink to 0.08 while fading out; 0.3 s each.
    static Scena::FiniteTimeAction* CreateShowAnimation();
    static Scena::FiniteTimeAction* CreateHideAnimation();

    // The builders, over the trap and node of the Create in progress.
    TrapAnimations CreateIntervalKillTrapAnimation() const;
    TrapAnimations CreateCountdownIntervalKillTrap() const;
    TrapAnimations CreateBombableIntervalTrapAnimation() const;
    TrapAnimations CreateScheduledTrap_0Animation() const;
    TrapAnimations CreateDelayedKillTrapAnimation() const;
    TrapAnimations CreateScheduledTrap_1Animation() const;
    TrapAnimations CreateAdvancedKillTrapAnimation() const;
    TrapAnimations CreateRedGreenTrapAnimation() const;

private:
    const Zaro::IntervalTrapElement& IntervalElement() const;
    const Zaro::ScheduledTrapElement& ScheduledElement() const;
    // A trap door's set over its opening and closing pictures.
    TrapAnimations DoorSet(const std::vector<std::string>& opening,
                           const std::vector<std::string>& closing) const;

    Scena::SpriteFrameCache& m_frames;
    const Zaro::TrapElement* m_element = nullptr;
    Scena::Node* m_node = nullptr;
};

// The named frames shown once, evenly over `seconds`; missing names are left out (logged).
Scena::FiniteTimeAction* FramesOver(const std::vector<std::string>& names, float seconds);
