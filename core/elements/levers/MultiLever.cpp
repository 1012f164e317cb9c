/*
 * Tracks numbered sub-switches beside the lever's own on/off state. The constructor fixes the set
 * of numbers, all off, and later calls change only the entries already there.
 */
#include "core/elements/levers/MultiLever.h"

#include "core/level/elements/SwitchElement.h"

#include <algorithm>

namespace Zaro {

MultiLever::MultiLever(MultiSwitchElement* record, std::unique_ptr<Effect> effect,
                       const GridMap& grid)
    : Lever(record, std::move(effect), grid) {
    // emplace ignores a repeated number, so 4, 4, 7 gives two entries.
    for (const uint32_t number : record->leverNumbers) {
        m_subSwitches.emplace(number, false);
    }
}

bool MultiLever::AreAllLeversOn() const {
    return AreAllSubSwitchesOn() && IsOn();
}

// True for an empty map: without sub-switches the lever's own position alone decides
// AreAllLeversOn.
bool MultiLever::AreAllSubSwitchesOn() const {
    return std::all_of(m_subSwitches.begin(), m_subSwitches.end(),
                       [](const auto& entry) { return entry.second; });
}

bool MultiLever::IsSubSwitchOn(unsigned int number) const {
    const auto found = m_subSwitches.find(number);
    return found != m_subSwitches.end() && found->second;
}

void MultiLever::SetLeverNumberOn(unsigned int number) {
    SetLeverNumber(number, true);
}

void MultiLever::SetLeverNumberOff(unsigned int number) {
    SetLeverNumber(number, false);
}

void MultiLever::SetLeverNumber(unsigned int number, bool on) {
    // find is used because operator[] would add an unknown number as a new sub-switch.
    const auto found = m_subSwitches.find(number);
    if (found == m_subSwitches.end()) {
        m_logger.Log(Zavediduver::Logger::WARN, "no such lever number!");
        return;
    }
    found->second = on;
}

} // namespace Zaro
