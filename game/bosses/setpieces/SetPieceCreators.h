#pragma once

#include "game/bosses/setpieces/P3MachineSystem.h"
#include "game/elements/setpieces/SetPieceCreator.h"

#include <vector>

// The set pieces of the story floors as free map elements: the rows of the map element
// factory's free dispatch that come before its fallback to plain decor, and their creators.
// Every node a creator returns is scaled to the asset scale unless its creator says otherwise.
// Main thread only.
namespace SetPieces {

// The phase 3 factory's pieces on its 6 x 3 grid of 160-pixel cells: the dispenser and the
// lower belt running right, the upper belt running left, and a welding and two claw arms
// between them.
extern const std::vector<P3ConveyorTypePos> kP3FactoryLayout;

// Every set-piece kind with its creator, built on first use and only read after.
const SetPieceCreatorTable& SetPieceCreators();

Zaro::SpriteMediator* CreateP3Factory(const Zaro::FreeElementProperties& row,
                                      Zaro::FreeMapElement* element, SetPieceContext& context);

} // namespace SetPieces
