// Map elements and traps in words, and the cells they stand on.
#include "core/level/elements/AscendoModeElement.h"
#include "core/level/elements/BossElement.h"
#include "core/level/elements/CoinElement.h"
#include "core/level/elements/DoorElement.h"
#include "core/level/elements/FreeMapElement.h"
#include "core/level/elements/MusicalNoteControllerElement.h"
#include "core/level/elements/RaceModeElement.h"
#include "core/level/elements/ScriptedSteerableElement.h"
#include "core/level/elements/SwitchElement.h"
#include "core/level/elements/WholeTileMapElement.h"
#include "core/level/traps/GroupedNumberedElement.h"
#include "core/level/traps/GroupedTrapElement.h"
#include "core/level/traps/IntervalTrapElement.h"
#include "core/level/traps/ScheduledTrapElement.h"
#include "tools/MapWords.h"

#include <algorithm>
#include <cstdint>
#include <sstream>

namespace Zaro {

namespace {

// These kinds decide what IsExit accepts. The last two also pick the words of a pick-up, while the
// pad is worded by its class.
constexpr uint32_t kExitPad = 20021;
constexpr uint32_t kMoneyExit = 30232;
constexpr uint32_t kSaveExit = 30233;

// Both ends belong to the range.
bool Within(uint32_t kind, uint32_t first, uint32_t last) {
    return kind >= first && kind <= last;
}

std::string Seconds(float seconds) {
    std::ostringstream text;
    text << seconds << " s";
    return text.str();
}

// The vertical part is tested first, so a diagonal would be named by its y. It is meant for steps
// along one axis; anything without a positive x or a y ends as "left".
const char* Direction(int x, int y) {
    if (y > 0) {
        return "up";
    }
    if (y < 0) {
        return "down";
    }
    return x > 0 ? "right" : "left";
}

// Divides rounding down, where plain integer division rounds towards zero and would put pixel -1
// into cell 0. With tiles of 32 pixels, 31 gives 0, 32 gives 1, -1 and -32 give -1, and -33 gives
// -2. A tile size of zero is taken as one, which avoids a division by zero. The work is done in 64
// bits, so neither the negation nor the added tile size can overflow.
int32_t CellOf(int32_t pixels, uint32_t tileSize) {
    const auto tile = static_cast<int64_t>(tileSize == 0 ? 1 : tileSize);
    const int64_t cell = pixels >= 0 ? pixels / tile : -((-int64_t{pixels} + tile - 1) / tile);
    return static_cast<int32_t>(cell);
}

// The cells a rectangle of map pixels covers, its corner at `corner`.
CellArea RectArea(const GeometryLib::Point& corner, uint32_t width, uint32_t height,
                  uint32_t tileSize) {
    // Gives the last pixel covered, not the one after it. With tiles of 32, a door from pixel 32
    // with a width of 32 ends at pixel 63, in cell 1; without the minus one it would also claim
    // cell 2. A length of zero counts as one pixel, so the area always has a cell, and the end is
    // capped to fit 32 bits.
    const auto far = [](int32_t from, uint32_t length) {
        const int64_t end = from + static_cast<int64_t>(length == 0 ? 0 : length - 1);
        return static_cast<int32_t>(std::min<int64_t>(end, INT32_MAX));
    };
    return {CellOf(corner.x, tileSize), CellOf(corner.y, tileSize),
            CellOf(far(corner.x, width), tileSize), CellOf(far(corner.y, height), tileSize)};
}

CellAreas OneCell(const GeometryLib::Point& cell) {
    return {{cell.x, cell.y, cell.x, cell.y}};
}

// A single cell reads "cell (3, 4)", a larger area "cells (3, 4) to (5, 4)", with both ends
// included.
std::string CellsRange(const CellArea& area) {
    // Only the first corner is narrowed to 16 bits, to pass through PointText. The far corner is
    // printed from its 32-bit values, since a large width or height can carry it beyond that
    // range.
    const GeometryLib::Point first(static_cast<int16_t>(area.left),
                                   static_cast<int16_t>(area.bottom));
    if (area.left == area.right && area.bottom == area.top) {
        return "cell " + PointText(first);
    }
    return "cells " + PointText(first) + " to (" + std::to_string(area.right) + ", " +
           std::to_string(area.top) + ")";
}

// A blocking prop's obstacle starts at its position moved by its offset, in 16-bit steps as
// the map reader forms it.
GeometryLib::Point PropCorner(const BlockingPropElement& prop) {
    return GeometryLib::Point(static_cast<int16_t>(prop.position.x + prop.offset.x),
                              static_cast<int16_t>(prop.position.y + prop.offset.y));
}

// Size and position are given in pixels, then translated to cells through RectArea, so the cells
// named here match those from ElementCells.
std::string DoorWords(const DoorElement& door, uint32_t tileSize) {
    std::ostringstream text;
    const bool automatic = dynamic_cast<const AutomaticDoorElement*>(&door) != nullptr;
    text << (automatic ? "automatic door, " : "door, ") << door.width << " x " << door.height
         << " pixels over "
         << CellsRange(RectArea(door.position, door.width, door.height, tileSize)) << ", starts "
         << (door.closed != 0 ? "closed" : "open");
    // Cast a second time because only the automatic door has trigger cells; the reference to the
    // plain door cannot reach them.
    if (const auto* opener = dynamic_cast<const AutomaticDoorElement*>(&door)) {
        text << ", opens for a unit on the cells " << PointsText(opener->triggerGrids);
    }
    return text.str();
}

// Words a single lever or a set of levers. Both end alike, with the starting state and the actions
// for on and off.
std::string LeverWords(const SwitchElement& lever) {
    std::string text;
    if (const auto* set = dynamic_cast<const MultiSwitchElement*>(&lever)) {
        text = "lever set of the levers " + NumbersText(set->leverNumbers);
        // Tested inside the branch for sets, as the combination that counts as right is an
        // addition to the list of levers.
        if (const auto* selective = dynamic_cast<const SelectiveMultiSwitchElement*>(&lever)) {
            text += ", right with " + NumbersText(selective->requiredOnNumbers) + " on";
        }
    } else {
        text = "lever";
    }
    return text + ", starts " + (lever.on != 0 ? "on" : "off") +
           "; when on: " + ActionListWords(lever.onActions) +
           "; when off: " + ActionListWords(lever.offActions);
}

// Asks for the classes that carry data of their own first, and then goes by the kind number for
// tiles that need nothing but a name. An empty result means the tile has no wording, and
// ElementCells then reports no cells for it.
std::string WholeTileWords(const WholeTileMapElement& tile) {
    const uint32_t kind = tile.mapElementID;
    if (const auto* pad = dynamic_cast<const ElevatorPadElement*>(&tile)) {
        return std::string("exit pad: the exit") + (pad->enabled != 0 ? "" : ", starts disabled");
    }
    if (const auto* belt = dynamic_cast<const ConveyorElement*>(&tile)) {
        // Indexed by the belt's direction: 0 up, 1 down, 2 left, 3 right. This order differs from
        // that of the kinds 20002 to 20005 below, which run up, right, down, left.
        static const int directions[4][2] = {{0, 1}, {0, -1}, {-1, 0}, {1, 0}};
        std::ostringstream text;
        text << "conveyor";
        // Keeps the index inside the table. A belt with a larger direction is still described,
        // only without the "pushing" part.
        if (belt->direction < 4) {
            text << " pushing "
                 << Direction(directions[belt->direction][0], directions[belt->direction][1]);
        }
        text << " at " << belt->speed << " pixels a second";
        return text.str();
    }
    if (const auto* controller = dynamic_cast<const MusicalNoteControllerElement*>(&tile)) {
        std::string text = "note puzzle, sequences";
        // Each sequence gets its own brackets, so 1, 2 followed by 3 reads "[1, 2] [3]" and the
        // border between them stays visible.
        for (const auto& sequence : controller->sequences) {
            text += " [" + NumbersText(sequence) + "]";
        }
        return text + " a note every " + Seconds(controller->noteInterval) +
               "; when solved: " + ActionListWords(controller->finishActions);
    }
    if (const auto* note = dynamic_cast<const MusicalNoteElement*>(&tile)) {
        return "note, pitch " + std::to_string(note->pitch);
    }
    // Conveyors reach these cases only when they are not a ConveyorElement, so they have a
    // direction from their kind but no speed to report.
    switch (kind) {
    case 10002:
        return "hole: a fall";
    case 10031:
        return "blast tile: an explosion";
    case 10032:
        return "blast tile: an explosion, numbered";
    case 10033:
        return "hole: a fall, numbered";
    case 20002:
        return "conveyor pushing up";
    case 20003:
        return "conveyor pushing right";
    case 20004:
        return "conveyor pushing down";
    case 20005:
        return "conveyor pushing left";
    case 20019:
        return "ice";
    default:
        break;
    }
    // The two ranges touch: 20014 is still a checkpoint and 20015 already a race checkpoint.
    if (Within(kind, 20011, 20014)) {
        return "checkpoint";
    }
    if (Within(kind, 20015, 20018)) {
        return "race checkpoint";
    }
    return std::string();
}

// A coin is known by its class, since its value is needed; the others are told apart by number.
// Every remaining kind is called a hat, so this never returns an empty string, and a new kind of
// pick-up needs its own test before the end.
std::string PickUpWords(const CircleNumberedElement& pickUp) {
    const uint32_t kind = pickUp.mapElementID;
    if (const auto* coin = dynamic_cast<const CoinElement*>(&pickUp)) {
        return "coin worth " + std::to_string(coin->value);
    }
    if (kind == 30203) {
        return "cake";
    }
    if (kind == kMoneyExit) {
        return "bag of money: the exit";
    }
    if (kind == kSaveExit) {
        return "save point: the exit";
    }
    return "hat";
}

// The actions on touch are added only for the class that has them, after the script that every
// such unit has.
std::string UnitWords(const ScriptedSteerableElement& unit) {
    std::string text = std::string("moving unit, script ") + (unit.loop != 0 ? "looped" : "once") +
                       ": " + ActionListWords(unit.scriptActions);
    if (const auto* touching = dynamic_cast<const ScriptedSteerableWithEffectElement*>(&unit)) {
        text += "; on a player's touch: " + ActionListWords(touching->contactActions);
    }
    return text;
}

// Hands each free element to the function for its class; the first match wins. An element that
// matches none gets an empty string and so is left out of ElementCells as well.
std::string FreeWords(const FreeMapElement& element, uint32_t tileSize) {
    if (const auto* door = dynamic_cast<const DoorElement*>(&element)) {
        return DoorWords(*door, tileSize);
    }
    if (const auto* lever = dynamic_cast<const SwitchElement*>(&element)) {
        return LeverWords(*lever);
    }
    if (const auto* unit = dynamic_cast<const ScriptedSteerableElement*>(&element)) {
        return UnitWords(*unit);
    }
    if (const auto* pickUp = dynamic_cast<const CircleNumberedElement*>(&element)) {
        return PickUpWords(*pickUp);
    }
    if (const auto* plaque = dynamic_cast<const AchievementPlaqueElement*>(&element)) {
        return "achievement plaque, read on cell " + PointText(plaque->triggerGrid);
    }
    if (const auto* prop = dynamic_cast<const BlockingPropElement*>(&element)) {
        return "prop blocking " + std::to_string(prop->width) + " x " +
               std::to_string(prop->height) + " pixels at " + PointText(PropCorner(*prop));
    }
    return std::string();
}

// Words the elements that are neither tiles nor free elements: groups and game modes. They
// describe rules over other elements or cells, and ElementCells gives no cells for them, even
// where the words name start, finish or goal cells.
std::string ModeWords(const MapElement& element) {
    if (const auto* group = dynamic_cast<const GroupedNumberedElement*>(&element)) {
        std::string text = "group " + std::to_string(group->groupNumber) + " of the elements " +
                           NumbersText(group->memberNumbers);
        // The interval matters only for a group that runs in sequence, so it is left out
        // otherwise.
        if (group->sequenced != 0) {
            text +=
                ", shown and hidden one after another every " + Seconds(group->sequenceInterval);
        }
        return text;
    }
    if (const auto* ascendo = dynamic_cast<const AscendoModeElement*>(&element)) {
        return "Ascendo mode " + std::to_string(ascendo->elementNumber) + ", levels of the traps " +
               NumbersText(ascendo->levelNumbers) +
               (ascendo->randomOrder != 0 ? " at random" : "") +
               (ascendo->endless != 0 ? ", endless" : "") + ", first after " +
               Seconds(ascendo->startDelay) + ", next after " + Seconds(ascendo->levelDelay) +
               ", goal cells " + PointsText(ascendo->goalGrids);
    }
    if (const auto* race = dynamic_cast<const RaceModeElement*>(&element)) {
        const std::size_t waypoints = race->waypoints.size();
        return "race mode " + std::to_string(race->elementNumber) + ", " +
               std::to_string(waypoints) + (waypoints == 1 ? " waypoint" : " waypoints") +
               ", start cells " + PointsText(race->startGrids) + ", finish cells " +
               PointsText(race->finishGrids) +
               "; at the start: " + ActionListWords(race->startActions) +
               "; at the finish: " + ActionListWords(race->finishActions);
    }
    return std::string();
}

} // namespace

// The division never moves a coordinate further from zero, so a cell formed from 16-bit pixels
// fits into 16 bits again.
GeometryLib::Point CellOf(const GeometryLib::Point& point, uint32_t tileSize) {
    return GeometryLib::Point(static_cast<int16_t>(CellOf(point.x, tileSize)),
                              static_cast<int16_t>(CellOf(point.y, tileSize)));
}

// Splits the elements by where they stand: on a whole tile, at a free pixel position, or nowhere
// in particular. Empty text means there is nothing to say about the element.
std::string ElementWords(const MapElement& element, uint32_t tileSize) {
    if (const auto* tile = dynamic_cast<const WholeTileMapElement*>(&element)) {
        return WholeTileWords(*tile);
    }
    if (const auto* free = dynamic_cast<const FreeMapElement*>(&element)) {
        return FreeWords(*free, tileSize);
    }
    return ModeWords(element);
}

// Goes by the kind number alone, so an exit pad that starts disabled still counts as an exit.
bool IsExit(const MapElement& element) {
    const uint32_t kind = element.mapElementID;
    return kind == kExitPad || kind == kMoneyExit || kind == kSaveExit;
}

CellAreas ElementCells(const MapElement& element, uint32_t tileSize) {
    // Keeps cells and words in step: an element without a description gets no cells either. The
    // text is built here only to see whether it is empty.
    if (ElementWords(element, tileSize).empty()) {
        return {};
    }
    if (const auto* tile = dynamic_cast<const WholeTileMapElement*>(&element)) {
        return OneCell(tile->gridPosition);
    }
    // Doors and props have to come before the general test for free elements, which would reduce
    // them to the one cell of their position.
    if (const auto* door = dynamic_cast<const DoorElement*>(&element)) {
        return {RectArea(door->position, door->width, door->height, tileSize)};
    }
    if (const auto* prop = dynamic_cast<const BlockingPropElement*>(&element)) {
        return {RectArea(PropCorner(*prop), prop->width, prop->height, tileSize)};
    }
    if (const auto* free = dynamic_cast<const FreeMapElement*>(&element)) {
        // Levers, pick-ups, units and plaques count as standing on the single cell that holds
        // their position, whatever their size.
        return OneCell(CellOf(free->position, tileSize));
    }
    return {};
}

// Builds the text from independent parts. Nothing returns early, so a trap that matches several of
// the classes below gets the words of each part in this order, and one that matches none gets an
// empty string.
std::string TrapWords(const TrapElement& trap) {
    std::ostringstream text;
    if (const auto* interval = dynamic_cast<const IntervalTrapElement*>(&trap)) {
        text << "start offset " << Seconds(interval->startOffset) << ", active "
             << Seconds(interval->activeDuration) << ", transition "
             << Seconds(interval->transitionDuration);
    }
    // At most one of these branches adds its words. Each opens with a comma because it reads on
    // from the interval times written above.
    if (const auto* delayed = dynamic_cast<const DelayedTrapElement*>(&trap)) {
        text << ", hold " << Seconds(delayed->holdDuration);
    } else if (const auto* beam = dynamic_cast<const LineIntervalTrapElement*>(&trap)) {
        text << ", a beam of " << beam->length << " cells down from the anchor";
    } else if (const auto* vortex = dynamic_cast<const RadialTrapElement*>(&trap)) {
        text << ", radius " << vortex->radius << " pixels, pull " << vortex->centerPull
             << " at the centre to " << vortex->edgePull << " at the edge";
    } else if (const auto* rat = dynamic_cast<const RatTrapElement*>(&trap)) {
        text << ", before active " << Seconds(rat->preActiveDuration) << ", after active "
             << Seconds(rat->afterActiveDuration) << ", recovery " << Seconds(rat->recoverDuration)
             << ", holds a unit " << Seconds(rat->holdDuration) << " at " << rat->speedFraction
             << " of its speed";
    } else if (const auto* panels = dynamic_cast<const FourPanelTrapDoorElement*>(&trap)) {
        // The conversion to int makes the stream print a number; a byte-sized value would
        // otherwise come out as a character.
        text << ", panel variant " << int{panels->variant};
    } else if (const auto* spawner = dynamic_cast<const TrapSpawningTrapElement*>(&trap)) {
        // The kinds switched on are listed one after another with spaces, as in "spawns 1 to 3 of
        // trap doors spikes".
        text << ", spawns " << spawner->minTraps << " to " << spawner->maxTraps << " of"
             << (spawner->spawnTrapDoors != 0 ? " trap doors" : "")
             << (spawner->spawnVortices != 0 ? " vortices" : "")
             << (spawner->spawnSpikes != 0 ? " spikes" : "");
    }
    if (const auto* group = dynamic_cast<const GroupedTrapElement*>(&trap)) {
        text << "members " << NumbersText(group->memberNumbers);
        if (group->sequenced != 0) {
            text << ", shown and hidden one after another every "
                 << Seconds(group->sequenceInterval);
        }
        // Looked for from the group, since the delay before the run is an addition to the list of
        // members.
        if (const auto* sequence =
                dynamic_cast<const SequentialGroupedIntervalTrapElement*>(group)) {
            text << ", running one after another after " << Seconds(sequence->startOffset);
        }
    }
    // Takes the timing part that both scheduled classes share, so one schedule and several open
    // with the same words.
    const auto timeline = [&text](const TrapScheduleTiming& timing) {
        text << (timing.loop != 0 ? "looped" : "once") << ", start offset "
             << Seconds(timing.startOffset) << ", transition "
             << Seconds(timing.transitionDuration);
    };
    // Each entry starts with a semicolon, so it can follow the timing or a schedule's number
    // directly, and an empty schedule adds nothing.
    const auto entries = [&text](const TrapSchedule& schedule) {
        for (const ScheduledTrapEntry& entry : schedule) {
            text << "; at " << Seconds(entry.time) << " state " << int{entry.state} << " for "
                 << Seconds(entry.duration);
        }
    };
    if (const auto* scheduled = dynamic_cast<const ScheduledTrapElement*>(&trap)) {
        timeline(*scheduled);
        entries(scheduled->entries);
    }
    if (const auto* multi = dynamic_cast<const MultiScheduledTrapElement*>(&trap)) {
        timeline(*multi);
        // Schedules are numbered from 0, and the number is written even when a schedule has no
        // entries.
        for (std::size_t i = 0; i < multi->schedules.size(); ++i) {
            text << "; schedule " << i;
            entries(multi->schedules[i]);
        }
    }
    if (const auto* boss = dynamic_cast<const BossElement*>(&trap)) {
        text << "boss, highest scenario " << int{boss->scenario} << ", health " << int{boss->health}
             << " of " << int{boss->maxHealth} << ", hit on the cells " << PointText(boss->hitGrid0)
             << " " << PointText(boss->hitGrid1);
    }
    return text.str();
}

// A beam gives one tall area worked out from its length; other traps give one area for each
// covered cell, without joining neighbours.
CellAreas TrapCells(const TrapElement& trap) {
    if (const auto* beam = dynamic_cast<const LineIntervalTrapElement*>(&trap)) {
        // With no length the bottom would land one cell above the anchor, an area turned upside
        // down, so there is none.
        if (beam->length == 0) {
            return {};
        }
        const int32_t x = trap.gridPosition.x;
        // The anchor is the top cell and counts towards the length: anchored at y 10 with length
        // 3, the beam covers 8 to 10. The sum is done in 64 bits and then held at the lowest
        // 32-bit value, so a very long beam cannot wrap round to the top.
        const int64_t bottom = int64_t{trap.gridPosition.y} - beam->length + 1;
        return {{x, static_cast<int32_t>(std::max<int64_t>(bottom, INT32_MIN)), x,
                 trap.gridPosition.y}};
    }
    CellAreas cells;
    for (const GeometryLib::Point& cell : trap.coveredGrids) {
        cells.push_back({cell.x, cell.y, cell.x, cell.y});
    }
    return cells;
}

} // namespace Zaro
