/*
 * Builds frames from a name, a texture name and a rectangle; both factories end in init, which
 * leaves offset and rotation to their setters.
 */
#include "engine/assets/SpriteFrame.h"

namespace Scena {

SpriteFrame* SpriteFrame::create(const std::string& name, const Rect& rect) {
    // An empty texture name, and a full size equal to the rectangle, so the frame counts as
    // untrimmed.
    return create(name, std::string(), rect, rect.size);
}

SpriteFrame* SpriteFrame::create(const std::string& name, const std::string& texture,
                                 const Rect& rect, const Size& originalSize) {
    return createObject<SpriteFrame>(name, texture, rect, originalSize);
}

bool SpriteFrame::init(const std::string& name, const std::string& texture, const Rect& rect,
                       const Size& originalSize) {
    m_name = name;
    m_texture = texture;
    m_rect = rect;
    m_originalSize = originalSize;
    return true;
}

} // namespace Scena
