#pragma once

#include "core/elements/floors/ElevatorPad.h"
#include "core/elements/states/ElevatorPadState.h"
#include "core/level/elements/WholeTileMapElement.h"
#include "core/view/elements/TileElement2D.h"

namespace Zaro {

// An elevator pad lies in the middle of its row's floor layer.
class ElevatorPad2D : public TileElement2D<ElevatorPad, ElevatorPadElement, ElevatorPadState> {
public:
    using TileElement2D::TileElement2D;

    void Init() override;
};

} // namespace Zaro
