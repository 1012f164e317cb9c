/*
 * Runs the fight as a state machine stepped by Update: m_currentScenario picks a scenario method,
 * which advances m_scenarioTime, switches traps by time window and returns the scenario for the
 * next step. Enable has to wire the traps first, because the scenario methods use them without
 * null checks. Hits arrive through the callbacks set in Wire; they take health and start a pause,
 * and the running scenario decides after it whether the boss is defeated or goes on.
 * ShouldInteract feeds Update by noting whether a unit stands on the covered cells.
 */
#include "core/elements/boss/Boss.h"

#include "core/elements/traps/TrapGroup.h"
#include "core/elements/traps/TrapManager.h"
#include "core/elements/traps/spawning/FollowHitTrap.h"
#include "core/elements/traps/spawning/FollowSpawningTrap.h"
#include "core/elements/traps/spawning/TrapSpawningTrap.h"
#include "core/elements/triggers/ActionEventTrigger.h"
#include "core/level/elements/BossElement.h"
#include "core/level/events/ActionData.h"

#include <stdexcept>

namespace Zaro {

namespace {

// The boss's visible states.
constexpr uint8_t kReset = 0;
constexpr uint8_t kIdle = 1;
constexpr uint8_t kBombsBegin = 4;
constexpr uint8_t kPhaseOver = 5;
constexpr uint8_t kHitByBomb = 6;
constexpr uint8_t kCannons = 7;
constexpr uint8_t kLargeSpawner = 8;
constexpr uint8_t kArmsComing = 9;
constexpr uint8_t kHitBySpike = 10;

// Seconds of the pause after a hit, before the boss goes on (or is defeated).
constexpr float kBombPause = 2.0f;
constexpr float kSpikePause = 3.0f;

constexpr uint32_t kDisableTrapAction = 1;

// A trap that was not found and one of the wrong class both come out of the cast as null, so one
// check covers both. The role is left null when this throws.
template <typename Wanted, typename Found>
Wanted* Require(Wanted*& role, Found* found, const char* message) {
    role = dynamic_cast<Wanted*>(found);
    if (role == nullptr) {
        throw std::runtime_error(message);
    }
    return role;
}

} // namespace

Boss::Boss(BossElement* record, std::unique_ptr<Effect> effect, TrapManager& traps)
    : Trap(record, std::move(effect)), m_record(record), m_traps(traps) {
    m_state.hidden = 0;
    m_state.state = kReset;
    m_state.health = record->health;
}

// Wiring comes first, so a throw leaves before m_enabled is set. The fight starts at scenario 1
// whatever the record's highest scenario is; a record with 0 stays at 0, for which Update does
// nothing.
void Boss::Enable() {
    Wire();
    m_enabled = true;
    m_currentScenario = m_record->scenario != 0 ? 1 : 0;
}

// The record's scenario is the highest one reached, and each level also needs the traps of those
// below it: 3 wires the large spawner, the cannons, the small spawner and the bomb trap, but no
// arms. The levels go from the top down so that the arms are already resolved when the last block
// hands them the spike traps.
void Boss::Wire() {
    const uint8_t scenario = m_record->scenario;
    if (scenario > 4) {
        return;
    }
    if (scenario >= 4) {
        Require(m_arm0, m_traps.GetTrapByNumber(m_record->arm0Number), "boss not valid arm 0 trap");
        m_arm0->SetDamagedCallback([this] { DamageBySpike(); });
        Require(m_arm1, m_traps.GetTrapByNumber(m_record->arm1Number), "boss not valid arm 1 trap");
        m_arm1->SetDamagedCallback([this] { DamageBySpike(); });
        m_holeCells.assign(m_arm0->GetHoles().begin(), m_arm0->GetHoles().end());
        m_holeCells.insert(m_holeCells.end(), m_arm1->GetHoles().begin(), m_arm1->GetHoles().end());
    }
    if (scenario >= 3) {
        Require(m_largeSpawner, m_traps.GetTrapByNumber(m_record->largeSpawnerNumber),
                "boss not valid large trap spawner trap");
    }
    if (scenario >= 2) {
        Require(m_cannonGroup, m_traps.GetTrapGroupByNumber(m_record->cannonGroupNumber),
                "boss not valid canon trap group");
    }
    if (scenario >= 1) {
        Require(m_smallSpawner, m_traps.GetTrapByNumber(m_record->smallSpawnerNumber),
                "boss not valid small trap spawner trap");
        Require(m_bombTrap, m_traps.GetTrapByNumber(m_record->bombTrapNumber),
                "boss not valid bomb trap");
        m_bombTrap->SetBombableIntervalTraps(&m_smallSpawner->GetBombableIntervalTraps());
        m_bombTrap->SetBlewUpTrapCallback([this] { DamageByBomb(); });
        for (FollowHitTrap* arm : {m_arm0, m_arm1}) {
            if (arm != nullptr) {
                arm->SetSpikeTraps(&m_smallSpawner->GetSpikeTraps());
            }
        }
    }
}

void Boss::Disable() {
    m_enabled = false;
    Reset();
    OnTrapDisabled();
}

void Boss::OnTrapDisabled() {
    if (m_actionTrigger != nullptr) {
        NumberActionData action(kDisableTrapAction, m_record->trapNumber);
        m_actionTrigger->Update(&action);
    }
}

bool Boss::ShouldInteract(const GeometryLib::Point& grid, SteerableUnit* /*unit*/) {
    // Asking has a side effect: the presence is noted even while disabled. Update reads it through
    // ShouldUpdate and clears it after the step, so scenario 1 needs a fresh call before each
    // step.
    m_unitPresent = m_record->coveredGrids.count(grid) != 0;
    if (!m_enabled) {
        return false;
    }
    return (grid == m_record->hitGrid0 || grid == m_record->hitGrid1) && m_currentScenario != 2;
}

void Boss::Reset() {
    SetVisibleState(kReset);
    m_scenarioTime = 0;
    m_damageTime = 0;
    // The null checks are needed because a record wires the traps of its own levels only, and none
    // before Enable.
    if (m_bombTrap != nullptr) {
        m_bombTrap->Reset();
        m_bombTrap->Disable();
    }
    if (m_smallSpawner != nullptr) {
        m_smallSpawner->Reset();
        m_smallSpawner->Disable();
    }
    if (m_cannonGroup != nullptr) {
        m_cannonGroup->Reset();
        m_cannonGroup->Disable();
    }
    if (m_largeSpawner != nullptr) {
        m_largeSpawner->Reset();
        m_largeSpawner->Disable();
    }
    for (FollowHitTrap* arm : {m_arm0, m_arm1}) {
        if (arm != nullptr) {
            arm->Reset();
            arm->Disable();
        }
    }
}

void Boss::SetState(InteractiveMapElementState* state) {
    if (const auto* received = dynamic_cast<BossState*>(state)) {
        m_state = *received;
    }
}

void Boss::DecrementHealth() {
    if (m_state.health > 0) {
        --m_state.health;
    }
}

void Boss::IncrementHealth() {
    if (m_state.health < m_record->maxHealth) {
        ++m_state.health;
    }
}

// A further hit during the pause starts the pause over, since m_damageTime goes back to 0. The
// scenario clock is cleared as well, so whatever follows the pause begins with a full idle time.
void Boss::Damage(uint8_t state) {
    m_damageTime = 0;
    m_damaged = true;
    m_scenarioTime = 0;
    SetVisibleState(state);
    m_smallSpawner->DisableAllSpawnedTraps();
}

void Boss::DamageBySpike() {
    Damage(kHitBySpike);
    DecrementHealth();
}

void Boss::DamageByBomb() {
    Damage(kHitByBomb);
    // Switched off here, so BombScenario can leave for the cannons after the pause without
    // disabling the bomb trap itself.
    m_bombTrap->Disable();
    DecrementHealth();
}

// In scenario 1 the boss waits for a unit on its covered cells: without one both clocks stand
// still, the pause after a bomb hit included. The later scenarios run on without anyone there, and
// m_alwaysUpdate lifts the wait altogether.
bool Boss::ShouldUpdate() const {
    return m_unitPresent || m_currentScenario != 1 || m_alwaysUpdate;
}

bool Boss::AreArmsEnabled() const {
    return m_arm0 != nullptr && m_arm1 != nullptr && m_arm0->IsEnabled() && m_arm1->IsEnabled();
}

void Boss::EnableArms() {
    m_arm0->Enable();
    m_arm1->Enable();
    m_arm0->Show();
    m_arm1->Show();
}

void Boss::DisableArms() {
    m_arm0->Disable();
    m_arm1->Disable();
    HideArms();
}

void Boss::ResetArms() {
    m_arm0->Reset();
    m_arm1->Reset();
    HideArms();
}

void Boss::HideArms() {
    m_arm0->Hide();
    m_arm1->Hide();
}

void Boss::Update(float seconds) {
    if (!m_enabled) {
        return;
    }
    if (!ShouldUpdate()) {
        return;
    }
    switch (m_currentScenario) {
    case 1:
        m_currentScenario = BombScenario(seconds);
        break;
    case 2:
        m_currentScenario = CannonScenario(seconds);
        break;
    case 3:
        m_currentScenario = LargeSpawnerScenario(seconds);
        break;
    case 4:
        m_currentScenario = ArmsScenario(seconds);
        break;
    default:
        break;
    }
    m_unitPresent = false;
}

// With idle 3, spawner 10 and minimum spawn 5, the boss idles until 3, announces the bombs until
// 4, keeps the bomb trap on until 14 and shows the end of the phase until 15. The small spawner is
// then enabled and the clock restarts, so spawned traps first appear as the second cycle begins.
// From 8 on, a finished spawner ends the scenario early if the record goes beyond 1.
uint32_t Boss::BombScenario(float seconds) {
    const float idle = m_record->idleDuration;
    const float spawner = m_record->spawnerDuration;
    const uint8_t last = m_record->scenario;
    if (m_damaged) {
        m_damageTime += seconds;
        if (m_damageTime < kBombPause) {
            return 1;
        }
        m_damaged = false;
        if (m_state.health == 0) {
            Disable();
            return 1;
        }
        // When 1 is the highest scenario, control falls through instead, and this same step
        // already counts toward the new idle time.
        if (last >= 2) {
            m_scenarioTime = 0;
            m_smallSpawner->Reset();
            m_smallSpawner->Disable();
            return 2;
        }
    }
    m_scenarioTime += seconds;
    const float time = m_scenarioTime;
    if (time < idle) {
        SetVisibleState(kIdle);
    } else if (time < idle + 1) {
        SetVisibleState(kBombsBegin);
    } else if (time < idle + 1 + spawner) {
        // A spawner that has not finished keeps running through further bomb cycles. When the
        // record stops at 1, it is switched off here, the bomb trap carries on, and the end of the
        // cycle starts the spawner again.
        if (time >= idle + m_record->minSpawnDuration && m_smallSpawner->IsFinished()) {
            m_smallSpawner->Disable();
            m_smallSpawner->Reset();
            if (last >= 2) {
                m_scenarioTime = 0;
                m_bombTrap->Disable();
                return 2;
            }
        }
        if (!m_bombTrap->IsEnabled()) {
            m_bombTrap->Reset();
            m_bombTrap->Enable();
        }
    } else if (time < idle + 2 + spawner) {
        if (m_bombTrap->IsEnabled()) {
            m_bombTrap->Disable();
        }
        SetVisibleState(kPhaseOver);
    } else {
        if (!m_smallSpawner->IsEnabled()) {
            m_smallSpawner->Reset();
            m_smallSpawner->Enable();
        }
        m_scenarioTime = 0;
        SetVisibleState(kIdle);
    }
    return 1;
}

// With idle 2 and duration 5, the element is off until 2, gets Enable on every step from 2 up to
// 7, and is disabled and reset on the first step at 7 or later.
bool Boss::RunTimedPhase(float seconds, float duration, InteractiveMapElement& element,
                         uint8_t visibleState) {
    const float idle = m_record->idleDuration;
    m_scenarioTime += seconds;
    if (m_scenarioTime < idle) {
        SetVisibleState(kIdle);
        return false;
    }
    if (m_scenarioTime < idle + duration) {
        element.Enable();
        SetVisibleState(visibleState);
        return false;
    }
    element.Disable();
    element.Reset();
    m_scenarioTime = 0;
    return true;
}

uint32_t Boss::CannonScenario(float seconds) {
    if (!RunTimedPhase(seconds, m_record->cannonDuration, *m_cannonGroup, kCannons)) {
        return 2;
    }
    // A record with scenario 2 alternates between 1 and 2; higher ones go on to the large spawner.
    return m_record->scenario > 2 ? 3 : 1;
}

uint32_t Boss::LargeSpawnerScenario(float seconds) {
    if (!RunTimedPhase(seconds, m_record->largeSpawnerDuration, *m_largeSpawner, kLargeSpawner)) {
        return 3;
    }
    if (m_record->scenario < 4) {
        return 1;
    }
    // The spawner keeps off the cells the arms come down through.
    m_smallSpawner->SetExcludeSpawnLocationList(&m_holeCells);
    return 4;
}

// Same shape as the bomb cycle, with the arms in place of the bomb trap. With idle 2, arms 6 and
// minimum spawn 4, the arms are announced from 2 to 3, out from 3 to 9, and the small spawner
// starts at 10. From 6 on, a finished spawner sends the boss back to scenario 1.
uint32_t Boss::ArmsScenario(float seconds) {
    if (m_damaged) {
        m_damageTime += seconds;
        return SpikeDamageStep();
    }
    const float idle = m_record->idleDuration;
    const float arms = m_record->armsDuration;
    m_scenarioTime += seconds;
    const float time = m_scenarioTime;
    if (time < idle) {
        SetVisibleState(kIdle);
    } else if (time < idle + 1) {
        SetVisibleState(kArmsComing);
    } else if (time < idle + 1 + arms) {
        if (time >= idle + m_record->minSpawnDuration && m_smallSpawner->IsFinished()) {
            m_smallSpawner->Reset();
            m_smallSpawner->Disable();
            m_scenarioTime = 0;
            DisableArms();
            return 1;
        }
        // One arm being off is enough to restart both. The reset has to come first, because
        // ResetArms also hides the arms and EnableArms shows them again.
        if (!AreArmsEnabled()) {
            ResetArms();
            EnableArms();
        }
    } else if (time < idle + 2 + arms) {
        if (AreArmsEnabled()) {
            DisableArms();
        }
        SetVisibleState(kPhaseOver);
    } else {
        if (!m_smallSpawner->IsEnabled()) {
            m_smallSpawner->Reset();
            m_smallSpawner->Enable();
        }
        m_scenarioTime = 0;
        SetVisibleState(kIdle);
    }
    return 4;
}

// Holds scenario 4 for the pause, then returns to 1 either way. At health 0 the boss is already
// disabled by then, so Update does not run that scenario; otherwise the spawner and arms are put
// back and the hole cells are open for spawning again.
uint32_t Boss::SpikeDamageStep() {
    if (m_damageTime < kSpikePause) {
        return 4;
    }
    m_damaged = false;
    if (m_state.health == 0) {
        Disable();
        m_smallSpawner->SetExcludeSpawnLocationList(nullptr);
        return 1;
    }
    m_scenarioTime = 0;
    m_smallSpawner->Reset();
    m_smallSpawner->Disable();
    if (AreArmsEnabled()) {
        ResetArms();
        DisableArms();
    }
    m_smallSpawner->SetExcludeSpawnLocationList(nullptr);
    return 1;
}

} // namespace Zaro
