#pragma once

#include "core/elements/InteractiveMapElement.h"
#include "core/level/elements/WholeTileMapElement.h"
#include "core/view/elements/TileElement2D.h"

namespace Zaro {

// The presentation of a numbered tile element (a conveyor, a note tile). Its engine sprite
// schedules its own update, and the first Update plays any difference from the default state.
template <typename S>
class SimpleTileElement2D : public TileElement2D<InteractiveMapElement, TileNumberedMapElement, S> {
public:
    using TileElement2D<InteractiveMapElement, TileNumberedMapElement, S>::TileElement2D;

    void Init() override {
        this->m_mediator.SetVisualState(this->LiveVisual());
        if (this->LiveVisual() != 1) {
            this->HideTrackedNodes();
        }
    }
};

} // namespace Zaro
