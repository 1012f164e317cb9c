#pragma once

#include "game/elements/base/MapElement2DVisualMediator.h"
#include "game/elements/traps/TrapDoorParts.h"

namespace Scena {
class Action;
class FiniteTimeAction;
} // namespace Scena

// The trap doors' visuals: the four panels slide apart when the trap starts, stay open while
// it is active and slide back when it exits. The open and close actions are built once from
// the panels' closed layout (CreateAnimation) and replayed as copies; they last the
// half-duration given, the panels moving in at most 0.15 s of it. States are the interval
// trap's: 0 starting, 1 active, 2 exiting, 3 idle, 4 damaged (bombable doors only).
class FourPanelTrapDoorVisualMediatorBase : public MapElement2DVisualMediator {
public:
    explicit FourPanelTrapDoorVisualMediatorBase(const TrapDoorParts& parts);
    ~FourPanelTrapDoorVisualMediatorBase() override;

    // Once; `halfDuration` in seconds.
    void CreateAnimation(float halfDuration);
    // The bombable door's explosion, built by the constructor for kind 10029 only.
    void CreateDamagedAnimation();
    void PreloadAudio();

    // The trap sprite and the panels together.
    void SetVisualState(unsigned int state) override;
    void PlayVisualStateAnimation(unsigned int from, unsigned int to) override;

    Scena::FiniteTimeAction* GetOpenAction() const { return m_open; }
    Scena::FiniteTimeAction* GetCloseAction() const { return m_close; }
    Scena::FiniteTimeAction* GetDamagedAction() const { return m_damaged; }

protected:
    // The explosion sprite beside the trap sprite, playing a copy of the damaged action.
    void PlayDamaged();

    const Zaro::FourPanelTrapDoorElement* m_element;
    MediatedSprite* m_panelRoot;
    std::array<Scena::Sprite*, 4> m_panels;
    Scena::FiniteTimeAction* m_open = nullptr;
    Scena::FiniteTimeAction* m_close = nullptr;
    Scena::FiniteTimeAction* m_damaged = nullptr;
};

// The plain trap door; the panels' moves run on the trap sprite.
class FPTDVisualMediator : public FourPanelTrapDoorVisualMediatorBase {
public:
    // The sprite prepares the actions and opens an initially-on door.
    static constexpr bool kPreparedBySprite = true;
    static constexpr bool kOpensInitiallyOn = true;

    using FourPanelTrapDoorVisualMediatorBase::FourPanelTrapDoorVisualMediatorBase;

    void PlayStateAnimation(unsigned int from, unsigned int to) override;
};

// A door a bomb can blow open: it shows a pulsing outline while it is open, and blows up when
// it is damaged.
class FPTDBombableVisualMediator final : public FPTDVisualMediator {
public:
    static constexpr bool kPreparedBySprite = false;

    explicit FPTDBombableVisualMediator(const TrapDoorParts& parts);
    ~FPTDBombableVisualMediator() override;

    void PlayStateAnimation(unsigned int from, unsigned int to) override;

    Scena::Sprite* GetOutline() const { return m_outline; }

private:
    void RemoveOutline();

    Scena::Action* m_outlinePulse;
    Scena::Sprite* m_outline = nullptr;
};

// The doors driven by schedules. The panel root carries their moves, tagged so that only
// their own actions are stopped there.
class FPTDScheduledVisualMediator final : public FourPanelTrapDoorVisualMediatorBase {
public:
    static constexpr bool kPreparedBySprite = true;
    static constexpr bool kOpensInitiallyOn = false;
    static constexpr int kActionTag = 1337;

    using FourPanelTrapDoorVisualMediatorBase::FourPanelTrapDoorVisualMediatorBase;

    void PlayStateAnimation(unsigned int from, unsigned int to) override;
};

// The bombable door's explosion: both bomb sounds at once, a screen shake, the 19 explosion
// pictures in 1.2 s, then hidden. Unretained.
Scena::FiniteTimeAction* CreateTrapDoorExplosion();
