/*
 * Compares a unit's remembered cell with the given one; a unit without an entry gets false.
 */
#include "core/elements/triggers/LastTriggeredSteerablePosition.h"

namespace Zaro {

bool LastTriggeredSteerablePosition::IsLastTriggered(const GeometryLib::Point& cell,
                                                     SteerableUnit* unit) const {
    const auto found = m_cells.find(unit);
    return found != m_cells.end() && found->second == cell;
}

} // namespace Zaro
