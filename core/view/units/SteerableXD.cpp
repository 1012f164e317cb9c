/*
 * Brings a node and its animation controller in line with a unit by comparing the unit's current
 * state with a remembered copy of what was last shown. Differences become calls on the controller,
 * after which the copy is replaced, so an unchanged unit starts no animation twice. While an
 * overtake animation plays, z-order, turning and walking are left alone, but the node still
 * follows the unit's position.
 */
#include "core/view/units/SteerableXD.h"

#include "core/units/Steerable.h"
#include "core/view/nodes/NodeMediator.h"
#include "core/view/units/PlayerAnimController.h"
#include "core/view/zorder/ZOrderManager.h"

#include <cmath>

namespace Zaro {

// The character is kept twice, as a copy of what is shown and as a reference to the live one. Both
// are equal at first, so the first Update reports no change.
SteerableXD::SteerableXD(NodeMediator* node, Steerable& unit, const Character& character,
                         PlayerAnimController* animations, ZOrderManager& zOrders)
    : m_node(node), m_unit(unit), m_shownCharacter(character), m_character(character),
      m_animations(animations), m_zOrders(zOrders) {}

void SteerableXD::Update() {
    // Has to run first: the position and walk steps ask whether an overtake animation is playing,
    // and this call starts or resets it.
    UpdateOvertakeStateAnimation();
    UpdateStateAnimations();
    UpdatePosition();
    UpdateWalkAnimation();
    UpdateCharacter();
}

void SteerableXD::UpdateOvertakeStateAnimation() {
    const PlayerStateManager& states = m_unit.GetStateManager();
    if (states.IsOvertakeState()) {
        const PlayerState now = states.GetOvertakeState();
        // Without this return the overtake animation would start afresh on each Update while the
        // state lasts.
        if (now == m_shownOvertake) {
            return;
        }
        if (m_animations->IsWalkAnimationPlaying()) {
            m_animations->StopWalkAnimation();
        }
        if (m_animations->IsIdleAnimationPlaying()) {
            m_animations->StopIdleAnimation();
        }
        m_animations->PlayOvertakeStateAnimation(m_shownOvertake, now);
        m_shownOvertake = now;
    } else if (m_shownOvertake != PlayerState::None) {
        m_shownOvertake = PlayerState::None;
        m_animations->ResetState();
    }
}

void SteerableXD::UpdateStateAnimations() {
    const std::set<PlayerState>& now = m_unit.GetStateManager().GetStates();
    for (const PlayerState state : now) {
        if (!m_shownStates.contains(state)) {
            m_animations->PlayStateAnimation(PlayerState::None, state);
        }
    }
    for (const PlayerState state : m_shownStates) {
        if (!now.contains(state)) {
            m_animations->PlayStateAnimation(state, PlayerState::None);
        }
    }
    // Replaced after both loops, since each of them compares the new set with the old one.
    m_shownStates = now;
}

void SteerableXD::UpdatePosition() {
    if (m_stopped) {
        return;
    }
    const GeometryLib::FPoint& position = m_unit.GetPosition();
    // A position that is no number (a bad snapshot) leaves the node where it was this frame.
    if (!std::isfinite(position.x) || !std::isfinite(position.y)) {
        return;
    }
    if (!m_animations->IsOvertakeStateAnimationPlaying()) {
        m_animations->SetZOrder(m_zOrders.GetPlayerZ(position));
        // Rotation 0 gives 180, a quarter turn of +1.5708 gives about 90, and -1.5708 gives about
        // 270, which is above 180 and flips a node that does not rotate.
        const float facing = m_unit.GetRotation() * 180.0f / -3.14159f + 180.0f;
        if (m_rotates) {
            if (!m_unit.GetStateManager().ShouldDisableRotation()) {
                m_node->SetRotation(facing);
            }
        } else {
            m_node->SetFlippedX(facing > 180.0f);
        }
    }
    m_node->SetPosition(position.x, position.y);
}

float SteerableXD::Speed() const {
    const GeometryLib::FPoint& steering = m_unit.GetSteering();
    return std::sqrt(steering.x * steering.x + steering.y * steering.y);
}

void SteerableXD::UpdateWalkAnimation() {
    if (m_animations->IsOvertakeStateAnimationPlaying()) {
        return;
    }
    // Exactly 10 counts as standing. A change stops the other animation before starting its own,
    // so the two do not overlap.
    if (Speed() > kIdleSpeed) {
        if (!m_animations->IsWalkAnimationPlaying()) {
            if (m_animations->IsIdleAnimationPlaying()) {
                m_animations->StopIdleAnimation();
            }
            m_animations->PlayWalkAnimation();
        }
        return;
    }
    if (m_animations->IsWalkAnimationPlaying()) {
        m_animations->StopWalkAnimation();
    }
    if (!m_animations->IsIdleAnimationPlaying()) {
        m_animations->PlayIdleAnimation();
    }
}

void SteerableXD::UpdateCharacter() {
    // The kind is compared first because a replacement passes on the whole character, including a
    // hat or colour changed in the same frame.
    if (m_character.characterType != m_shownCharacter.characterType) {
        m_animations->ReplaceCharacter(m_character);
    } else if (m_character.hat != m_shownCharacter.hat ||
               m_character.colour != m_shownCharacter.colour) {
        m_animations->UpdateCharacter(m_shownCharacter, m_character);
    }
    m_shownCharacter = m_character;
}

void SteerableXD::DisableRotation() {
    // Clears the last turn, because UpdatePosition sets no rotation once m_rotates is false.
    m_node->SetRotation(0.0f);
    m_rotates = false;
}

} // namespace Zaro
