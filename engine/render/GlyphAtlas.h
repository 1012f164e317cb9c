#pragma once

#include "engine/assets/Image.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace Scena {

// Glyphs rasterised with FreeType into one picture that every label draws from: white with
// the glyph's coverage as alpha (premultiplied), each glyph plain or as its outline (the
// glyph grown by the outline width, drawn under the plain one). Glyphs are rendered unhinted
// at the label's font size, matching the unhinted advances its layout used. The picture is
// 1024 pixels wide and grows in height up to kMaxHeight; when a frame's glyphs do not fit,
// the renderer clears it and adds them again. CPU only: the renderer uploads it.
class GlyphAtlas {
public:
    static constexpr int kWidth = 1024;
    static constexpr int kMaxHeight = 4096;

    // A font file as the atlas reads it. Metrics are in pixels per pixel of font size.
    class Face;
    struct FontMetrics {
        float ascender = 0.0f;
        float descender = 0.0f;
    };
    struct Glyph {
        // Placement at its size: the left edge from the pen, the top edge above the baseline,
        // in pixels; and where it lies in the atlas. Zero size for a blank (a space).
        int left = 0;
        int top = 0;
        int width = 0;
        int height = 0;
        int x = 0;
        int y = 0;
    };

    GlyphAtlas();
    ~GlyphAtlas();
    GlyphAtlas(const GlyphAtlas&) = delete;
    GlyphAtlas& operator=(const GlyphAtlas&) = delete;

    // The font file under the asset root; null when it cannot be read (said once in the log).
    Face* face(const std::string& fontFile);
    FontMetrics metrics(const Face& face) const;
    // A glyph at a font size with an outline width in pixels (0: the plain glyph); null when
    // it does not fit in the atlas (`isFull` tells then).
    const Glyph* glyph(Face& face, float fontSize, int outline, char32_t codePoint);

    bool isFull() const { return m_full; }
    // Forgets every glyph (faces stay).
    void clear();

    const Image& image() const { return m_image; }
    // Counts every change to the picture, so an uploader knows when to upload.
    uint64_t version() const { return m_version; }
    // Rows changed since the last call, [first, last); empty when none.
    std::pair<int, int> takeChangedRows();

private:
    struct Library;
    // Room for a box of this size; false when the atlas cannot grow further.
    bool place(int width, int height, int& x, int& y);

    std::unique_ptr<Library> m_library;
    std::map<std::string, std::unique_ptr<Face>> m_faces;
    std::unordered_map<uint64_t, Glyph> m_glyphs;
    Image m_image;
    // Shelves: rows of glyphs, each as tall as its tallest, filled left to right.
    struct Shelf {
        int y = 0;
        int height = 0;
        int used = 0;
    };
    std::vector<Shelf> m_shelves;
    int m_nextShelfY = 0;
    bool m_full = false;
    uint64_t m_version = 0;
    int m_changedFirst = 0;
    int m_changedLast = 0;
};

} // namespace Scena
