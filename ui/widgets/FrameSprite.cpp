/*
 * Tries the cached frame first; a null from that lookup leads to the warning and a plain sprite.
 */
#include "ui/widgets/FrameSprite.h"

#include "engine/base/EngineLog.h"
#include "engine/nodes/Sprite.h"

Scena::Sprite* CreateFrameSprite(const std::string& frameName) {
    if (Scena::Sprite* sprite = Scena::Sprite::createWithSpriteFrameName(frameName)) {
        return sprite;
    }
    Scena::logMessage(Scena::LogLevel::Warning, "no sprite frame " + frameName);
    return Scena::Sprite::create();
}
