#pragma once

#include "engine/Geometry.h"
#include "engine/Ref.h"

#include <string>

namespace Scena {

// A named picture: a rectangle of a texture and the size it stands for when drawn.
class SpriteFrame : public Ref {
public:
    static SpriteFrame* create(const std::string& name, const Rect& rect);
    bool init(const std::string& name, const Rect& rect);

    const std::string& getName() const { return m_name; }
    const Rect& getRect() const { return m_rect; }
    const Size& getOriginalSize() const { return m_rect.size; }

private:
    std::string m_name;
    Rect m_rect;
};

} // namespace Scena
