#pragma once

#include "core/units/EffectResult.h"

namespace Zaro {

class Lever;

// What pulling a lever did; the map events read the lever's new position from it.
class LeverEffectResult : public EffectResult {
public:
    LeverEffectResult(SteerableUnit* unit, Applied applied, Lever* lever)
        : EffectResult(EffectID::Lever, unit, applied), lever(lever) {}

    Lever* lever;
};

} // namespace Zaro
