#pragma once

#include "core/elements/levers/LeverEffect.h"
#include "core/units/UnitTriggeredCommand.h"

#include <cstdint>

namespace Zaro {

class NumberedElementManager;

// The effect of a multi lever: the lever flips at every pull, and its commands run only when
// the pull finds (or makes) the set complete. It looks its lever up by number at every pull.
class MultiLeverEffect : public Effect {
public:
    MultiLeverEffect(LeverEffect::Commands onCommands, LeverEffect::Commands offCommands,
                     NumberedElementManager& elements, uint32_t leverNumber);
    ~MultiLeverEffect() override;

    // Throws std::runtime_error when the number names no multi lever.
    std::unique_ptr<EffectResult> Apply(SteerableUnit* unit) override;

    // For the switch commands; no unit ran them.
    void ExecuteOnCommands() const { ExecuteFor(m_onCommands, nullptr); }
    void ExecuteOffCommands() const { ExecuteFor(m_offCommands, nullptr); }

private:
    LeverEffect::Commands m_onCommands;
    LeverEffect::Commands m_offCommands;
    NumberedElementManager& m_elements;
    uint32_t m_leverNumber;
};

} // namespace Zaro
