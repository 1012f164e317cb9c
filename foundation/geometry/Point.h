#pragma once

#include "foundation/utilities/BinaryStream.h"
#include "foundation/utilities/ByteReader.h"
#include "foundation/utilities/Iterables.h"
#include "foundation/utilities/Serializable.h"

#include <cstddef>
#include <cstdint>
#include <functional>

namespace GeometryLib {

// Integer point: a grid cell (column, row) or a map position truncated to whole pixels.
// On the wire it is its key, one u32 with x in the high half and y in the low half.
class Point : public Zavediduver::Serializable {
public:
    Point() = default;
    Point(int16_t x, int16_t y) : x(x), y(y) {}

    static Point Deserialize(Zavediduver::ByteReader& in);
    static Point FromKey(uint32_t key);

    void Serialize(Zavediduver::BinaryStream& stream) const override;
    uint32_t GetReadSize() const override { return 4; }

    // The point's packed form and hash; always derived from x and y so it cannot go stale.
    uint32_t GetKey() const {
        return static_cast<uint32_t>(static_cast<uint16_t>(x)) << 16 | static_cast<uint16_t>(y);
    }

    // Priority takes no part in equality, ordering or the wire form.
    bool operator==(const Point& other) const { return x == other.x && y == other.y; }
    bool operator<(const Point& other) const { return GetKey() < other.GetKey(); }

    int16_t x = 0;
    int16_t y = 0;
    // Kept by the A* search for a node; 0 in every point built from coordinates or bytes.
    int32_t priority = 0;
};

} // namespace GeometryLib

template <>
struct std::hash<GeometryLib::Point> {
    std::size_t operator()(const GeometryLib::Point& point) const noexcept { return point.GetKey(); }
};

namespace Zavediduver {

// A point inside a plain value list takes 24 bytes: 8 uninterpreted, i16 x, i16 y, u32 key,
// i32 priority, 4 uninterpreted. The stored key is ignored and rebuilt from x and y.
template <>
struct PlainValue<GeometryLib::Point> {
    static constexpr uint32_t kSize = 24;
    static void Write(BinaryStream& stream, const GeometryLib::Point& point);
    static GeometryLib::Point Read(ByteReader& in);
};

template <>
struct MinReadSize<GeometryLib::Point> {
    static constexpr std::size_t kValue = 4;
};

} // namespace Zavediduver
