#pragma once

#include "core/level/elements/MapElement.h"
#include "core/level/events/ActionLists.h"
#include "core/level/events/TriggerData.h"
#include "core/level/format/RecordFields.h"
#include "core/level/traps/TrapElement.h"
#include "foundation/geometry/Point.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Zaro {

// The map printer's words for what a level's records do, as a level designer reads them.
// Cells are (column, row) of the tile grid and points map pixels, x to the right, y upward.

// A rectangle of grid cells, both corner cells included. A record may name one far larger
// than its map; whoever draws it clips it to the grid.
struct CellArea {
    int32_t left = 0;
    int32_t bottom = 0;
    int32_t right = 0;
    int32_t top = 0;
};
using CellAreas = std::vector<CellArea>;

std::string PointText(const GeometryLib::Point& point);
// The cell a map point lies in, for tiles of `tileSize` pixels; cells left of or below zero
// count down from -1.
GeometryLib::Point CellOf(const GeometryLib::Point& point, uint32_t tileSize);
// "(1, 2) (3, 4)", in the set's order.
std::string PointsText(const PointSet& points);
// "1, 2, 3".
std::string NumbersText(const std::vector<uint32_t>& numbers);

// What one action does: "open door 12", "after 1.5 s: open door 2".
std::string ActionWords(const ActionData& action);
// The actions in order, "play dialog 1, enable trap 1", or "nothing".
std::string ActionListWords(const ActionList& actions);
// True when one of the actions, or one a timer holds, exits the level.
bool ExitsTheLevel(const ActionList& actions);

// When an event fires: "a unit is on cell (15, 5)".
std::string TriggerWords(const TriggerData& trigger);
// How often an event may fire: "once", "3 times", "any number of times".
std::string FiringsWords(uint32_t count);
// The cells whose occupation fires the trigger (none for triggers of other kinds).
CellAreas TriggerCells(const TriggerData& trigger);

// What an element is and does, "lever, starts off; when on: open door 12; ...", or empty for
// a picture of a floor, a wall or a prop that does nothing.
std::string ElementWords(const MapElement& element, uint32_t tileSize);
// True for the elements that end the floor for the player who reaches them.
bool IsExit(const MapElement& element);
// The cells an element stands on or covers; none for one that only decorates.
CellAreas ElementCells(const MapElement& element, uint32_t tileSize);

// A trap's timings and the other fields of its record, in words.
std::string TrapWords(const TrapElement& trap);
// The cells a trap acts on; a beam covers its column below the anchor, whatever its record's
// cells say.
CellAreas TrapCells(const TrapElement& trap);

} // namespace Zaro
