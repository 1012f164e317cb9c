#pragma once

#include "core/units/Steerable.h"
#include "core/units/Steerer.h"

namespace Zaro {

// A unit and the steerer that moves it. The steerer refers to the steerable by address, so
// a unit is never copied or moved once built.
struct SteerableUnit {
    SteerableUnit() : steerer(steerable) {}
    SteerableUnit(const SteerableUnit&) = delete;
    SteerableUnit& operator=(const SteerableUnit&) = delete;

    Steerable steerable;
    Steerer steerer;
};

} // namespace Zaro
