#pragma once

#include "foundation/geometry/FPoint.h"

#include <cstdint>
#include <utility>

namespace Zaro {

// A screen area that may claim a pointer position and say which input it means.
class Inputable {
public:
    // The kind of an answer: 0 leaves the point to the next area, 3 claims it and sends
    // nothing, any other value is the input kind (an InputID) to send with the answer's point.
    static constexpr uint8_t kNotClaimed = 0;
    static constexpr uint8_t kConsumed = 3;

    using Answer = std::pair<GeometryLib::FPoint, uint8_t>;

    virtual ~Inputable() = default;

    // The point may come back converted into the area's own coordinates.
    virtual Answer InputAt(const GeometryLib::FPoint& screenPoint) = 0;
};

} // namespace Zaro
