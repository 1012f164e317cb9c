#include "engine/base/Geometry.h"

#include <algorithm>
#include <cmath>

namespace Scena {

float Vec2::length() const {
    return std::hypot(x, y);
}

void Vec2::normalize() {
    const float size = length();
    if (size > 0.0f) {
        x /= size;
        y /= size;
    }
}

Vec2 Vec2::getNormalized() const {
    Vec2 out = *this;
    out.normalize();
    return out;
}

AffineTransform AffineTransform::after(const AffineTransform& inner) const {
    AffineTransform out;
    out.a = a * inner.a + c * inner.b;
    out.b = b * inner.a + d * inner.b;
    out.c = a * inner.c + c * inner.d;
    out.d = b * inner.c + d * inner.d;
    out.tx = a * inner.tx + c * inner.ty + tx;
    out.ty = b * inner.tx + d * inner.ty + ty;
    return out;
}

AffineTransform AffineTransform::inverse() const {
    // Computed in double: world points far from the origin would otherwise lose their last
    // digits on the way into a deep node and back.
    const double det = double(a) * d - double(b) * c;
    if (det == 0.0) {
        // A node scaled to zero has no inverse; every point maps to its origin.
        return {0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f};
    }
    const double ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
    AffineTransform out;
    out.a = float(ia);
    out.b = float(ib);
    out.c = float(ic);
    out.d = float(id);
    out.tx = float(-(ia * tx + ic * ty));
    out.ty = float(-(ib * tx + id * ty));
    return out;
}

Rect AffineTransform::apply(const Rect& rect) const {
    const Vec2 corners[] = {
        apply(Vec2(rect.minX(), rect.minY())), apply(Vec2(rect.maxX(), rect.minY())),
        apply(Vec2(rect.minX(), rect.maxY())), apply(Vec2(rect.maxX(), rect.maxY()))};
    float minX = corners[0].x, maxX = corners[0].x, minY = corners[0].y, maxY = corners[0].y;
    for (const Vec2& p : corners) {
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }
    return {minX, minY, maxX - minX, maxY - minY};
}

} // namespace Scena
