#pragma once

#include "core/view/factories/MapElement2DFactory.h"
#include "core/view/factories/Trap2DFactory.h"

#include <string>
#include <unordered_map>

namespace Scena {
class Node;
}

class MediatedSprite;

// The plain look of a level until the element and trap presentations arrive: every map element
// shows its kind's frame and every trap a red tile, with no animation. Each stays behind the core's
// factory interface, so the real presentations replace them without a change to the scene.

// The speakers of dialogues, by name, as the dialogue window points at them.
using SpeakerNodes = std::unordered_map<std::string, Scena::Node*>;

// A sprite of the named frame, or, when the sprite sheets lack it, a square of the colour of
// the frame's size; scaled to `tileSize` map pixels per 160 frame pixels.
MediatedSprite* MakePlainSprite(const std::string& frame, float tileSize, uint32_t rgba);

// A plain floor under the whole map, for maps whose cells have no floor elements of their own.
void AddPlainFloor(Scena::Node& mapNode);

class PlainMapElement2DFactory final : public Zaro::MapElement2DFactory {
public:
    using MapElement2DFactory::MapElement2DFactory;

    // Not owned; the plain look tracks no speakers, but keeps the table for the scene.
    void SetSpeakerNodes(SpeakerNodes* nodes) { m_speakers = nodes; }

protected:
    Zaro::SpriteMediator* DoCreateWholeTileElement(const Zaro::TileElementProperties& row,
                                                   Zaro::WholeTileMapElement* element) override;
    Zaro::SpriteMediator* DoCreateFreeElement(const Zaro::FreeElementProperties& row,
                                              Zaro::FreeMapElement* element) override;

private:
    SpeakerNodes* m_speakers = nullptr;
};

class PlainTrap2DFactory final : public Zaro::Trap2DFactory {
public:
    using Trap2DFactory::Trap2DFactory;

protected:
    Zaro::NodeMediator* DoCreate(Zaro::Trap* trap) override;
};
