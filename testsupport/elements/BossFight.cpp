/*
 * Drives two units through a boss fight by placing them before every world step, on cells chosen
 * from the states that the boss and its traps were left in by the step before. Play counts visits,
 * frees a finished arm, picks both cells, saves the door states and then steps. That order
 * matters, because a closing door shows only as a difference between saved and present states. The
 * traps are held by reference, so the world must outlive the fight.
 */
#include "testsupport/elements/BossFight.h"

#include "core/elements/boss/Boss.h"
#include "core/elements/traps/spawning/FollowHitTrap.h"
#include "core/elements/traps/spawning/FollowSpawningTrap.h"
#include "core/elements/traps/spawning/TrapSpawningTrap.h"
#include "core/level/elements/BossElement.h"
#include "core/level/traps/IntervalTrapElement.h"
#include "testsupport/elements/BossFightFloor.h"
#include "testsupport/elements/ElementWorld.h"

namespace Zaro::Testing {
namespace {

using GeometryLib::Point;

// The boss's states while the cannons fire and during the pause after a hit.
constexpr uint8_t kCannons = 7;
constexpr uint8_t kHitByBomb = 6;
constexpr uint8_t kHitBySpike = 10;

// An unknown number throws std::out_of_range and a trap of another type std::bad_cast, so an
// unsuitable floor fails in the constructor.
template <typename T> T& TrapAs(ElementWorld& world, uint32_t number) {
    return dynamic_cast<T&>(world.TrapByNumber(number));
}

} // namespace

BossFight::BossFight(ElementWorld& world, std::vector<Visit> plan)
    : m_world(world), m_plan(std::move(plan)), m_boss(TrapAs<Boss>(world, BossFightFloor::kBoss)),
      m_small(TrapAs<TrapSpawningTrap>(world, BossFightFloor::kSmallSpawner)),
      m_large(TrapAs<TrapSpawningTrap>(world, BossFightFloor::kLargeSpawner)),
      m_dropper(TrapAs<FollowSpawningTrap>(world, BossFightFloor::kBombDropper)),
      m_arm0(TrapAs<FollowHitTrap>(world, BossFightFloor::kArm0)),
      m_arm1(TrapAs<FollowHitTrap>(world, BossFightFloor::kArm1)),
      m_playerCell(BossFightFloor::kRest), m_sitterCell(BossFightFloor::kSeat) {
    m_world.AddUnit(
        kSitter, m_world.GetWorld().CellCentre(BossFightFloor::kSeat.x, BossFightFloor::kSeat.y));
    m_world.AddUnit(
        kPlayer, m_world.GetWorld().CellCentre(BossFightFloor::kRest.x, BossFightFloor::kRest.y));
}

int BossFight::Play(int maxSteps, const std::function<void()>& afterStep) {
    if (m_visit == 0) {
        m_boss.Enable();
    }
    int steps = 0;
    while (steps < maxSteps && m_boss.IsEnabled()) {
        const uint32_t scenario = m_boss.GetCurrentScenario();
        // Only a change into scenario 1 or 4 counts: the sequence 1, 1, 2, 1 makes two visits, and
        // so does 1 followed directly by 4.
        if ((scenario == 1 || scenario == 4) && scenario != m_scenario) {
            ++m_visit;
        }
        m_scenario = scenario;
        ReleaseLuredArm();
        m_sitterCell = ChooseSitterCell();
        m_playerCell = ChoosePlayerCell();
        // Saved after the player's cell is chosen; an earlier save would overwrite the states that
        // FindClosingDoor compares with, and no door would seem to close.
        RememberDoors();
        m_world.PlaceUnit(kSitter, m_sitterCell.x, m_sitterCell.y);
        m_world.PlaceUnit(kPlayer, m_playerCell.x, m_playerCell.y);
        m_world.Step();
        ++steps;
        if (afterStep) {
            afterStep();
        }
    }
    return steps;
}

Point BossFight::ChooseSitterCell() {
    // Counts consecutive steps that begin in the cannon state and drops to 0 outside it. With a
    // cannonDuration of 4 s, the sitter stands on the hit cell while the count times kStep is
    // below 2 s, then returns to its seat.
    m_cannonSteps = m_boss.GetBossState()->state == kCannons ? m_cannonSteps + 1 : 0;
    const float fired = static_cast<float>(m_cannonSteps) * TestWorld::kStep;
    return fired < m_boss.GetBossElement()->cannonDuration / 2 && m_cannonSteps > 0
               ? BossFightFloor::kHit0
               : BossFightFloor::kSeat;
}

Point BossFight::ChoosePlayerCell() {
    // Waiting spawners come before strikes, since the doors and spikes a strike needs are the
    // small spawner's own.
    if (m_small.IsEnabled() && m_small.IsWaiting()) {
        return BossFightFloor::kSmallSetOff;
    }
    if (m_large.IsEnabled() && m_large.IsWaiting()) {
        return BossFightFloor::kLargeSetOff;
    }
    Point cell;
    if (Striking() && m_scenario == 1 && FindClosingDoor(cell)) {
        return cell;
    }
    // One arm is led at a time; the step onto the spikes is not repeated until ReleaseLuredArm
    // clears the pointer.
    if (Striking() && m_scenario == 4 && m_luredArm == nullptr) {
        m_luredArm = FindSpikeUnderWaitingArm(cell);
        if (m_luredArm != nullptr) {
            return cell;
        }
    }
    return BossFightFloor::kRest;
}

bool BossFight::Striking() const {
    const uint8_t state = m_boss.GetBossState()->state;
    // Visit 1 reads plan entry 0; with a plan of two entries, visit 3 waits. A boss in either hit
    // state is not struck again until it leaves that state.
    return m_visit >= 1 && m_visit <= m_plan.size() && m_plan[m_visit - 1] == Visit::Strike &&
           state != kHitByBomb && state != kHitBySpike;
}

bool BossFight::FindClosingDoor(Point& cell) const {
    if (!m_dropper.IsEnabled() || !m_dropper.IsWaiting()) {
        return false;
    }
    for (const auto& [at, door] : m_small.GetBombableIntervalTraps()) {
        // A door matches only right after the step that took it from Active to Exit. One missing
        // from the saved map has no earlier state to compare and is passed over.
        const auto before = m_doorsBefore.find(at);
        if (door->IsEnabled() && door->GetTrapState() == EIntervalTrapState::Exit &&
            before != m_doorsBefore.end() && before->second == EIntervalTrapState::Active) {
            cell = at;
            return true;
        }
    }
    return false;
}

FollowHitTrap* BossFight::FindSpikeUnderWaitingArm(Point& cell) const {
    for (FollowHitTrap* arm : {&m_arm0, &m_arm1}) {
        if (!arm->IsEnabled() ||
            arm->GetFollowHitTrapState()->state != EFollowHitTrapState::Following) {
            continue;
        }
        for (const auto& [at, spikes] : m_small.GetSpikeTraps()) {
            if (spikes->IsEnabled() && !spikes->IsTriggered() &&
                spikes->GetTrapState() == EIntervalTrapState::Off &&
                arm->GetDelayedTrapElement()->coveredGrids.count(at) != 0) {
                cell = at;
                return arm;
            }
        }
    }
    return nullptr;
}

void BossFight::RememberDoors() {
    m_doorsBefore.clear();
    for (const auto& [at, door] : m_small.GetBombableIntervalTraps()) {
        m_doorsBefore.emplace(at, door->GetTrapState());
    }
}

void BossFight::ReleaseLuredArm() {
    if (m_luredArm == nullptr) {
        return;
    }
    const EFollowHitTrapState state = m_luredArm->GetFollowHitTrapState()->state;
    if (!m_luredArm->IsEnabled() || state == EFollowHitTrapState::Down ||
        state == EFollowHitTrapState::Struck) {
        m_luredArm = nullptr;
    }
}

} // namespace Zaro::Testing
