#pragma once

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"

#include <string>

namespace Scena {

// A named picture: a rectangle of a texture, the size it stands for when drawn (a trimmed
// frame is smaller than that), and the offset of the trimmed rectangle's centre from the
// centre of the full size.
class SpriteFrame : public Ref {
public:
    static SpriteFrame* create(const std::string& name, const Rect& rect);
    static SpriteFrame* create(const std::string& name, const std::string& texture,
                               const Rect& rect, const Size& originalSize);
    bool init(const std::string& name, const std::string& texture, const Rect& rect,
              const Size& originalSize);

    const std::string& getName() const { return m_name; }
    const std::string& getTextureName() const { return m_texture; }
    const Rect& getRect() const { return m_rect; }
    const Size& getOriginalSize() const { return m_originalSize; }
    const Vec2& getOffset() const { return m_offset; }
    void setOffset(const Vec2& offset) { m_offset = offset; }
    // Whether the sheet stores the rectangle turned a quarter turn.
    bool isRotated() const { return m_rotated; }
    void setRotated(bool rotated) { m_rotated = rotated; }

private:
    std::string m_name;
    std::string m_texture;
    Rect m_rect;
    Size m_originalSize;
    Vec2 m_offset;
    bool m_rotated = false;
};

} // namespace Scena
