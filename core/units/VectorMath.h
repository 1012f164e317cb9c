#pragma once

#include "foundation/geometry/FPoint.h"

namespace Zaro {

// Vector helpers of the movement model. All arithmetic is f32 so that server and clients
// agree to the bit.

float Length(const GeometryLib::FPoint& v);

// The unit vector along v, or (0, 0) for the zero vector.
GeometryLib::FPoint Direction(const GeometryLib::FPoint& v);

// True when both components lie strictly between -0.2 and 0.2: the band in which the
// movement model treats a vector as no movement at all.
bool IsInsideDeadBand(const GeometryLib::FPoint& v);

// v limited to length L: unchanged when it is no longer than L, zero inside the dead band,
// otherwise scaled to length L. Every speed and force limit goes through this. A finite
// vector too long to square in f32 is scaled too.
GeometryLib::FPoint limit(const GeometryLib::FPoint& v, float L);

// Turns v counter-clockwise (y up) by the angle in radians.
GeometryLib::FPoint Rotate(const GeometryLib::FPoint& v, float radians);

} // namespace Zaro
