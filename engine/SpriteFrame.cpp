/*
 * Creates sprite frames that hold a copied name and rectangle; their initialisation cannot fail.
 */
#include "engine/SpriteFrame.h"

namespace Scena {

SpriteFrame* SpriteFrame::create(const std::string& name, const Rect& rect) {
    return createObject<SpriteFrame>(name, rect);
}

bool SpriteFrame::init(const std::string& name, const Rect& rect) {
    m_name = name;
    m_rect = rect;
    return true;
}

} // namespace Scena
