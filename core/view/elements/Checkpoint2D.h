#pragma once

#include "core/elements/checkpoints/Checkpoint.h"
#include "core/elements/states/IMEStates.h"
#include "core/level/elements/WholeTileMapElement.h"
#include "core/view/elements/TileElement2D.h"

namespace Zaro {

// A checkpoint lies in the floor layer of its row, just under the floor tiles' middle.
class Checkpoint2D : public TileElement2D<Checkpoint, TileNumberedMapElement, OnOffState> {
public:
    using TileElement2D::TileElement2D;

    void Init() override;
};

} // namespace Zaro
