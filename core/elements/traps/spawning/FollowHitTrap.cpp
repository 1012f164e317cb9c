/*
 * Runs an arm through a timed cycle of waiting, following, descending and staying down.
 * ShouldInteract feeds it: it records the cell and point where a unit was last seen, and Update
 * reads them as the cycle time passes the limits taken from the record. A spike trap active on the
 * hit cell breaks the cycle and starts a recovery, during which Update does nothing but count.
 */
#include "core/elements/traps/spawning/FollowHitTrap.h"

#include "core/level/traps/IntervalTrapElement.h"
#include "core/units/SteerableUnit.h"

namespace Zaro {

namespace {

// Map units per cell of the arm's resting point.
constexpr int32_t kArmCell = 64;
// Seconds an arm struck by a spike trap needs before it follows again.
constexpr float kRecovery = 3.0f;

} // namespace

FollowHitTrap::FollowHitTrap(DelayedTrapElement* record, std::unique_ptr<Effect> effect)
    : Trap(record, std::move(effect)), m_record(record), m_followedPoint(RestingPoint()) {
    const GeometryLib::Point position = record->gridPosition;
    // A record at (4, 7) gives the holes (4, 7), (4, 8) and (4, 9).
    for (int16_t dy = 0; dy < 3; ++dy) {
        m_holes.emplace(position.x, static_cast<int16_t>(position.y + dy));
    }
}

GeometryLib::Point FollowHitTrap::RestingPoint() const {
    const GeometryLib::Point position = m_record->gridPosition;
    return GeometryLib::Point(static_cast<int16_t>(position.x * kArmCell),
                              static_cast<int16_t>(position.y * kArmCell));
}

void FollowHitTrap::Disable() {
    m_enabled = false;
    Reset();
}

void FollowHitTrap::Reset() {
    SetArmState(EFollowHitTrapState::Reset);
    m_state.armPoint = RestingPoint();
    m_cycleTime = 0;
    m_recoveryTime = 0;
    m_recovering = false;
    m_touched = false;
}

bool FollowHitTrap::ShouldInteract(const GeometryLib::Point& grid, SteerableUnit* unit) {
    if (!m_enabled || m_record->coveredGrids.count(grid) == 0) {
        m_touched = false;
        return false;
    }
    m_seenCell = grid;
    m_touched = true;
    if (unit != nullptr) {
        m_followedPoint = GeometryLib::FPointToPoint(unit->steerable.GetPosition());
    }
    if (m_state.state == EFollowHitTrapState::Down && grid == m_hitCell) {
        return true;
    }
    return m_holes.count(grid) != 0;
}

void FollowHitTrap::SetState(InteractiveMapElementState* state) {
    if (const auto* received = dynamic_cast<FollowHitTrapState*>(state)) {
        m_state = *received;
    }
}

void FollowHitTrap::Update(float seconds) {
    if (!m_enabled) {
        return;
    }
    // With a start of 1, a transition of 2, a hold of 0.5 and an active duration of 3, the arm
    // follows from 1 s, descends from 3 s, is down from 3.5 s and starts over at 6.5 s.
    const float start = m_record->startOffset;
    const float active = m_record->activeDuration;
    const float follow = start + m_record->transitionDuration;
    const float descend = follow + m_record->holdDuration;
    if (m_recovering) {
        m_recoveryTime += seconds;
        if (m_recoveryTime < kRecovery) {
            return;
        }
        m_recovering = false;
        m_cycleTime = start + (m_recoveryTime - active);
        m_recoveryTime = 0;
    } else {
        m_cycleTime += seconds;
    }
    if (m_cycleTime < start) {
        SetArmState(EFollowHitTrapState::Waiting);
        return;
    }
    // m_touched stays set between updates until a cell off the area is reported, the cycle ends or
    // the arm is reset.
    if (!m_touched && m_state.state == EFollowHitTrapState::Following) {
        // The arm keeps following and waits for a unit.
        m_cycleTime = start;
        return;
    }
    if (m_cycleTime < follow) {
        SetArmState(EFollowHitTrapState::Following);
        m_state.armPoint = m_followedPoint;
        return;
    }
    if (m_cycleTime < descend) {
        // The hit cell is fixed on the first descending update, so a unit that moves on afterwards
        // does not drag it along.
        if (m_state.state != EFollowHitTrapState::Descending) {
            m_hitCell = m_seenCell;
        }
        SetArmState(EFollowHitTrapState::Descending);
        return;
    }
    if (m_cycleTime < descend + active) {
        // Tested on each update while down, so spikes that become active late still strike the
        // arm.
        if (!IsBeingHitBySpikeTrap()) {
            SetArmState(EFollowHitTrapState::Down);
        }
        return;
    }
    m_cycleTime = start;
    SetArmState(EFollowHitTrapState::Following);
    m_touched = false;
}

bool FollowHitTrap::IsBeingHitBySpikeTrap() {
    if (m_spikeTraps == nullptr) {
        return false;
    }
    const auto found = m_spikeTraps->find(m_hitCell);
    if (found == m_spikeTraps->end() || found->second == nullptr ||
        found->second->GetTrapState() != EIntervalTrapState::Active) {
        return false;
    }
    found->second->DontDisable();
    SetArmState(EFollowHitTrapState::Struck);
    m_recovering = true;
    if (m_damagedCallback) {
        m_damagedCallback();
    }
    return true;
}

void FollowHitTrap::SetAnimState(uint8_t state) {
    // Disable is not used here because its Reset would overwrite the state about to be shown.
    m_enabled = false;
    m_state.state = static_cast<EFollowHitTrapState>(state);
}

} // namespace Zaro
