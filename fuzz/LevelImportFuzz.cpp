// Reads arbitrary bytes as a map and builds its level: traps, groups, events, interactive
// elements, scripted units and triggers, then runs a few server steps with one player. A bad
// file must end in an exception from the import, never in a crash, a read past the end or
// unbounded memory; a level that imports must survive its first steps.
#include "testsupport/elements/ElementWorld.h"

#include <cstdint>
#include <exception>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    try {
        const Zavediduver::Buffer bytes(data, data + size);
        Zaro::Testing::ElementWorld world(bytes);
        world.AddUnit(1, world.GetWorld().CellCentre(1, 1));
        world.Step(10);
    } catch (const std::exception&) {
        // Refusing the file, or an action the file names that cannot run, is expected.
    }
    return 0;
}
