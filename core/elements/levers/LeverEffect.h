#pragma once

#include "core/units/Effect.h"

#include <memory>
#include <vector>

namespace Zavediduver {
class Command;
}

namespace Zaro {

class Lever;

// Flips its lever and runs the commands of the new position, in record order. A unit that is
// dying or exiting flips nothing.
class LeverEffect : public Effect {
public:
    using Commands = std::vector<std::unique_ptr<Zavediduver::Command>>;

    LeverEffect(Commands onCommands, Commands offCommands);
    ~LeverEffect() override;

    // Set once, after the lever exists.
    void SetLever(Lever* lever) { m_lever = lever; }
    std::unique_ptr<EffectResult> Apply(SteerableUnit* unit) override;

    // For the switch commands, which turn the lever themselves; no unit ran them.
    void ExecuteOnCommands() const;
    void ExecuteOffCommands() const;

private:
    Commands m_onCommands;
    Commands m_offCommands;
    Lever* m_lever = nullptr;
};

} // namespace Zaro
