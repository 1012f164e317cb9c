#pragma once

#include "foundation/geometry/Point.h"

#include <cstdint>

namespace Zaro {

// What the checkpoint manager and the checkpoint effect need of a checkpoint element: where
// it is, its element number, and lighting it up. The checkpoint elements implement it.
class SpawnCheckpoint {
public:
    virtual ~SpawnCheckpoint() = default;

    virtual GeometryLib::Point GetCheckpointCell() const = 0;
    virtual uint32_t GetCheckpointNumber() const = 0;
    virtual void TurnOn() = 0;
    virtual void TurnOff() = 0;
};

} // namespace Zaro
