#pragma once

namespace Zaro {

class ActionData;

// Told about every action that has fired, so that events bound to it can follow.
class ActionEventTrigger {
public:
    virtual ~ActionEventTrigger() = default;
    virtual void Update(ActionData* action) = 0;
};

} // namespace Zaro
