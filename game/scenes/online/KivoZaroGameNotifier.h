#pragma once

#include "core/view/scene/BaseZaroGameNotifier.h"

#include <cstdint>
#include <functional>

class MultiplayerInGameBaseHUD;
class PlayerMarkersHUD2D;

// The online game notifier: a joining player gets a unit presentation, then a place in the HUD,
// then a pointer for when they are off screen; a leaving player loses all three. The end of the
// game (the server confirmed this client's exit) runs the kill callback. Main thread only.
class KivoZaroGameNotifier : public Zaro::BaseZaroGameNotifier {
public:
    // Neither the HUD nor the markers are owned; either may be null.
    KivoZaroGameNotifier(Zaro::SteerableXDManager& presentations,
                         std::function<void()> killCallback, MultiplayerInGameBaseHUD* hud,
                         PlayerMarkersHUD2D* markers)
        : BaseZaroGameNotifier(presentations, std::move(killCallback)), m_hud(hud),
          m_markers(markers) {}

    void PlayerEnter(uint32_t clientId) override;
    void PlayerExit(uint32_t clientId) override;

private:
    MultiplayerInGameBaseHUD* m_hud;
    PlayerMarkersHUD2D* m_markers;
};
