#pragma once

#include "core/view/units/PlayerAnimController.h"
#include "ui/animation/ActionSet.h"
#include "ui/buttons/EnumHash.h"

#include <unordered_map>

namespace Scena {
class Action;
}

namespace Zaro {
class ZOrderManager;
}

class Character2D;
class Character2DReplacer;

// Turns a player unit's motion and states, as its presentation reports them each frame,
// into the character sprite's animations: the run and idle loops with their dust, one
// animation per state that has one, the z-order and costume or hat changes. The sprite owns
// it. Main thread only.
class KivoPlayerAnimController final : public Zaro::PlayerAnimController {
public:
    // Action numbers of the action set.
    static constexpr unsigned kFall = 3;
    static constexpr unsigned kSpiked = 6;
    static constexpr unsigned kExplode = 10;
    static constexpr unsigned kZap = 12;
    static constexpr unsigned kSugarRush = 13;
    static constexpr unsigned kShow = 14;
    static constexpr unsigned kHide = 15;
    static constexpr unsigned kWin = 16;

    // Binds the animations at once, which makes the sprite build them.
    KivoPlayerAnimController(Character2D* sprite, Zaro::ZOrderManager& zOrders,
                             Character2DReplacer* replacer);
    ~KivoPlayerAnimController() override;

    void PlayWalkAnimation() override;
    void PlayIdleAnimation() override;
    void StopWalkAnimation() override;
    void StopIdleAnimation() override;
    bool IsOvertakeStateAnimationPlaying() override { return m_overtakePlaying; }
    bool IsStateAnimationPlaying() override { return m_stateAnimationsStarted != 0; }
    bool IsWalkAnimationPlaying() override { return m_walkPlaying; }
    bool IsIdleAnimationPlaying() override { return m_idlePlaying; }
    void PlayOvertakeStateAnimation(Zaro::PlayerState from, Zaro::PlayerState to) override;
    void PlayStateAnimation(Zaro::PlayerState from, Zaro::PlayerState to) override;
    void StopStateAnimation(Zaro::PlayerState state) override;
    void ResetState() override;
    void SetZOrder(int zOrder) override;
    void UpdateCharacter(const Zaro::Character& old, const Zaro::Character& now) override;
    void ReplaceCharacter(const Zaro::Character& now) override;

    void BindAnimations();
    // The action number of a state, or 0 when it has none.
    unsigned ActionOf(Zaro::PlayerState state) const;

private:
    void Bind(Scena::Action* action, unsigned number, std::initializer_list<unsigned> states);
    bool RunStateAction(Zaro::PlayerState state);

    Character2D* m_sprite;
    Zaro::ZOrderManager& m_zOrders;
    // The running loops, each held by a reference, so stopping one is safe after anything
    // else stopped the sprite's actions.
    Scena::Action* m_idle = nullptr;
    Scena::Action* m_walk = nullptr;
    ActionSet m_actions;
    std::unordered_map<Zaro::PlayerState, unsigned, EnumHash> m_stateActions;
    bool m_walkPlaying = false;
    bool m_overtakePlaying = false;
    bool m_idlePlaying = false;
    unsigned m_stateAnimationsStarted = 0;
    Character2DReplacer* m_replacer;
};
