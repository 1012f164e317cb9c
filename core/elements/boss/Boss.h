#pragma once

#include "core/elements/states/BossState.h"
#include "core/elements/traps/Trap.h"

#include <cstdint>
#include <vector>

namespace Zaro {

class ActionEventTrigger;
class BossElement;
class FollowHitTrap;
class FollowSpawningTrap;
class TrapGroup;
class TrapManager;
class TrapSpawningTrap;

// The boss of a boss floor. It does not act on the floor itself: it conducts traps of the same
// map, named in its record, through up to four scenarios in turn (bombs over a small trap
// spawner, cannons, a large trap spawner, two arms). A bomb in an open spawned trap door or an
// arm on an active spawned spike trap costs it one health; at 0 it disables itself and reports
// that as the disabling of its trap number. Units on its two hit cells die, except during the
// cannons.
class Boss : public Trap {
public:
    // The trap manager must outlive the boss.
    Boss(BossElement* record, std::unique_ptr<Effect> effect, TrapManager& traps);

    void SetActionEventTrigger(ActionEventTrigger* trigger) { m_actionTrigger = trigger; }
    // Wires the conducted traps; throws std::runtime_error naming the first one that is missing
    // or of the wrong class, and then stays disabled.
    void Enable() override;
    // Also reports the disabling of the boss's trap number to the action trigger.
    void Disable() override;
    bool IsEnabled() const override { return m_enabled; }
    bool ShouldInteract(const GeometryLib::Point& grid, SteerableUnit* unit) override;
    // Resets and disables every conducted trap; health, scenario and wiring stay.
    void Reset() override;
    using Trap::GetState;
    InteractiveMapElementState* GetState() override { return &m_state; }
    void SetState(InteractiveMapElementState* state) override;
    void Update(float seconds) override;

    void OnTrapDisabled();
    BossState* GetBossState() { return &m_state; }
    uint8_t GetHealth() const { return m_state.health; }
    void DecrementHealth();
    void IncrementHealth();
    void DamageBySpike();
    void DamageByBomb();
    void TurnOnAlwaysUpdate() { m_alwaysUpdate = true; }
    bool ShouldUpdate() const;
    bool AreArmsEnabled() const;
    void EnableArms();
    void DisableArms();
    void ResetArms();
    BossElement* GetBossElement() const { return m_record; }
    uint32_t GetCurrentScenario() const { return m_currentScenario; }

private:
    void Wire();
    void Damage(uint8_t state);
    void SetVisibleState(uint8_t state) { m_state.state = state; }
    uint32_t BombScenario(float seconds);
    // The idle time, then `element` enabled for `duration` under `visibleState`; true once the
    // phase is over, with the element disabled and reset and the scenario clock back at 0.
    bool RunTimedPhase(float seconds, float duration, InteractiveMapElement& element,
                       uint8_t visibleState);
    uint32_t CannonScenario(float seconds);
    uint32_t LargeSpawnerScenario(float seconds);
    uint32_t ArmsScenario(float seconds);
    uint32_t SpikeDamageStep();
    void HideArms();

    bool m_enabled = false;
    BossState m_state;
    BossElement* m_record;
    TrapManager& m_traps;
    FollowHitTrap* m_arm0 = nullptr;
    FollowHitTrap* m_arm1 = nullptr;
    FollowSpawningTrap* m_bombTrap = nullptr;
    TrapSpawningTrap* m_smallSpawner = nullptr;
    TrapSpawningTrap* m_largeSpawner = nullptr;
    TrapGroup* m_cannonGroup = nullptr;
    float m_scenarioTime = 0;
    bool m_damaged = false;
    float m_damageTime = 0;
    uint32_t m_currentScenario = 0;
    bool m_unitPresent = false;
    ActionEventTrigger* m_actionTrigger = nullptr;
    std::vector<GeometryLib::Point> m_holeCells;
    bool m_alwaysUpdate = false;
};

} // namespace Zaro
