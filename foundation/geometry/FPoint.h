#pragma once

#include "foundation/geometry/Point.h"

namespace GeometryLib {

// Float map point (pixels, y up); also used for velocities, forces and input points.
class FPoint : public Zavediduver::Serializable {
public:
    FPoint() = default;
    FPoint(float x, float y) : x(x), y(y) {}

    static FPoint Deserialize(Zavediduver::ByteReader& in);

    void Serialize(Zavediduver::BinaryStream& stream) const override;
    uint32_t GetReadSize() const override { return 8; }

    bool operator==(const FPoint& other) const { return x == other.x && y == other.y; }

    FPoint operator+(const FPoint& o) const { return FPoint(x + o.x, y + o.y); }
    FPoint operator-(const FPoint& o) const { return FPoint(x - o.x, y - o.y); }
    FPoint operator*(float s) const { return FPoint(x * s, y * s); }
    FPoint& operator+=(const FPoint& o) { x += o.x; y += o.y; return *this; }
    FPoint& operator-=(const FPoint& o) { x -= o.x; y -= o.y; return *this; }

    float x = 0.0f;
    float y = 0.0f;
};

// Truncates each coordinate toward zero and narrows it to 16 bits. Total: NaN gives 0 and
// values beyond the 16-bit range saturate.
Point FPointToPoint(const FPoint& point);
// Converts each coordinate exactly.
FPoint PointToFPoint(const Point& point);

// Float to a 16-bit integer, truncating toward zero; NaN gives 0, out-of-range saturates.
int16_t TruncateToInt16(float value);

} // namespace GeometryLib
