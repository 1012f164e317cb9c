#pragma once

#include "content/floors/FloorPlan.h"
#include "content/floors/MapBuilder.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Zaro {

// A floor of the story's third phase: a floor plan with the third phase's art, and the pieces
// that phase brings, which the plan does not place: vortices, red-green lights, trap doors that
// wake when approached, trap doors that levers close and open, note puzzles that open a door,
// the lab's props, the factory machine running behind the play and PART, the story's robot.
// Their traps and elements are numbered from 200 up, clear of the plan's own.
class PhaseThreeFloor {
public:
    PhaseThreeFloor(std::string name, uint32_t columns, uint32_t rows);

    // Walls, spawn, exit, trap doors, spikes, coins and signs go on the plan.
    FloorPlan& Plan() { return m_plan; }

    // A vortex spinning on `timing` (open is the time it pulls) that drags a unit toward its
    // cell from up to `radius` map units and kills it at the centre.
    PhaseThreeFloor& Vortex(Spot cell, TrapTiming timing, float radius = 96.0f);
    // A light over the cells: while red (open in `timing`) whoever moves on them dies; green
    // for the closed time.
    PhaseThreeFloor& RedGreenLight(const std::vector<Spot>& cells, TrapTiming timing);
    // A light that never turns green: nobody may move on its cells.
    PhaseThreeFloor& RedLight(const std::vector<Spot>& cells);
    // Trap doors that rest closed until a unit first steps on one of the `approach` cells; from
    // then on they keep `timing`, its offset counted from that step.
    PhaseThreeFloor& TrapDoorsWhenApproached(const std::vector<Spot>& cells,
                                             const std::vector<Spot>& approach, TrapTiming timing);
    // Trap doors standing open over the cells until a lever closes them; their numbers, for
    // the levers.
    std::vector<uint32_t> OpenTrapDoors(const std::vector<Spot>& cells);
    // A lever whose every pull toggles the trap doors: an open one closes, a closed one opens.
    PhaseThreeFloor& LeverToggling(Spot lever, std::vector<uint32_t> trapDoors);
    // A note puzzle: the controller tile plays each sequence of notes (indices into `notes`),
    // `interval` seconds apart, and the player steps on them in the same order; a wrong note
    // kills. When the last sequence is played back the door over three cells of a wall column
    // from `doorFoot` up opens. The door's cells must be left free of walls.
    PhaseThreeFloor& NotePuzzle(Spot controller, const std::vector<Spot>& notes,
                                const std::vector<std::vector<uint32_t>>& sequences, float interval,
                                Spot doorFoot);
    // The factory machine, six tiles wide and three high from its low corner: decor only.
    PhaseThreeFloor& Machine(Spot low);
    // A prop of `kind` standing on the cell, one tile square, which nobody walks through.
    PhaseThreeFloor& BlockingProp(Spot cell, uint32_t kind);
    // PART, the story's robot, standing on `cell` and following the player with its eyes; it
    // wears the face `waiting` (a state of its figure) until a player first reaches one of the
    // `cheerCells`, then the face `cheering` for good.
    PhaseThreeFloor& Robot(Spot cell, uint32_t waiting, const std::vector<Spot>& cheerCells,
                           uint32_t cheering);

    MapBuilder Build() const;

private:
    struct PlacedTrap {
        uint32_t kind;
        std::vector<Spot> cells;
        uint32_t number;
        TrapTiming timing;
        bool alwaysOn;
        float radius;
    };
    struct Approach {
        std::vector<Spot> cells;
        std::vector<uint32_t> traps;
    };
    struct Lever {
        Spot cell;
        uint32_t number;
        std::vector<uint32_t> traps;
    };
    struct Puzzle {
        Spot controller;
        std::vector<Spot> notes;
        std::vector<std::vector<uint32_t>> sequences;
        float interval;
        Spot doorFoot;
        uint32_t firstNumber;
    };

    // When a trap is set going: with the floor, by a step near it, or never, so that it rests
    // on for good.
    enum class TrapStart : uint8_t { WithFloor, WhenApproached, Never };
    uint32_t AddTrap(uint32_t kind, std::vector<Spot> cells, TrapTiming timing, TrapStart start,
                     float radius = 0.0f);

    FloorPlan m_plan;
    std::vector<PlacedTrap> m_traps;
    // The traps set going as the floor starts.
    std::vector<uint32_t> m_startingTraps;
    std::vector<Approach> m_approaches;
    std::vector<Lever> m_levers;
    std::vector<Puzzle> m_puzzles;
    std::vector<Spot> m_machines;
    std::vector<std::pair<Spot, uint32_t>> m_props;
    struct RobotOnFloor {
        Spot cell;
        uint32_t number;
        uint32_t waiting;
        std::vector<Spot> cheerCells;
        uint32_t cheering;
    };
    std::vector<RobotOnFloor> m_robots;
    uint32_t m_nextTrap = 200;
    uint32_t m_nextElement = 200;
};

} // namespace Zaro
