#pragma once

#include "foundation/geometry/Point.h"

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

namespace Zaro {

class InteractiveElementGroup;
class InteractiveMapElement;
class Trap;
class TrapElement;

// Indexes the traps of a world by number, position cell and covered cell, steps them once
// per server step, and owns the traps that other traps spawn during play. The first trap or
// group entered under a number keeps it. Map traps and groups are owned by the interactive
// map components.
class TrapManager {
public:
    using Traps = std::vector<Trap*>;

    TrapManager();
    ~TrapManager();
    TrapManager(const TrapManager&) = delete;
    TrapManager& operator=(const TrapManager&) = delete;

    void AddTrap(Trap* trap);
    void AddTraps(const std::vector<std::unique_ptr<Trap>>& traps);
    // Lists each trap whose group number is 0 once, in order of addition.
    void RefreshUpdatableTraps();
    // A group whose record is hidden is hidden, whether or not its number was free.
    void AddGroupTrap(InteractiveElementGroup* group);
    void AddGroupTraps(const std::vector<std::unique_ptr<InteractiveElementGroup>>& groups);

    // Null when no map trap has the number; spawned traps are not found here.
    Trap* GetTrapByNumber(unsigned int number) const;
    InteractiveElementGroup* GetTrapGroupByNumber(unsigned int number) const;
    // The trap with the number, else the group with it, else null.
    InteractiveMapElement* GetElementByNumber(unsigned int number) const;
    // In order of addition; empty when none.
    Traps GetTrapByPosition(const GeometryLib::Point& cell) const;
    Traps GetTrapByCoverage(const GeometryLib::Point& cell) const;
    const Traps& GetAllTraps() const { return m_allTraps; }
    const Traps& GetUpdatableTraps() const { return m_updatableTraps; }
    // Every map trap; not the groups, not the spawned traps.
    void EnableAllTraps();

    // The client keeps the numbers that the server wrote into its spawned traps' records.
    void TurnOffSpawnedTrapNumberAssignment() { m_assignNumbers = false; }
    void TurnOnSpawnedTrapNumberAssignment() { m_assignNumbers = true; }
    // 0 for a world without traps; else the number freed last; else one above the highest.
    uint32_t GetNextTrapNumber();
    // Takes the trap over under its number (assigned and written into the record when
    // assignment is on) and returns it. A number already spawned refuses the trap: the caller
    // keeps it and gets null.
    Trap* AddSpawnedTrap(std::unique_ptr<Trap>& trap, TrapElement* record);
    // Throws std::out_of_range for a number without a spawned trap.
    Trap* GetSpawnedTrap(unsigned int number) const;
    // Destroys the spawned trap and frees its number; an unknown number changes nothing.
    void RemoveSpawnedTrap(unsigned int number);

    // Ungrouped map traps in order of addition, then the groups by number, then the spawned
    // traps by number.
    void UpdateTraps(float seconds);

private:
    std::map<uint32_t, Trap*> m_byNumber;
    std::map<uint32_t, InteractiveElementGroup*> m_groups;
    std::map<GeometryLib::Point, Traps> m_byPosition;
    std::map<GeometryLib::Point, Traps> m_byCoverage;
    Traps m_allTraps;
    Traps m_updatableTraps;
    bool m_assignNumbers = true;
    uint32_t m_highestNumber = 0;
    // Used last in, first out.
    std::vector<uint32_t> m_freeNumbers;
    std::map<uint32_t, std::unique_ptr<Trap>> m_spawned;
};

} // namespace Zaro
