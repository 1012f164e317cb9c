#pragma once

#include <cstdint>

namespace Scena {

struct Color3B {
    uint8_t r = 255;
    uint8_t g = 255;
    uint8_t b = 255;

    constexpr bool operator==(const Color3B&) const = default;
};

struct Color4B {
    uint8_t r = 255;
    uint8_t g = 255;
    uint8_t b = 255;
    uint8_t a = 255;

    constexpr bool operator==(const Color4B&) const = default;
};

// Colour with float channels from 0 to 1, as shapes are drawn with.
struct Color4F {
    float r = 1.0f, g = 1.0f, b = 1.0f, a = 1.0f;

    // Each channel held to 0 to 1, times 255, rounded.
    Color4B toBytes() const;
    constexpr bool operator==(const Color4F&) const = default;
};

// The named colours, in each form. Orange's green byte is 127, as a named colour's is, though
// its float green of 0.5 converts to 128.
inline constexpr Color3B kWhite{255, 255, 255};
inline constexpr Color3B kBlack{0, 0, 0};
inline constexpr Color3B kGray{166, 166, 166};
inline constexpr Color3B kOrange{255, 127, 0};
inline constexpr Color4B kGray4B{166, 166, 166, 255};
inline constexpr Color4B kOrange4B{255, 127, 0, 255};
inline constexpr Color4F kGray4F{0.65f, 0.65f, 0.65f, 1.0f};
inline constexpr Color4F kOrange4F{1.0f, 0.5f, 0.0f, 1.0f};

} // namespace Scena
