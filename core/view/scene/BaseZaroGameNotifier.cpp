/*
 * Hands events straight on: client ids to the presentation manager, the end of the game to the
 * callback, which is skipped when empty.
 */
#include "core/view/scene/BaseZaroGameNotifier.h"

#include "core/view/units/SteerableXDManager.h"

namespace Zaro {

void BaseZaroGameNotifier::KillGame() {
    if (m_killCallback) {
        m_killCallback();
    }
}

void BaseZaroGameNotifier::PlayerEnter(uint32_t clientId) {
    m_presentations.Add(clientId);
}

void BaseZaroGameNotifier::PlayerExit(uint32_t clientId) {
    m_presentations.Remove(clientId);
}

} // namespace Zaro
