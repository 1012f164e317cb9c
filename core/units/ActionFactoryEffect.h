#pragma once

#include "core/units/Effect.h"

#include <memory>
#include <vector>

namespace Zaro {

class ActionData;
class ActionFactory;

// Runs map actions on contact (scripted units with contact actions): every action's command
// is made and executed at once, in list order, for the unit that touched.
class ActionFactoryEffect : public Effect {
public:
    // The actions belong to the element's record, which must outlive the effect.
    ActionFactoryEffect(ActionFactory& factory, std::vector<std::unique_ptr<ActionData>>& actions)
        : m_factory(factory), m_actions(actions) {}

    std::unique_ptr<EffectResult> Apply(SteerableUnit* unit) override;

private:
    ActionFactory& m_factory;
    std::vector<std::unique_ptr<ActionData>>& m_actions;
};

} // namespace Zaro
