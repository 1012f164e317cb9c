#pragma once

#include "foundation/utilities/Updatable.h"

#include <cstdint>
#include <functional>

namespace Zaro {

class SteerableUnitManager;

// The end-of-game timer: runs the exit callback once the watched client's unit (client
// mode) or every unit has been exiting for the exit delay of frame time. The time need not
// be continuous: leaving the exiting state does not reset it. Fires once until Reset.
class ZaroExiter : public Zavediduver::Updatable {
public:
    explicit ZaroExiter(SteerableUnitManager& units) : m_units(units) {}

    void SetCallback(const std::function<void()>& callback) { m_callback = callback; }
    void SetExitDelay(float seconds) { m_exitDelay = seconds; }
    void EnableClientMode(uint32_t clientId) {
        m_clientMode = true;
        m_clientId = clientId;
    }
    void DisableClientMode() { m_clientMode = false; }

    // In client mode a watched client without a unit does not exit.
    void Update(float seconds) override;
    bool ShouldNotExit();
    bool Exited() const { return m_exited; }
    void Reset() {
        m_elapsed = 0.0f;
        m_exited = false;
    }

private:
    SteerableUnitManager& m_units;
    std::function<void()> m_callback;
    float m_exitDelay = 6.0f;
    float m_elapsed = 0.0f;
    bool m_exited = false;
    bool m_clientMode = false;
    uint32_t m_clientId = 0;
};

} // namespace Zaro
