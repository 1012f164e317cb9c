#pragma once

#include <memory>
#include <string>

namespace Scena {

// How wide characters and how high lines of one font are, in points at a given font size.
// Labels lay out their text with it; a renderer draws with the same numbers.
class FontMeasurer {
public:
    virtual ~FontMeasurer() = default;

    virtual float advance(char32_t codePoint, float fontSize) const = 0;
    virtual float lineHeight(float fontSize) const = 0;

    // The measurer of a font file under the asset root: the file's own metrics when it exists
    // and loads, the fixed metrics otherwise (said once per file in the engine log). Built on
    // first use and kept for the process, keyed by the file's full path. Main thread only.
    static std::shared_ptr<const FontMeasurer> forFont(const std::string& fontFile);
    // Forgets the loaded fonts, for tests that change the files under the asset root.
    static void clearCache();
};

// The metrics used when a font cannot be measured: every character advances 0.5 x the font
// size, and a line is 1.25 x the font size high.
class FixedFontMeasurer : public FontMeasurer {
public:
    float advance(char32_t, float fontSize) const override { return 0.5f * fontSize; }
    float lineHeight(float fontSize) const override { return 1.25f * fontSize; }
};

} // namespace Scena
