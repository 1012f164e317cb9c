/*
 * Flips a numbered multi lever at each pull and lets the lever's virtual AreAllLeversOn decide
 * whether commands run. The result says Yes only when that test passed, even though the lever
 * turns either way.
 */
#include "core/elements/levers/MultiLeverEffect.h"

#include "core/elements/NumberedElementManager.h"
#include "core/elements/levers/LeverEffectResult.h"
#include "core/elements/levers/MultiLever.h"
#include "foundation/utilities/Command.h"

namespace Zaro {

MultiLeverEffect::MultiLeverEffect(LeverEffect::Commands onCommands,
                                   LeverEffect::Commands offCommands,
                                   NumberedElementManager& elements, uint32_t leverNumber)
    : m_onCommands(std::move(onCommands)), m_offCommands(std::move(offCommands)),
      m_elements(elements), m_leverNumber(leverNumber) {}

MultiLeverEffect::~MultiLeverEffect() = default;

std::unique_ptr<EffectResult> MultiLeverEffect::Apply(SteerableUnit* unit) {
    using Applied = EffectResult::Applied;
    auto* lever = m_elements.GetElement<MultiLever>(m_leverNumber);
    bool applied = false;
    if (lever->IsOn()) {
        // Tested before TurnOff because the base test includes the lever's own position and would
        // fail afterwards.
        if (lever->AreAllLeversOn()) {
            ExecuteFor(m_offCommands, unit);
            applied = true;
        }
        lever->TurnOff();
    } else {
        lever->TurnOn();
        // Tested after TurnOn for the same reason. With sub-switches 3 and 5 both on, this pull
        // completes the set; with 5 off, the lever turns on but the result is No.
        if (lever->AreAllLeversOn()) {
            ExecuteFor(m_onCommands, unit);
            applied = true;
        }
    }
    return std::make_unique<LeverEffectResult>(unit, applied ? Applied::Yes : Applied::No, lever);
}

} // namespace Zaro
