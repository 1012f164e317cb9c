/*
 * Turns group records into trap groups: Create walks the records, CreateGroup picks the group type
 * by element kind, and the helpers look up the members by number in the trap manager. The helpers
 * take their record from m_currentRecord, so they work only after CreateGroup has set it. The
 * member traps must exist by then.
 */
#include "core/elements/traps/GroupTrapFactory.h"

#include "core/elements/traps/IntervalTrap.h"
#include "core/elements/traps/TrapGroup.h"
#include "core/elements/traps/TrapManager.h"
#include "core/level/elements/ElementKinds.h"
#include "core/level/format/RecordRefusal.h"
#include "core/level/traps/GroupedTrapElement.h"

#include <stdexcept>

namespace Zaro {

GroupTrapFactory::GroupTrapFactory(TrapManager& trapManager,
                                   std::vector<std::unique_ptr<GroupedTrapElement>>& records,
                                   std::vector<std::unique_ptr<InteractiveElementGroup>>& groupsOut)
    : m_groupsOut(groupsOut), m_records(records), m_trapManager(trapManager) {}

void GroupTrapFactory::Create() {
    for (std::size_t i = 0; i < m_records.size(); ++i) {
        GroupedTrapElement* record = m_records[i].get();
        // Checked first because the label built for NamingTheRecord already reads the record.
        if (record == nullptr) {
            throw std::runtime_error("Not group element");
        }
        NamingTheRecord({"trap group", i, record->mapElementID}, [&] { CreateGroup(record); });
    }
}

void GroupTrapFactory::CreateGroup(GroupedTrapElement* record) {
    m_currentRecord = record;
    std::unique_ptr<InteractiveElementGroup> group;
    switch (record->mapElementID) {
    case ElementKind::TrapGroup:
        group = CreateIntervalTrapGroup();
        break;
    case ElementKind::SequentialTrapGroup:
        group = CreateSequentialTrapGroup();
        break;
    default:
        // Any failure ends the whole run, but groups finished before it stay in the output vector.
        throw std::runtime_error("Invalid group trap id");
    }
    if (record->sequenced != 0) {
        group->TurnOnSequencedVisualState();
    }
    m_groupsOut.push_back(std::move(group));
}

// Keeps the order of the record, and a number listed twice yields the trap twice. An empty list
// gives an empty result.
std::vector<Trap*> GroupTrapFactory::GetTrapsByNum() const {
    std::vector<Trap*> members;
    for (uint32_t number : m_currentRecord->memberNumbers) {
        Trap* trap = m_trapManager.GetTrapByNumber(number);
        if (trap == nullptr) {
            throw std::runtime_error("Not trap");
        }
        members.push_back(trap);
    }
    return members;
}

std::vector<IntervalTrap*> GroupTrapFactory::GetIntervalTrapsByNum() const {
    std::vector<IntervalTrap*> members;
    for (uint32_t number : m_currentRecord->memberNumbers) {
        // A dynamic_cast of null is null, so an unknown number and a trap of another type end in
        // the same error.
        auto* trap = dynamic_cast<IntervalTrap*>(m_trapManager.GetTrapByNumber(number));
        if (trap == nullptr) {
            throw std::runtime_error("Not interval trap");
        }
        members.push_back(trap);
    }
    return members;
}

std::unique_ptr<InteractiveElementGroup> GroupTrapFactory::CreateIntervalTrapGroup() {
    return std::make_unique<TrapGroup>(m_currentRecord, GetTrapsByNum());
}

std::unique_ptr<InteractiveElementGroup> GroupTrapFactory::CreateSequentialTrapGroup() {
    // The kind is only a number in the record, so the cast checks that the object really has the
    // sequential type. The raw pointer handed on still belongs to the records vector.
    auto* record = dynamic_cast<SequentialGroupedIntervalTrapElement*>(m_currentRecord);
    if (record == nullptr) {
        throw std::runtime_error("Not group element");
    }
    return std::make_unique<SequentialIntervalTrapGroup>(record, GetIntervalTrapsByNum());
}

} // namespace Zaro
