#include "core/session/client/ZaroExiter.h"

#include "core/units/SteerableUnitManager.h"

namespace Zaro {

void ZaroExiter::Update(float seconds) {
    if (m_exited || ShouldNotExit()) {
        return;
    }
    m_elapsed += seconds;
    if (m_elapsed < m_exitDelay) {
        return;
    }
    if (m_callback) {
        m_callback();
    }
    m_exited = true;
}

bool ZaroExiter::ShouldNotExit() {
    if (m_clientMode) {
        // The server may remove the local player (a kick); a unit that is gone never exits,
        // and the frame goes on.
        if (!m_units.HasClient(m_clientId)) {
            return true;
        }
        return !m_units.GetUnit(m_clientId).steerable.GetStateManager().IsExiting();
    }
    return !m_units.AreAllClientsExiting();
}

} // namespace Zaro
