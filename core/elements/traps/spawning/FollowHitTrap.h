#pragma once

#include "core/elements/states/FollowHitTrapState.h"
#include "core/elements/traps/DelayedTrap.h"
#include "core/elements/traps/Trap.h"

#include <functional>
#include <set>

namespace Zaro {

class DelayedTrapElement;

// The boss arm: once a unit touches its area it follows the unit, comes down on the cell where
// the unit was last seen, stays down, and follows again. An arm that comes down on an active
// spike trap is struck instead, recovers for 3 s and tells its owner.
class FollowHitTrap : public Trap {
public:
    FollowHitTrap(DelayedTrapElement* record, std::unique_ptr<Effect> effect);

    void Enable() override { m_enabled = true; }
    void Disable() override;
    bool IsEnabled() const override { return m_enabled; }
    // Marks a unit seen on the arm's area. True on the hit cell while the arm is down, and on
    // the three holes below its position whatever its state.
    bool ShouldInteract(const GeometryLib::Point& grid, SteerableUnit* unit) override;
    void Reset() override;
    using Trap::GetState;
    InteractiveMapElementState* GetState() override { return &m_state; }
    void SetState(InteractiveMapElementState* state) override;
    void Update(float seconds) override;

    bool IsBeingHitBySpikeTrap();
    // Disables the arm and shows a state of the presentation's scripted animations.
    void SetAnimState(uint8_t state);
    // The index must outlive the arm.
    void SetSpikeTraps(const SpikeTrapIndex* spikeTraps) { m_spikeTraps = spikeTraps; }
    void SetDamagedCallback(std::function<void()> callback) {
        m_damagedCallback = std::move(callback);
    }
    const std::set<GeometryLib::Point>& GetHoles() const { return m_holes; }
    DelayedTrapElement* GetDelayedTrapElement() const { return m_record; }
    FollowHitTrapState* GetFollowHitTrapState() { return &m_state; }
    GeometryLib::Point GetHitCell() const { return m_hitCell; }

private:
    GeometryLib::Point RestingPoint() const;
    void SetArmState(EFollowHitTrapState state) { m_state.state = state; }

    DelayedTrapElement* m_record;
    FollowHitTrapState m_state;
    GeometryLib::Point m_hitCell;
    GeometryLib::Point m_seenCell;
    bool m_touched = false;
    bool m_enabled = false;
    float m_cycleTime = 0;
    GeometryLib::Point m_followedPoint;
    const SpikeTrapIndex* m_spikeTraps = nullptr;
    bool m_recovering = false;
    float m_recoveryTime = 0;
    std::function<void()> m_damagedCallback;
    std::set<GeometryLib::Point> m_holes;
};

} // namespace Zaro
