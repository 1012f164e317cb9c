#pragma once

#include "engine/base/Color.h"

#include <cstdint>

// The elevator's colours are bytes; the draw node takes floats.
inline Scena::Color4F ElevatorColour(const Scena::Color3B& colour, uint8_t alpha = 255) {
    return {colour.r / 255.0f, colour.g / 255.0f, colour.b / 255.0f, alpha / 255.0f};
}
