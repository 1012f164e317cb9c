#pragma once

#include "engine/assets/FontMeasurer.h"

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

namespace Scena {

// The metrics of a TrueType or OpenType font read with FreeType. Advances are the font's
// unhinted design advances scaled to the size, so a layout is the same on every machine and
// at every size; the line height is the font's own line distance (ascent, descent and gap).
// A character the font lacks measures as the font's missing-glyph box does.
class FreeTypeFontMeasurer : public FontMeasurer {
public:
    // Null when the bytes are not a font FreeType can read.
    static std::unique_ptr<FreeTypeFontMeasurer> fromBytes(std::vector<uint8_t> bytes);
    ~FreeTypeFontMeasurer() override;
    FreeTypeFontMeasurer(const FreeTypeFontMeasurer&) = delete;
    FreeTypeFontMeasurer& operator=(const FreeTypeFontMeasurer&) = delete;

    float advance(char32_t codePoint, float fontSize) const override;
    float lineHeight(float fontSize) const override;

private:
    struct Face;
    explicit FreeTypeFontMeasurer(std::unique_ptr<Face> face);

    std::unique_ptr<Face> m_face;
    // Design advances by code point, filled as characters are first measured.
    mutable std::map<char32_t, float> m_advances;
};

} // namespace Scena
