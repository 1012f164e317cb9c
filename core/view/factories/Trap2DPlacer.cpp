#include "core/view/factories/Trap2DPlacer.h"

#include "core/elements/traps/Trap.h"
#include "core/level/format/RecordRefusal.h"
#include "core/level/traps/TrapElement.h"
#include "core/view/factories/Trap2DFactory.h"
#include "core/view/nodes/NodeMediator.h"

namespace Zaro {

void Trap2DPlacer::PlaceAll() {
    // The list holds the map's traps in the order of their records, so a refusal names the
    // record as the map's own import does.
    for (std::size_t i = 0; i < m_traps.size(); ++i) {
        Trap* trap = m_traps[i].get();
        const TrapElement* record = trap->GetTrapElement();
        const RecordPlace place{"trap", i,
                                record != nullptr ? std::optional<uint32_t>(record->mapElementID)
                                                  : std::nullopt};
        m_gridMap->AddChild(NamingTheRecord(place, [&] { return m_factory.Create(trap); }));
    }
}

} // namespace Zaro
