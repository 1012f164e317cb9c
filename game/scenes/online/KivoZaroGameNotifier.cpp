/*
 * Passes a join or leave to the base notifier first, then to the HUD and the pointers, skipping
 * whichever of those two is null.
 */
#include "game/scenes/online/KivoZaroGameNotifier.h"

#include "game/scenes/online/MultiplayerInGameBaseHUD.h"
#include "game/scenes/online/PlayerMarkersHUD2D.h"

void KivoZaroGameNotifier::PlayerEnter(uint32_t clientId) {
    BaseZaroGameNotifier::PlayerEnter(clientId);
    if (m_hud != nullptr) {
        m_hud->AddPlayer(clientId);
    }
    if (m_markers != nullptr) {
        m_markers->AddMarker(clientId);
    }
}

void KivoZaroGameNotifier::PlayerExit(uint32_t clientId) {
    BaseZaroGameNotifier::PlayerExit(clientId);
    if (m_hud != nullptr) {
        m_hud->RemovePlayer(clientId);
    }
    if (m_markers != nullptr) {
        m_markers->RemoveMarker(clientId);
    }
}
