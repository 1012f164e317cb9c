#pragma once

#include "foundation/geometry/Rect.h"
#include "foundation/utilities/ByteReader.h"
#include "foundation/utilities/Iterables.h"
#include "foundation/utilities/Serializable.h"

#include <cstdint>
#include <vector>

namespace Zaro {

// An area of a camera region whose entry moves the camera to another region. Map pixels,
// corner at the upper left.
class TransitionRegion : public Zavediduver::Serializable {
public:
    TransitionRegion() = default;
    TransitionRegion(uint32_t targetRegion, GeometryLib::Rect area)
        : targetRegion(targetRegion), area(area) {}

    static TransitionRegion Deserialize(Zavediduver::ByteReader& in);

    void Serialize(Zavediduver::BinaryStream& stream) const override;
    uint32_t GetReadSize() const override { return 16; }

    bool operator==(const TransitionRegion& other) const {
        return targetRegion == other.targetRegion && area == other.area;
    }

    uint32_t targetRegion = 0;
    GeometryLib::Rect area;
};

// The rectangles the camera keeps its view in, numbered in file order, each with its list of
// transition areas at the same index.
struct CameraRegions {
    std::vector<GeometryLib::Rect> regions;
    std::vector<std::vector<TransitionRegion>> transitions;
};

// Whether a map point lies in a camera rectangle: corner (x, y) is the upper-left corner, so
// the rectangle spans [x, x + w) by [y - h, y) (map y grows upward).
bool IsInCameraRect(const GeometryLib::Rect& rect, const GeometryLib::FPoint& point);

} // namespace Zaro

template <> struct Zavediduver::MinReadSize<Zaro::TransitionRegion> {
    static constexpr std::size_t kValue = 16;
};
