#pragma once

#include "core/level/elements/MapElement.h"

#include <cstdint>
#include <vector>

namespace Zaro {

// The in-map level mode: levels of traps activated one after another. Durations are seconds.
class AscendoModeElement : public RecordReader<AscendoModeElement, MapElement> {
public:
    void ReadFields(Zavediduver::ByteReader& in);
    void Serialize(Zavediduver::BinaryStream& stream) const override;
    uint32_t GetReadSize() const override;

    uint32_t elementNumber = 0;
    // Non-zero: each level is drawn at random among all levels.
    uint8_t randomOrder = 0;
    // Zero: the mode is won once as many levels as levelNumbers holds have been passed.
    uint8_t endless = 0;
    float startDelay = 0;
    float levelDelay = 0;
    // Map position to which all players are put back when a level is activated.
    GeometryLib::Point resetPosition;
    // Cells that pass the current level.
    PointSet goalGrids;
    // Per level, the trap (or trap group) number shown and enabled while it is active.
    std::vector<uint32_t> levelNumbers;
    // Multi-scheduled traps whose schedule index follows the current level.
    std::vector<uint32_t> scheduleTrapNumbers;
    // Per level, an element to show and enable with it, or -1 for none.
    std::vector<int32_t> levelElementNumbers;
};

} // namespace Zaro
