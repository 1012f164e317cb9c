#pragma once

#include "content/floors/FloorPlan.h"
#include "content/floors/MapBuilder.h"
#include "core/level/events/MapEventData.h"
#include "core/level/traps/IntervalTrapElement.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Zaro {

// The inhabitants of the last phase's floors, whose kinds the presentation draws as people,
// animals and machines, and the lethal roombas whose animals ride them.
namespace PhaseFourKind {
inline constexpr uint32_t Man = 40035;
inline constexpr uint32_t Woman = 40037;
inline constexpr uint32_t Girl = 40039;
inline constexpr uint32_t Baby = 40041;
inline constexpr uint32_t Grandma = 40043;
inline constexpr uint32_t Teen = 40045;
// Facing the other way: the kind after each.
inline constexpr uint32_t Mirrored = 1;

inline constexpr uint32_t Turtle = 40023;
inline constexpr uint32_t Rabbit = 40025;
inline constexpr uint32_t Chicken = 40027;
inline constexpr uint32_t Monkey = 40029;
inline constexpr uint32_t Fish = 40031;
inline constexpr uint32_t Hamsters = 40033;

// Roombas that kill on contact, each with its animal and its own top speed in map units per
// second: the turtle's is 300, the rabbit's 20, the chicken's 200, the monkey's 150, the
// fish's 100, the hamsters' 75.
inline constexpr uint32_t TurtleRoomba = 40047;
inline constexpr uint32_t RabbitRoomba = 40048;
inline constexpr uint32_t ChickenRoomba = 40049;
inline constexpr uint32_t MonkeyRoomba = 40050;
inline constexpr uint32_t FishRoomba = 40051;
inline constexpr uint32_t HamstersRoomba = 40052;
// A roomba with the cat on it that wanders at random and kills on contact.
inline constexpr uint32_t CatRoomba = 30130;

inline constexpr uint32_t BigCage = 30163;
inline constexpr uint32_t SmallCage = 30164;
inline constexpr uint32_t TransformMachine = 30043;
inline constexpr uint32_t PeopleJar = 30231;
inline constexpr uint32_t SnakePortrait = 30225;
inline constexpr uint32_t ShouldersPortrait = 30226;
// A note tile that sounds when stepped on; no controller sets it a puzzle.
inline constexpr uint32_t Note = 10045;
} // namespace PhaseFourKind

// Adds what the floor plan has no piece for to a built plan: the moving units, the set pieces
// and the red-green lights and vortices with their own start event. Its traps and elements are
// numbered from 500, above whatever the plan numbered.
class PhaseFourDressing {
public:
    explicit PhaseFourDressing(MapBuilder& builder) : m_builder(builder) {}

    // A lethal roomba from the first cell to each next one and back the same way, round and
    // round, resting `rest` seconds at either end.
    PhaseFourDressing& Patrol(uint32_t kind, const std::vector<Spot>& path, float rest = 0.0f);
    // A lethal roomba round the cells and from the last back to the first, round and round.
    PhaseFourDressing& Circuit(uint32_t kind, const std::vector<Spot>& path);
    PhaseFourDressing& Wanderer(Spot cell);

    // Decor that blocks nothing: mark the cells under a big piece as walls in the plan.
    PhaseFourDressing& Figure(uint32_t kind, Spot cell);
    PhaseFourDressing& Cage(uint32_t kind, Spot cell);
    PhaseFourDressing& Machine(Spot cell);
    PhaseFourDressing& Jar(Spot cell);
    PhaseFourDressing& Portrait(uint32_t kind, Spot cell);
    PhaseFourDressing& Notes(const std::vector<Spot>& cells);

    // Lights that kill whoever moves on their cells while red; red for `open` seconds of
    // every cycle.
    PhaseFourDressing& RedGreenLights(const std::vector<Spot>& cells, TrapTiming timing);
    // A vortex that pulls within `radius` map units of its cell while on and kills at its
    // centre.
    PhaseFourDressing& Vortex(Spot cell, TrapTiming timing, float radius, float centrePull,
                              float edgePull);

private:
    void AddUnit(uint32_t kind, Spot start, std::vector<std::vector<Spot>> legs, float rest);

    void AddTimedTrap(std::unique_ptr<IntervalTrapElement> trap, Spot cell, TrapTiming timing);

    MapBuilder& m_builder;
    // The event that sets this dressing's traps going as the floor starts, once there is one;
    // the builder owns it.
    MapEventData* m_start = nullptr;
    uint32_t m_nextNumber = 500;
};

} // namespace Zaro
