#pragma once

#include "core/elements/levers/MultiLever.h"

#include <cstdint>
#include <unordered_set>

namespace Zaro {

class SelectiveMultiSwitchElement;

// A multi lever with one right combination: every required sub-switch on and no other one on.
// The lever's own position is not part of the test.
class SelectiveMultiLever : public MultiLever {
public:
    SelectiveMultiLever(SelectiveMultiSwitchElement* record, std::unique_ptr<Effect> effect,
                        const GridMap& grid);

    bool AreAllLeversOn() const override;
    void SetLeverNumberOn(unsigned int number) override;
    void SetLeverNumberOff(unsigned int number) override;

private:
    SelectiveMultiSwitchElement* m_record;
    std::unordered_set<uint32_t> m_required;
    std::unordered_set<uint32_t> m_wronglyOn;
};

} // namespace Zaro
