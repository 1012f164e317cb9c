#pragma once

#include <string>

namespace Scena {
class Sprite;
} // namespace Scena

// A sprite of a named frame of the sprite-frame cache. When the cache has no such frame the
// sprite is empty and the log says so: a missing picture leaves a gap, not a broken widget.
// Null only when no sprite can be made at all.
Scena::Sprite* CreateFrameSprite(const std::string& frameName);
