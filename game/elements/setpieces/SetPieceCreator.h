#pragma once

#include "game/elements/factory/ElementHooks.h"

namespace Scena {
class Node;
class Sprite;
} // namespace Scena

// The set pieces are creators that the presentation libraries lend the map element factory
// (ElementHooks.h); these are the helpers they share, and the fountain's, which lives here.
// Main thread only.
namespace SetPieces {

// The lobby fountain (kind 30211) in a container, playing.
Zaro::SpriteMediator* CreateWaterFountain(MapElementKivo2DFactory& factory,
                                          const Zaro::FreeElementProperties& row,
                                          Zaro::FreeMapElement* element);

// A plain sprite holding `child` at its centre, of the child's size, that the core drives
// through the sprite's own mediator, which shows and hides nothing; null without a child.
Scena::Sprite* WrapInContainer(Scena::Node* child);
// The container's mediator, after scaling it to the asset scale; null without a container.
Zaro::SpriteMediator* ScaledContainerMediator(Scena::Sprite* container);

} // namespace SetPieces
