/*
 * Builds levels and element lists from counts alone, so equal arguments give equal content. The
 * open level is the plain one with a grid, free rectangles and a spawn point added, and the spawn
 * comes from the same function that tests call.
 */
#include "testsupport/session/SessionLevel.h"

#include "testsupport/elements/TrapRecords.h"

#include <array>

namespace Zaro::Testing {

MapBuilder BuildSessionLevel(uint32_t traps) {
    MapBuilder map;
    // Interval-trap kinds that read the plain interval record.
    constexpr std::array<uint32_t, 4> kinds = {10003, 10004, 10005, 10022};
    for (uint32_t i = 0; i < traps; ++i) {
        const uint32_t kind = kinds[i % kinds.size()];
        // Trap i = 33 lands in cell (2, 2): 1 + 33 % 32 and 1 + 33 / 32.
        const GeometryLib::Point cell(static_cast<int16_t>(1 + i % 32),
                                      static_cast<int16_t>(1 + i / 32));
        // The periods 7, 5 and 3 share no factor, so a cycle repeats only after 105 traps. For i =
        // 8 the values are 0.05, 0.5 and 0.2.
        const Cycle cycle{0.05f * static_cast<float>(i % 7),
                          0.2f + 0.1f * static_cast<float>(i % 5),
                          0.1f + 0.05f * static_cast<float>(i % 3)};
        map.AddTrap(MakeTrapRecord(kind, i + 1, cell, cycle));
    }
    return map;
}

MapBuilder BuildOpenSessionLevel(uint32_t traps, uint32_t tiles) {
    MapBuilder map = BuildSessionLevel(traps);
    // Half the side of 16 * tiles: 34 tiles give 544 pixels and a spawn at 272. The int16_t casts
    // below need tiles of at most 4095.
    const GeometryLib::FPoint spawn = OpenSessionLevelSpawn(tiles);
    map.SetGrid(MapProperties(16 * tiles, 16 * tiles, 16))
        .ComputeFreeRectangles()
        .SetSpawnPoint(
            GeometryLib::Point(static_cast<int16_t>(spawn.x), static_cast<int16_t>(spawn.y)));
    return map;
}

GeometryLib::FPoint OpenSessionLevelSpawn(uint32_t tiles) {
    const auto middle = static_cast<float>(8 * tiles);
    return {middle, middle};
}

std::vector<SessionWorld::Element> SessionElements(uint32_t count, uint32_t firstNumber) {
    // One kind of each state record.
    constexpr std::array<uint32_t, 10> kinds = {20006, 20008, 20021, 10032, 30130,
                                                30203, 10041, 50002, 50003, 1000002};
    std::vector<SessionWorld::Element> elements;
    for (uint32_t i = 0; i < count; ++i) {
        // With 12 elements from 1000, the last has i = 11: kind 20008, number 1011.
        elements.push_back({kinds[i % kinds.size()], firstNumber + i});
    }
    return elements;
}

} // namespace Zaro::Testing
