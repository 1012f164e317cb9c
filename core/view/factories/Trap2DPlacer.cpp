#include "core/view/factories/Trap2DPlacer.h"

#include "core/elements/traps/Trap.h"
#include "core/view/factories/Trap2DFactory.h"
#include "core/view/nodes/NodeMediator.h"

namespace Zaro {

void Trap2DPlacer::PlaceAll() {
    for (const std::unique_ptr<Trap>& trap : m_traps) {
        m_gridMap->AddChild(m_factory.Create(trap.get()));
    }
}

} // namespace Zaro
