// Reads arbitrary bytes as a map, builds its level as a game world does, enables every trap and
// plays a few hundred server steps while two units walk cells that the bytes choose. A bad file
// must end in an exception from the import, never in a crash, a read past the end, a hang or
// unbounded memory; a level that imports must survive its play, whatever its records say.
#include "testsupport/elements/ElementWorld.h"

#include <cstdint>
#include <exception>

namespace {

constexpr int kSteps = 300;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) {
        return 0;
    }
    try {
        const Zavediduver::Buffer bytes(data, data + size);
        Zaro::Testing::ElementWorld world(bytes);
        const Zaro::MapProperties& map = world.GetWorld().GetGrid().GetProperties();
        const uint32_t tile = map.tileSize == 0 ? 1 : map.tileSize;
        const uint32_t columns = map.width / tile == 0 ? 1 : map.width / tile;
        const uint32_t rows = map.height / tile == 0 ? 1 : map.height / tile;
        world.AddUnit(1, world.GetWorld().CellCentre(0, 0));
        world.AddUnit(2, world.GetWorld().CellCentre(0, 0));
        // A trap the map wires wrongly refuses to be enabled; the others still run.
        for (Zaro::Trap* trap : world.GetTraps().GetAllTraps()) {
            try {
                trap->Enable();
            } catch (const std::exception&) {
            }
        }
        for (int step = 0; step < kSteps; ++step) {
            // Each unit stays on a cell for eight steps, then moves where the bytes say.
            if (step % 8 == 0) {
                const size_t at = static_cast<size_t>(step / 8) * 4;
                for (unsigned int unit = 1; unit <= 2; ++unit) {
                    const size_t i = (at + unit * 2) % size;
                    const auto x = static_cast<int>(data[i] % columns);
                    const auto y = static_cast<int>(data[(i + 1) % size] % rows);
                    world.PlaceUnit(unit, x, y);
                }
            }
            world.Step();
        }
    } catch (const std::exception&) {
        // Refusing the file, or an action the file names that cannot run, is expected.
    }
    return 0;
}
