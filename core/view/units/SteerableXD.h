#pragma once

#include "core/session/records/Character.h"
#include "core/units/PlayerState.h"

#include <set>

namespace Zaro {

class NodeMediator;
class PlayerAnimController;
class Steerable;
class ZOrderManager;

// Mirrors one player unit into its node and animations once per frame: position, z-order,
// facing, walking and standing, the unit's player states and overtake state, and changes of
// the player's character.
class SteerableXD {
public:
    // Walking faster than this (map pixels per second of steering) walks; slower stands.
    static constexpr float kIdleSpeed = 10.0f;

    // Nothing is owned. The character is the player's live one; the unit and the character
    // outlive the presentation.
    SteerableXD(NodeMediator* node, Steerable& unit, const Character& character,
                PlayerAnimController* animations, ZOrderManager& zOrders);
    virtual ~SteerableXD() = default;

    SteerableXD(const SteerableXD&) = delete;
    SteerableXD& operator=(const SteerableXD&) = delete;

    virtual void Init() {}
    virtual void Update();

    void UpdateOvertakeStateAnimation();
    void UpdateStateAnimations();
    void UpdatePosition();
    void UpdateWalkAnimation();
    void UpdateCharacter();

    // A stopped presentation no longer moves, orders or turns its node (an elevator carrying
    // the player away).
    void StopUpdate() { m_stopped = true; }
    // The node faces right or left by flipping only.
    void DisableRotation();

    NodeMediator* GetNode() const { return m_node; }

private:
    float Speed() const;

    NodeMediator* m_node;
    Steerable& m_unit;
    Character m_shownCharacter;
    const Character& m_character;
    PlayerAnimController* m_animations;
    PlayerState m_shownOvertake = PlayerState::None;
    std::set<PlayerState> m_shownStates;
    ZOrderManager& m_zOrders;
    bool m_stopped = false;
    bool m_rotates = true;
};

} // namespace Zaro
