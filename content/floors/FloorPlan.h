#pragma once

#include "content/floors/MapBuilder.h"
#include "core/level/format/RecordFields.h"
#include "foundation/geometry/FPoint.h"
#include "foundation/geometry/Point.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Zaro {

// A cell of a floor: its column and its row, rows counted upward from the bottom wall.
struct Spot {
    uint32_t column;
    uint32_t row;
};

// The cells from `first` to `last` along a row or a column, both included.
std::vector<Spot> Line(Spot first, Spot last);
// The cells of a rectangle from its low corner, `columns` wide and `rows` high.
std::vector<Spot> Block(Spot low, uint32_t columns, uint32_t rows);

// When a trap of the floor kills. A trap rests closed until `offset` seconds into the floor,
// then cycles: closed for `closed` seconds (half at the end of a cycle, half at its start),
// open and deadly for `open` seconds in the middle.
struct TrapTiming {
    float offset = 0.0f;
    float open = 1.0f;
    float closed = 1.6f;
};

// Which way a conveyor pushes; up is a greater row.
enum class Push : uint8_t { Up, Right, Down, Left };

// A floor as a level designer lays it out: a walled room of 64-unit tiles, the story phase's
// floor and wall art on every cell, and named pieces placed on its cells. Traps and elements
// are numbered in the order they are placed; every trap is one trap on one cell, so each shows
// its own pit, and the traps set going when the floor starts.
class FloorPlan {
public:
    static constexpr uint32_t kTile = 64;

    // `phase` picks the art: 1 to 4.
    FloorPlan(std::string name, uint32_t columns, uint32_t rows, uint32_t phase = 1);

    FloorPlan& Spawn(Spot cell);
    FloorPlan& Exit(Spot cell);
    FloorPlan& Walls(const std::vector<Spot>& cells);
    // Holes are always open: a fall.
    FloorPlan& Holes(const std::vector<Spot>& cells);
    // Trap doors on one timing: they open and close together.
    // `count` holes on cells drawn from `seed`, each kept only while a way still runs from the
    // spawn to the exit round the holes and walls, and never on the spawn, the exit or a sign.
    FloorPlan& RandomHoles(uint32_t seed, uint32_t count);
    FloorPlan& TrapDoors(const std::vector<Spot>& cells, TrapTiming timing);
    // Trap doors that take turns: each group opens for `open` seconds and closes for `closed`
    // in order, the next group after it, round and round.
    FloorPlan& TrapDoorsInTurn(const std::vector<std::vector<Spot>>& groups, TrapTiming timing);
    // A platform floating along `cells` over a strip of trap doors, `step` seconds on each
    // cell, round and round: only the cell under it is closed.
    FloorPlan& FloatingPlatform(const std::vector<Spot>& cells, float step);
    // A merry-go-round: conveyors in a ring round the block from `low`, `columns` x `rows`
    // cells of wall, pushing the way a clock's hands turn.
    FloorPlan& MerryGoRound(Spot low, uint32_t columns, uint32_t rows);
    // Spikes that a step on their cell sets off: `delay` seconds later they stand up for `up`
    // seconds, then rest `rest` seconds before they can be set off again. Keep walking.
    FloorPlan& Spikes(const std::vector<Spot>& cells, float delay = 0.45f, float up = 0.8f,
                      float rest = 0.6f);
    FloorPlan& Conveyors(const std::vector<Spot>& cells, Push push);
    // A side door over three cells of a wall column, from `doorFoot` up, which the lever opens
    // when pulled on and closes when pulled off. The door's cells must be left free of walls.
    FloorPlan& LeverAndDoor(Spot lever, Spot doorFoot);
    FloorPlan& Coin(Spot cell, uint32_t value = 10);
    FloorPlan& Checkpoint(Spot cell);
    // A dialogue said once, the first time the player steps on the cell.
    FloorPlan& Sign(Spot cell, std::string text, std::string speaker = "DAREVA");

    MapBuilder Build() const;

    uint32_t Columns() const { return m_columns; }
    uint32_t Rows() const { return m_rows; }

private:
    uint32_t NextTrapNumber() { return m_nextTrap++; }
    uint32_t NextElementNumber() { return m_nextElement++; }
    bool IsWall(Spot cell) const;
    bool IsHole(Spot cell) const;
    bool HasWayToExit() const;

    std::string m_name;
    uint32_t m_columns;
    uint32_t m_rows;
    uint32_t m_phase;
    Spot m_spawn{1, 1};
    Spot m_exit{1, 1};
    std::vector<uint8_t> m_walls;
    std::vector<Spot> m_holes;
    // One trap on one cell, with the interval trap's own times.
    struct PlacedTrap {
        uint32_t kind;
        Spot cell;
        uint32_t number;
        float startOffset;
        float activeDuration;
        float transitionDuration;
    };
    void PlaceTraps(uint32_t kind, const std::vector<Spot>& cells, float startOffset,
                    float activeDuration, float transitionDuration);
    std::vector<PlacedTrap> m_traps;
    std::vector<std::pair<Spot, Push>> m_conveyors;
    struct LeverDoor {
        Spot lever;
        Spot doorFoot;
        uint32_t leverNumber;
        uint32_t doorNumber;
    };
    std::vector<LeverDoor> m_levers;
    struct Pickup {
        Spot cell;
        uint32_t value;
        uint32_t number;
    };
    std::vector<Pickup> m_coins;
    std::vector<std::pair<Spot, uint32_t>> m_checkpoints;
    struct SignText {
        Spot cell;
        std::string text;
        std::string speaker;
    };
    std::vector<SignText> m_signs;
    // The exit pad is element 1.
    uint32_t m_nextElement = 2;
    uint32_t m_nextTrap = 1;
};

// A cell as the map's records name it, and the map points of its corner and centre.
GeometryLib::Point CellOf(Spot cell);
GeometryLib::Point CornerOf(Spot cell);
GeometryLib::Point CentreOf(Spot cell);
PointSet CellsOf(const std::vector<Spot>& cells);

// Where a tap on the cell sends a player: its centre, in map units.
inline GeometryLib::FPoint CellCentreOf(Spot cell) {
    return {static_cast<float>(cell.column * FloorPlan::kTile + FloorPlan::kTile / 2),
            static_cast<float>(cell.row * FloorPlan::kTile + FloorPlan::kTile / 2)};
}

} // namespace Zaro
