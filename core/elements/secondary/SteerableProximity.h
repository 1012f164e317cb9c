#pragma once

#include "foundation/geometry/Point.h"

#include <utility>
#include <vector>

namespace Zaro {

struct SteerableUnit;

// Whether player units are still standing where they stepped: doors, plaques and scripted
// waits note a unit on its cell and forget it once it leaves.
class SteerableProximity {
public:
    // The tracked units with their noted cells, in the order they were first noted.
    using Trackings = std::vector<std::pair<SteerableUnit*, GeometryLib::Point>>;

    virtual ~SteerableProximity() = default;
    virtual void Track(SteerableUnit* unit, const GeometryLib::Point& cell) = 0;
    virtual bool IsInRange(SteerableUnit* unit, const GeometryLib::Point& cell) const = 0;
    virtual void Update() = 0;
    virtual bool HasTrackings() const = 0;
    virtual const Trackings& GetTrackedSteerables() const = 0;
};

} // namespace Zaro
