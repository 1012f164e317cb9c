#pragma once

#include "foundation/geometry/FPoint.h"
#include "foundation/geometry/Point.h"

namespace GeometryLib {

// Integer rectangle. Which corner `corner` is, and whether units are cells or pixels, is up to
// the record or function that holds it.
class Rect : public Zavediduver::Serializable {
public:
    Rect() = default;
    Rect(uint32_t width, uint32_t height, Point corner) : width(width), height(height), corner(corner) {}

    static Rect Deserialize(Zavediduver::ByteReader& in);

    void Serialize(Zavediduver::BinaryStream& stream) const override;
    uint32_t GetReadSize() const override { return 12; }

    bool operator==(const Rect& other) const {
        return width == other.width && height == other.height && corner == other.corner;
    }

    uint32_t width = 0;
    uint32_t height = 0;
    Point corner;
};

// Float rectangle spanning origin to origin + (width, height); origin is the lowest corner.
class FRect : public Zavediduver::Serializable {
public:
    FRect() = default;
    FRect(float width, float height, FPoint origin) : width(width), height(height), origin(origin) {}

    static FRect Deserialize(Zavediduver::ByteReader& in);

    void Serialize(Zavediduver::BinaryStream& stream) const override;
    uint32_t GetReadSize() const override { return 16; }

    bool operator==(const FRect& other) const {
        return width == other.width && height == other.height && origin == other.origin;
    }

    float width = 0.0f;
    float height = 0.0f;
    FPoint origin;
};

} // namespace GeometryLib
