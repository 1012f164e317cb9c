#pragma once

namespace Zaro {

class EffectResult;
class InteractiveMapElement;

// Told about every contact effect that was applied, with the element that applied it.
class EffectEventTrigger {
public:
    virtual ~EffectEventTrigger() = default;
    virtual void Update(EffectResult* result, InteractiveMapElement* element) = 0;
};

} // namespace Zaro
