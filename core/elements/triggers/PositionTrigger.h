#pragma once

#include "foundation/geometry/Point.h"
#include "foundation/utilities/Logger.h"

namespace Zaro {

struct SteerableUnit;

// A trigger that reacts to the grid cell a player unit stands on, once per server step.
class PositionTrigger {
public:
    virtual ~PositionTrigger() = default;
    virtual void Update(const GeometryLib::Point& cell, unsigned int clientId,
                        SteerableUnit* unit) = 0;
    // An empty trigger is left out of the step for good.
    virtual bool Empty() const = 0;

protected:
    Zavediduver::Logger m_logger;
};

} // namespace Zaro
