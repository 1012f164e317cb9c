/*
 * Gives map elements and traps a simple look through the core's factory interfaces. The factories
 * pass a frame name, the grid's tile size and a fallback colour to MakePlainSprite and return the
 * mediator of the sprite it makes.
 */
#include "game/scenes/ingame/PlainPresentations.h"

#include "core/level/elements/FreeMapElement.h"
#include "core/level/grid/GridMap.h"
#include "engine/assets/SpriteFrameCache.h"
#include "engine/nodes/DrawNode.h"
#include "game/scenes/nodes/MediatedSprite.h"

#include <limits>

namespace {

// The side of a frame that fills one tile: on a grid with 80-pixel tiles, sprites are scaled by
// 0.5.
constexpr float kFramePixels = 160.0f;
constexpr uint32_t kTrapColour = 0xC0392BFF;
constexpr uint32_t kElementColour = 0x8E7CC3FF;

// Red sits in the top byte and alpha in the lowest: 0xC0392BFF gives 192, 57, 43 and 255, each
// divided by 255.
Scena::Color4F Colour(uint32_t rgba) {
    return Scena::Color4F{static_cast<float>((rgba >> 24) & 0xFF) / 255.0f,
                          static_cast<float>((rgba >> 16) & 0xFF) / 255.0f,
                          static_cast<float>((rgba >> 8) & 0xFF) / 255.0f,
                          static_cast<float>(rgba & 0xFF) / 255.0f};
}

float TileSize(const Zaro::GridMap& grid) {
    return static_cast<float>(grid.GetProperties().tileSize);
}

} // namespace

MediatedSprite* MakePlainSprite(const std::string& frame, float tileSize, uint32_t rgba) {
    MediatedSprite* sprite = nullptr;
    if (!frame.empty() &&
        Scena::SpriteFrameCache::getInstance().getSpriteFrameByName(frame) != nullptr) {
        sprite = MediatedSprite::create(frame);
    }
    // Also reached when the frame exists but its sprite could not be made.
    if (sprite == nullptr) {
        sprite = MediatedSprite::create();
        sprite->setContentSize(Scena::Size(kFramePixels, kFramePixels));
        Scena::DrawNode* square = Scena::DrawNode::create();
        // The 8-pixel margin leaves a 144-pixel square, so neighbouring squares stay visibly
        // apart.
        square->drawSolidRect(Scena::Vec2(8.0f, 8.0f),
                              Scena::Vec2(kFramePixels - 8.0f, kFramePixels - 8.0f), Colour(rgba));
        sprite->addChild(square, -1);
    }
    sprite->setScale(tileSize / kFramePixels);
    return sprite;
}

void AddPlainFloor(Scena::Node& mapNode) {
    const Scena::Size size = mapNode.getContentSize();
    Scena::DrawNode* floor = Scena::DrawNode::create();
    floor->drawSolidRect(Scena::Vec2(0.0f, 0.0f), Scena::Vec2(size.width, size.height),
                         Colour(0xE8D9B5FF));
    // The lowest possible order keeps the floor beneath children with any higher one.
    mapNode.addChild(floor, std::numeric_limits<int>::min());
}

Zaro::SpriteMediator*
PlainMapElement2DFactory::DoCreateWholeTileElement(const Zaro::TileElementProperties& row,
                                                   Zaro::WholeTileMapElement*) {
    return MakePlainSprite(row.spriteFrameName, TileSize(m_grid), kElementColour)->GetMediator();
}

Zaro::SpriteMediator*
PlainMapElement2DFactory::DoCreateFreeElement(const Zaro::FreeElementProperties& row,
                                              Zaro::FreeMapElement*) {
    return MakePlainSprite(row.spriteFrameName, TileSize(m_grid), kElementColour)->GetMediator();
}

// The empty frame name skips the sheet lookup, so a trap is drawn as the coloured square.
Zaro::NodeMediator* PlainTrap2DFactory::DoCreate(Zaro::Trap*) {
    MediatedSprite* sprite = MakePlainSprite("", TileSize(m_grid), kTrapColour);
    sprite->setOpacity(200);
    return sprite->GetMediator();
}
