#pragma once

#include "core/elements/traps/BaseIntervalTrap.h"

namespace Zaro {

// A free-running interval trap: after its start offset it cycles start, active, exit for ever
// and acts only while active. A disabled trap acts exactly when its record says it is
// initially on.
class IntervalTrap : public BaseIntervalTrap {
public:
    using BaseIntervalTrap::BaseIntervalTrap;

    bool ShouldInteract(const GeometryLib::Point& grid, SteerableUnit* unit) override;
    void Update(float seconds) override;

    // Half the transition each: the time the presentation has to rise and to sink.
    float GetStartDuration() const;
    float GetExitDuration() const;
};

// A beam: a column of cells below the position cell. The position cell acts from the start
// of the cycle, the rest of the line only while active.
class LineIntervalTrap : public IntervalTrap {
public:
    using IntervalTrap::IntervalTrap;

    bool ShouldInteract(const GeometryLib::Point& grid, SteerableUnit* unit) override;
};

} // namespace Zaro
