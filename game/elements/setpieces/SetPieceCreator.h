#pragma once

#include "core/level/elements/ElementDictionaries.h"
#include "core/level/elements/MapElementID.h"
#include "core/view/nodes/VariadicNodeMediator.h"

#include <string>
#include <unordered_map>

namespace Scena {
class Node;
class Sprite;
} // namespace Scena

namespace Zaro {
class FreeMapElement;
class NumberedElementManager;
class ZOrderManager;
} // namespace Zaro

class PlayerSpriteLocator;

// The scene's speakers by name, through which the dialogue window points at who speaks.
using SpeakerNodes = std::unordered_map<std::string, Scena::Node*>;

// What the map element factory hands a set-piece creator besides the kind's row and record:
// the level's z-orders and numbered elements, the players' sprites for the pieces that watch
// them and the scene's speakers. The last two may be null (no players yet, no dialogues).
struct SetPieceContext {
    Zaro::ZOrderManager& zOrders;
    Zaro::NumberedElementManager& elements;
    PlayerSpriteLocator* players = nullptr;
    SpeakerNodes* speakers = nullptr;
};

// Builds the node of one set-piece kind and returns its mediator (the node itself belongs to
// the engine's reference counting; the caller places and adds it). Main thread only.
using SetPieceCreator = Zaro::SpriteMediator* (*)(const Zaro::FreeElementProperties& row,
                                                  Zaro::FreeMapElement* element,
                                                  SetPieceContext& context);
using SetPieceCreatorTable = std::unordered_map<Zaro::MapElementID, SetPieceCreator>;

namespace SetPieces {

// The lobby fountain (kind 30211) in a container, playing.
Zaro::SpriteMediator* CreateWaterFountain(const Zaro::FreeElementProperties& row,
                                          Zaro::FreeMapElement* element, SetPieceContext& context);

// A plain sprite holding `child` at its centre, of the child's size, that the core drives
// through the sprite's own mediator, which shows and hides nothing.
Scena::Sprite* WrapInContainer(Scena::Node* child);
// The container's mediator, after scaling it to the asset scale.
Zaro::SpriteMediator* ScaledContainerMediator(Scena::Sprite* container);
// Enters the node under the name when the scene keeps speakers; a later one of the same
// name replaces it.
void EnterSpeaker(SetPieceContext& context, const std::string& name, Scena::Node* node);

} // namespace SetPieces
