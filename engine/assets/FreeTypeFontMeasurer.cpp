/*
 * Opens a font from memory and answers widths and line heights by scaling design units by font
 * size over units per em. Whatever can fail in opening is settled in the factory, so a finished
 * measurer has a scalable face and a nonzero divisor. Advances are cached unscaled, so one entry
 * serves every font size.
 */
#include "engine/assets/FreeTypeFontMeasurer.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H

namespace Scena {

// The face reads straight from `bytes`, which therefore lives as long as it does.
struct FreeTypeFontMeasurer::Face {
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    std::vector<uint8_t> bytes;
    float unitsPerEm = 0.0f;
    float lineDistance = 0.0f;

    // The face goes first, because closing the library also frees the faces it still owns. Either
    // may be null when opening stopped halfway.
    ~Face() {
        if (face != nullptr) {
            FT_Done_Face(face);
        }
        if (library != nullptr) {
            FT_Done_FreeType(library);
        }
    }
};

std::unique_ptr<FreeTypeFontMeasurer> FreeTypeFontMeasurer::fromBytes(std::vector<uint8_t> bytes) {
    auto face = std::make_unique<Face>();
    face->bytes = std::move(bytes);
    if (face->bytes.empty() || FT_Init_FreeType(&face->library) != 0) {
        return nullptr;
    }
    if (FT_New_Memory_Face(face->library, face->bytes.data(),
                           static_cast<FT_Long>(face->bytes.size()), 0, &face->face) != 0) {
        return nullptr;
    }
    // Bitmap-only faces have no design units to scale.
    if (!FT_IS_SCALABLE(face->face) || face->face->units_per_EM == 0) {
        return nullptr;
    }
    face->unitsPerEm = float(face->face->units_per_EM);
    face->lineDistance = float(face->face->height);
    // Without a positive line distance, ascender minus descender stands in; the descender is
    // normally negative, so 800 and -200 give 1000.
    if (face->lineDistance <= 0.0f) {
        face->lineDistance = float(face->face->ascender - face->face->descender);
    }
    if (face->lineDistance <= 0.0f) {
        face->lineDistance = 1.25f * face->unitsPerEm;
    }
    return std::unique_ptr<FreeTypeFontMeasurer>(new FreeTypeFontMeasurer(std::move(face)));
}

FreeTypeFontMeasurer::FreeTypeFontMeasurer(std::unique_ptr<Face> face) : m_face(std::move(face)) {}

FreeTypeFontMeasurer::~FreeTypeFontMeasurer() = default;

float FreeTypeFontMeasurer::advance(char32_t codePoint, float fontSize) const {
    auto known = m_advances.find(codePoint);
    if (known == m_advances.end()) {
        const FT_UInt glyph = FT_Get_Char_Index(m_face->face, codePoint);
        FT_Fixed units = 0;
        // A failed lookup is cached too, as zero width.
        if (FT_Get_Advance(m_face->face, glyph, FT_LOAD_NO_SCALE, &units) != 0) {
            units = 0;
        }
        known = m_advances.emplace(codePoint, float(units)).first;
    }
    // With 2048 units per em, an advance of 1024 at size 20 gives 10.
    return known->second * fontSize / m_face->unitsPerEm;
}

float FreeTypeFontMeasurer::lineHeight(float fontSize) const {
    return m_face->lineDistance * fontSize / m_face->unitsPerEm;
}

} // namespace Scena
