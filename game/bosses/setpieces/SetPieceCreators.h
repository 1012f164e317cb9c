#pragma once

#include "core/level/elements/MapElementID.h"
#include "game/bosses/setpieces/P3MachineSystem.h"
#include "game/bosses/setpieces/P4Assets.h"
#include "game/elements/setpieces/SetPieceCreator.h"

#include <map>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

// The set pieces of the story floors as free map elements: the rows of the map element
// factory's free dispatch that come before its fallback to plain decor, and their creators.
// Every node a creator returns is scaled to the asset scale unless its creator says otherwise.
// Main thread only.
namespace SetPieces {

// The factory machine's pieces on its 6 x 3 grid of 160-pixel cells: the dispenser and the
// lower belt running right, the upper belt running left, and a welding and two claw arms
// between them.
extern const std::vector<P3ConveyorTypePos> kP3FactoryLayout;

// The animal of each animal kind, and the person of each person kind with its speaker name.
extern const std::unordered_map<Zaro::MapElementID, P4Animals> g_elementIDToAnimalMap;
extern const std::unordered_map<Zaro::MapElementID, std::pair<P4People, std::string>>
    g_elementIDToPeopleMap;

// Every set-piece kind with its creator, built on first use and only read after.
const std::map<Zaro::MapElementID, FreeElementCreator>& SetPieceCreators();
// Lends them all to the map element factory; once, before the first level is built.
void LendSetPieceCreators();

Zaro::SpriteMediator* CreateP3Factory(MapElementKivo2DFactory& factory, const Zaro::FreeElementProperties& row,
                                      Zaro::FreeMapElement* element);

// One random species in a big cage (30163, 30167) of 4 to 7 animals or a small one (30164,
// 30168) of 1 to 3 in their small form.
Zaro::SpriteMediator* CreateCage(MapElementKivo2DFactory& factory, const Zaro::FreeElementProperties& row,
                                 Zaro::FreeMapElement* element);
Zaro::SpriteMediator* CreateAnimal(MapElementKivo2DFactory& factory, const Zaro::FreeElementProperties& row,
                                   Zaro::FreeMapElement* element);
// Girls and grandmas are lifted in their container; the others keep their place in it.
Zaro::SpriteMediator* CreatePerson(MapElementKivo2DFactory& factory, const Zaro::FreeElementProperties& row,
                                   Zaro::FreeMapElement* element);
Zaro::SpriteMediator* CreatePeopleJarViz(MapElementKivo2DFactory& factory, const Zaro::FreeElementProperties& row,
                                         Zaro::FreeMapElement* element);

// The transform machine (30043 a little left of its element's centre, 30047 right), running.
Zaro::SpriteMediator* CreateP4Machine(MapElementKivo2DFactory& factory, const Zaro::FreeElementProperties& row,
                                      Zaro::FreeMapElement* element);
// A roomba over its scripted unit carrying the cat (30130, 30132, 40057; "Oomba" speaks for the
// last two) or an animal (40047 to 40052; the monkey sits 45 lower than the others).
Zaro::SpriteMediator* CreateCatRoomba(MapElementKivo2DFactory& factory, const Zaro::FreeElementProperties& row,
                                      Zaro::FreeMapElement* element);
Zaro::SpriteMediator* CreateAnimalRoomba(MapElementKivo2DFactory& factory, const Zaro::FreeElementProperties& row,
                                         Zaro::FreeMapElement* element);
// PART (40002) over its scripted unit, at scale 0.45, watching the players, speaking as "PART".
Zaro::SpriteMediator* CreatePART2D(MapElementKivo2DFactory& factory, const Zaro::FreeElementProperties& row,
                                   Zaro::FreeMapElement* element);

} // namespace SetPieces
