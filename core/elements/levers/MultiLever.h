#pragma once

#include "core/elements/levers/Lever.h"
#include "foundation/utilities/Logger.h"

#include <cstdint>
#include <unordered_map>

namespace Zaro {

class MultiSwitchElement;

// A lever whose commands run only when a set of numbered sub-switches is complete. The
// sub-switches are set by map actions; Reset turns only the lever itself off.
class MultiLever : public Lever {
public:
    MultiLever(MultiSwitchElement* record, std::unique_ptr<Effect> effect, const GridMap& grid);

    // Every sub-switch on and the lever itself on.
    virtual bool AreAllLeversOn() const;
    // A number that is not a sub-switch is logged and changes nothing.
    virtual void SetLeverNumberOn(unsigned int number);
    virtual void SetLeverNumberOff(unsigned int number);

    bool IsSubSwitch(unsigned int number) const { return m_subSwitches.count(number) != 0; }
    bool IsSubSwitchOn(unsigned int number) const;

protected:
    bool AreAllSubSwitchesOn() const;

private:
    void SetLeverNumber(unsigned int number, bool on);

    std::unordered_map<uint32_t, bool> m_subSwitches;
    Zavediduver::Logger m_logger;
};

} // namespace Zaro
