#pragma once

#include "foundation/geometry/Point.h"
#include "foundation/utilities/Iterables.h"
#include "foundation/utilities/Serializable.h"

#include <cstdint>
#include <vector>

namespace Zaro {

// One waypoint of a race course: a race checkpoint and the cells leading to the next one.
class RaceWaypoint : public Zavediduver::Serializable {
public:
    static RaceWaypoint Deserialize(Zavediduver::ByteReader& in);

    void Serialize(Zavediduver::BinaryStream& stream) const override;
    uint32_t GetReadSize() const override;

    bool operator==(const RaceWaypoint& other) const {
        return checkpointNumber == other.checkpointNumber && points == other.points;
    }

    // Element number of the race checkpoint at this waypoint.
    uint32_t checkpointNumber = 0;
    // Cells between this checkpoint and the next, in order.
    std::vector<GeometryLib::Point> points;
};

} // namespace Zaro

template <> struct Zavediduver::MinReadSize<Zaro::RaceWaypoint> {
    static constexpr std::size_t kValue = 8;
};
