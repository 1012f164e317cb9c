#pragma once

#include "content/floors/FloorPlan.h"
#include "content/floors/MapBuilder.h"
#include "core/level/elements/ElementKinds.h"
#include "core/level/events/MapEventData.h"
#include "core/level/traps/IntervalTrapElement.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Zaro {

// Of a person's or animal's kind, the one facing the other way.
inline constexpr uint32_t kMirrored = 1;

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

    // People and animals stand on a cell and block nothing. A cage (two cells wide), the
    // machine (four by two) and the jar (one) block the cells from the given low corner, so
    // the plan walls those cells too, for its way to the exit to be the game's.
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
