#pragma once

#include "core/elements/states/IMEStates.h"
#include "foundation/geometry/Point.h"

#include <cstdint>
#include <functional>
#include <map>
#include <vector>

namespace Zaro {
class Boss;
class FollowHitTrap;
class FollowSpawningTrap;
class TrapSpawningTrap;
} // namespace Zaro

namespace Zaro::Testing {

class ElementWorld;

// Plays a fight on a boss floor of BuildBossFightFloor as two players would. The sitter stays on
// the boss's seat, so that the first scenario runs, and moves onto a hit cell for the first
// half of the cannons' fire, when the boss does not kill there. The player rests on the boss's
// other safe cell and leaves it for one step at a time: to set off a spawner that waits, and, in a
// visit of the first or the fourth scenario that the plan marks as a strike, to steer a bomb or an
// arm: it steps onto a trap door as the door closes, so that the bomb dropped there meets the
// door open again, or onto a spike trap at rest within the reach of an arm that waits, so that
// the arm follows it there and comes down on the spikes once they are out. In the other
// visits it lets the small spawner run out. The boss is enabled at the first step.
class BossFight {
public:
    enum class Visit { Strike, Wait };

    static constexpr unsigned int kSitter = 1;
    static constexpr unsigned int kPlayer = 2;

    // `plan` holds a visit for each entry of the boss into its first or fourth scenario, in
    // turn; entries beyond it wait. Adds both players to the world.
    BossFight(ElementWorld& world, std::vector<Visit> plan);

    // Steps until the step in which the boss is defeated, or until `maxSteps` have run;
    // `afterStep` runs after every step. Returns the steps run.
    int Play(int maxSteps, const std::function<void()>& afterStep = {});

    Boss& GetBoss() const { return m_boss; }
    TrapSpawningTrap& GetSmallSpawner() const { return m_small; }
    TrapSpawningTrap& GetLargeSpawner() const { return m_large; }
    FollowSpawningTrap& GetBombDropper() const { return m_dropper; }
    FollowHitTrap& GetArm(uint32_t arm) const { return arm == 0 ? m_arm0 : m_arm1; }
    // Where each player stood in the last step.
    GeometryLib::Point GetPlayerCell() const { return m_playerCell; }
    GeometryLib::Point GetSitterCell() const { return m_sitterCell; }
    // The visit under way, from 1; 0 before the boss is enabled.
    std::size_t GetVisit() const { return m_visit; }

private:
    GeometryLib::Point ChooseSitterCell();
    GeometryLib::Point ChoosePlayerCell();
    bool Striking() const;
    // A trap door that closed in the last step, while the dropper waits for a target.
    bool FindClosingDoor(GeometryLib::Point& cell) const;
    // A spike trap at rest within the reach of an arm that waits for a unit to follow; the
    // arm, or null.
    FollowHitTrap* FindSpikeUnderWaitingArm(GeometryLib::Point& cell) const;
    // The trap doors' states before the coming step.
    void RememberDoors();
    // Forgets the arm that was led onto spikes once it has come down or been stopped.
    void ReleaseLuredArm();

    ElementWorld& m_world;
    std::vector<Visit> m_plan;
    Boss& m_boss;
    TrapSpawningTrap& m_small;
    TrapSpawningTrap& m_large;
    FollowSpawningTrap& m_dropper;
    FollowHitTrap& m_arm0;
    FollowHitTrap& m_arm1;
    std::size_t m_visit = 0;
    uint32_t m_scenario = 0;
    GeometryLib::Point m_playerCell;
    GeometryLib::Point m_sitterCell;
    // Steps of the cannons' fire so far.
    int m_cannonSteps = 0;
    // The arm the player led onto spikes in its current strike, if any.
    FollowHitTrap* m_luredArm = nullptr;
    std::map<GeometryLib::Point, EIntervalTrapState> m_doorsBefore;
};

} // namespace Zaro::Testing
