#pragma once

#include <cstdint>

namespace Zaro {

class ScoreInterpolator;
class SteerableUnitManager;

// The running game as the play scenes and the achievements see it. The getters return the
// client's own objects, never copies, so a caller may keep them for the client's life.
class ZaroClientInterface {
public:
    // Whatever watched this game forgets it, so nothing keeps a pointer to a finished game.
    virtual ~ZaroClientInterface();

    // The local client id.
    virtual uint32_t GetClientID() const = 0;
    virtual SteerableUnitManager& GetSteerableUnitManager() = 0;
    // The scores as received.
    virtual ScoreInterpolator& GetScoreInterpolator() = 0;
};

} // namespace Zaro
