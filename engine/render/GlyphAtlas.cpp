/*
 * Rasterises glyphs through FreeType and packs them into one growing RGBA picture. A request is
 * looked up by a packed 64-bit key; on a miss the glyph is rendered, given a box on a shelf,
 * copied in, and its rows are added to the changed range, which takeChangedRows hands out and
 * resets. Glyph pointers hold until clear, which empties the picture and the shelves but leaves
 * the faces, and so their ids, alone.
 */
#include "engine/render/GlyphAtlas.h"

#include "engine/assets/FileUtils.h"
#include "engine/base/EngineLog.h"

#include <algorithm>
#include <cmath>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_GLYPH_H
#include FT_STROKER_H

namespace Scena {

namespace {

constexpr int kFirstHeight = 256;
// Between glyphs, so that linear filtering never reaches a neighbour.
constexpr int kPadding = 1;

} // namespace

struct GlyphAtlas::Library {
    FT_Library library = nullptr;
    FT_Stroker stroker = nullptr;

    ~Library() {
        if (stroker != nullptr) {
            FT_Stroker_Done(stroker);
        }
        if (library != nullptr) {
            FT_Done_FreeType(library);
        }
    }
};

// FreeType reads straight from `bytes`, which therefore lives as long as the face.
class GlyphAtlas::Face {
public:
    // The body runs before `bytes` is destroyed, so FreeType closes the face while its data is
    // still there.
    ~Face() {
        if (face != nullptr) {
            FT_Done_Face(face);
        }
    }

    std::vector<uint8_t> bytes;
    FT_Face face = nullptr;
    uint64_t id = 0;
    // The size last set on the face, in 1/64 pixel. Requests are at least 64, so the 0 here makes
    // the first glyph set it.
    FT_F26Dot6 size = 0;
};

GlyphAtlas::GlyphAtlas()
    : m_library(std::make_unique<Library>()), m_image(kWidth, kFirstHeight),
      m_changedLast(kFirstHeight) {
    // If either call fails the stroker stays null, and face() then gives out no font.
    if (FT_Init_FreeType(&m_library->library) != 0 ||
        FT_Stroker_New(m_library->library, &m_library->stroker) != 0) {
        logMessage(LogLevel::Error, "FreeType does not start; labels are not drawn");
    }
}

GlyphAtlas::~GlyphAtlas() {
    // Faces go before the library that made them.
    m_faces.clear();
}

GlyphAtlas::Face* GlyphAtlas::face(const std::string& fontFile) {
    auto known = m_faces.find(fontFile);
    if (known != m_faces.end()) {
        return known->second.get();
    }
    auto face = std::make_unique<Face>();
    face->bytes = FileUtils::getInstance().getDataFromFile(fontFile);
    // Failed files get an entry too and none is erased while the atlas lives, so the map's size is
    // an unused id.
    face->id = m_faces.size();
    if (m_library->stroker == nullptr || face->bytes.empty() ||
        FT_New_Memory_Face(m_library->library, face->bytes.data(), FT_Long(face->bytes.size()), 0,
                           &face->face) != 0 ||
        !FT_IS_SCALABLE(face->face) || face->face->units_per_EM == 0) {
        logMessage(LogLevel::Warning, "font file " + fontFile + " cannot be drawn");
        face.reset();
    }
    Face* result = face.get();
    // A null is stored as well: later requests for a bad file end at the lookup, with no second
    // read or warning.
    m_faces.emplace(fontFile, std::move(face));
    return result;
}

GlyphAtlas::FontMetrics GlyphAtlas::metrics(const Face& face) const {
    // With 1000 units per em an ascender of 800 gives 0.8, which is 16 pixels at font size 20.
    const float units = float(face.face->units_per_EM);
    return {float(face.face->ascender) / units, float(face.face->descender) / units};
}

const GlyphAtlas::Glyph* GlyphAtlas::glyph(Face& face, float fontSize, int outline,
                                           char32_t codePoint) {
    // In 1/64 pixel: 24 becomes 1536. The clamp keeps the size at or below 65472, which fits 16
    // bits, and the outline width within 10 bits.
    const auto size = FT_F26Dot6(std::lround(std::clamp(fontSize, 1.0f, 1023.0f) * 64.0f));
    const int width = std::clamp(outline, 0, 1023);
    // Code point in bits 0 to 20, outline width from 21, size from 31, face id from 47. The clamps
    // above keep the fields from running into each other.
    const uint64_t key = (face.id << 47) | (uint64_t(size) << 31) | (uint64_t(width) << 21) |
                         (uint64_t(codePoint) & 0x1FFFFF);
    auto known = m_glyphs.find(key);
    if (known != m_glyphs.end()) {
        return &known->second;
    }
    Glyph glyph;
    if (face.size != size) {
        // At 72 dots per inch a point is a pixel, so the size counts pixels.
        FT_Set_Char_Size(face.face, 0, size, 72, 72);
        face.size = size;
    }
    FT_Glyph outlineGlyph = nullptr;
    const FT_UInt index = FT_Get_Char_Index(face.face, FT_ULong(codePoint));
    if (FT_Load_Glyph(face.face, index, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) == 0 &&
        FT_Get_Glyph(face.face->glyph, &outlineGlyph) == 0) {
        if (width > 0) {
            // The radius is in 1/64 pixel too: a width of 3 gives 192. The outside border then
            // replaces the plain outline.
            FT_Stroker_Set(m_library->stroker, FT_Fixed(width) * 64, FT_STROKER_LINECAP_ROUND,
                           FT_STROKER_LINEJOIN_ROUND, 0);
            FT_Glyph_StrokeBorder(&outlineGlyph, m_library->stroker, 0, 1);
        }
        if (FT_Glyph_To_Bitmap(&outlineGlyph, FT_RENDER_MODE_NORMAL, nullptr, 1) == 0) {
            const auto* bitmap = reinterpret_cast<FT_BitmapGlyph>(outlineGlyph);
            const FT_Bitmap& rows = bitmap->bitmap;
            glyph.left = bitmap->left;
            glyph.top = bitmap->top;
            glyph.width = int(rows.width);
            glyph.height = int(rows.rows);
            if (glyph.width + 2 * kPadding > kWidth || glyph.height + 2 * kPadding > kMaxHeight) {
                // No atlas holds it; it stays blank rather than filling the atlas each frame.
                glyph.width = glyph.height = 0;
            }
            // Running out of room is not cached, so the same request can succeed after clear().
            if (glyph.width > 0 && glyph.height > 0 &&
                !place(glyph.width + 2 * kPadding, glyph.height + 2 * kPadding, glyph.x, glyph.y)) {
                FT_Done_Glyph(outlineGlyph);
                return nullptr;
            }
            glyph.x += kPadding;
            glyph.y += kPadding;
            for (int y = 0; y < glyph.height && rows.pixel_mode == FT_PIXEL_MODE_GRAY; ++y) {
                // Rows lie `pitch` bytes apart, which may differ from the width.
                const uint8_t* from = rows.buffer + std::ptrdiff_t(y) * rows.pitch;
                uint8_t* to = m_image.pixel(glyph.x, glyph.y + y);
                for (int x = 0; x < glyph.width; ++x, to += 4) {
                    to[0] = to[1] = to[2] = to[3] = from[x];
                }
            }
            if (glyph.height > 0) {
                m_changedFirst = std::min(m_changedFirst, glyph.y);
                m_changedLast = std::max(m_changedLast, glyph.y + glyph.height);
                ++m_version;
            }
        }
    }
    if (outlineGlyph != nullptr) {
        FT_Done_Glyph(outlineGlyph);
    }
    // Glyphs that failed to load or render are kept as blanks. Pointers into an unordered_map
    // survive its rehashing, so earlier results stay valid.
    return &m_glyphs.emplace(key, glyph).first->second;
}

// Takes the first shelf that is tall enough and has width left, else opens a new one as tall as
// this box. The caller has checked the box against kWidth and kMaxHeight.
bool GlyphAtlas::place(int width, int height, int& x, int& y) {
    for (Shelf& shelf : m_shelves) {
        if (height <= shelf.height && shelf.used + width <= kWidth) {
            x = shelf.used;
            y = shelf.y;
            shelf.used += width;
            return true;
        }
    }
    // Doubles until the box fits: a box 20 high at row 250 needs 270 rows, so 256 becomes 512. The
    // added rows start at zero.
    while (m_nextShelfY + height > m_image.height) {
        if (m_image.height >= kMaxHeight) {
            m_full = true;
            return false;
        }
        // Rows stay where they are, so glyphs already placed keep their places.
        m_image.height *= 2;
        m_image.pixels.resize(std::size_t(kWidth) * std::size_t(m_image.height) * 4u);
        m_changedFirst = 0;
        m_changedLast = m_image.height;
        ++m_version;
    }
    m_shelves.push_back({m_nextShelfY, height, width});
    x = 0;
    y = m_nextShelfY;
    m_nextShelfY += height;
    return true;
}

void GlyphAtlas::clear() {
    m_glyphs.clear();
    m_shelves.clear();
    m_nextShelfY = 0;
    m_full = false;
    std::fill(m_image.pixels.begin(), m_image.pixels.end(), uint8_t(0));
    m_changedFirst = 0;
    m_changedLast = m_image.height;
    ++m_version;
}

std::pair<int, int> GlyphAtlas::takeChangedRows() {
    const std::pair<int, int> rows{m_changedFirst, m_changedLast};
    // An inverted range means nothing changed, and lets the next glyph's min and max set both
    // ends.
    m_changedFirst = m_image.height;
    m_changedLast = 0;
    return rows.first < rows.second ? rows : std::pair<int, int>{0, 0};
}

} // namespace Scena
