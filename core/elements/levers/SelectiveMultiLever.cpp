/*
 * Narrows the multi lever's test to one combination. The setters let the base class store the
 * sub-switch, then keep a set of those that are on without being required.
 */
#include "core/elements/levers/SelectiveMultiLever.h"

#include "core/level/elements/SwitchElement.h"

#include <algorithm>

namespace Zaro {

SelectiveMultiLever::SelectiveMultiLever(SelectiveMultiSwitchElement* record,
                                         std::unique_ptr<Effect> effect, const GridMap& grid)
    : MultiLever(record, std::move(effect), grid), m_record(record),
      m_required(record->requiredOnNumbers.begin(), record->requiredOnNumbers.end()) {}

// With sub-switches 1, 2, 3 and 1, 3 required, 1 and 3 on passes; turning 2 on fails the test
// until 2 is off again.
bool SelectiveMultiLever::AreAllLeversOn() const {
    if (!m_wronglyOn.empty()) {
        return false;
    }
    return std::all_of(m_record->requiredOnNumbers.begin(), m_record->requiredOnNumbers.end(),
                       [this](uint32_t number) { return IsSubSwitchOn(number); });
}

void SelectiveMultiLever::SetLeverNumberOn(unsigned int number) {
    MultiLever::SetLeverNumberOn(number);
    // An unknown number entered below would stay for good, since SetLeverNumberOff skips unknown
    // numbers too.
    if (!IsSubSwitch(number)) {
        return;
    }
    if (m_required.count(number) == 0) {
        m_wronglyOn.insert(number);
    }
}

void SelectiveMultiLever::SetLeverNumberOff(unsigned int number) {
    MultiLever::SetLeverNumberOff(number);
    if (IsSubSwitch(number)) {
        m_wronglyOn.erase(number);
    }
}

} // namespace Zaro
