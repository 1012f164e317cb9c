#pragma once

#include <memory>
#include <vector>

namespace Zaro {

class GroupedTrapElement;
class InteractiveElementGroup;
class IntervalTrap;
class Trap;
class TrapManager;

// Builds the trap groups of a map over the traps already in the trap manager.
class GroupTrapFactory {
public:
    GroupTrapFactory(TrapManager& trapManager,
                     std::vector<std::unique_ptr<GroupedTrapElement>>& records,
                     std::vector<std::unique_ptr<InteractiveElementGroup>>& groupsOut);

    // Every record in order. Throws std::runtime_error "Not group element" for a missing or
    // malformed record, "Invalid group trap id" for a kind that is no group, and "Not trap"
    // or "Not interval trap" for a member number without a suitable trap.
    void Create();

private:
    std::vector<Trap*> GetTrapsByNum() const;
    std::vector<IntervalTrap*> GetIntervalTrapsByNum() const;
    void CreateGroup(GroupedTrapElement* record);
    std::unique_ptr<InteractiveElementGroup> CreateIntervalTrapGroup();
    std::unique_ptr<InteractiveElementGroup> CreateSequentialTrapGroup();

    std::vector<std::unique_ptr<InteractiveElementGroup>>& m_groupsOut;
    std::vector<std::unique_ptr<GroupedTrapElement>>& m_records;
    GroupedTrapElement* m_currentRecord = nullptr;
    TrapManager& m_trapManager;
};

} // namespace Zaro
