#pragma once

#include "core/elements/traps/BaseIntervalTrap.h"
#include "core/elements/traps/bombs/BombableIntervalTrap.h"

#include <functional>

namespace Zaro {

// A bomb: falls for the record's start offset, explodes on its cell for the active duration,
// smokes for the transition and is done. If it lands on a trap door that is open at that
// moment, it falls in and blows the door up instead. A bomb acts once: once done or fallen it
// never changes again, whatever disables, resets or enables it later.
class Bomb : public BaseIntervalTrap {
public:
    using BaseIntervalTrap::BaseIntervalTrap;

    // Enabled and exploding; the kill effect itself acts only on the bomb's cells.
    bool ShouldInteract(const GeometryLib::Point& grid, SteerableUnit* unit) override;
    void Update(float seconds) override;
    // The clock starts over; a finished bomb keeps its last state.
    void Reset() override;

    // Looks for an open trap door under the bomb in the last 0.06 s of the fall.
    bool DidBombFallIntoTrap();
    // The map must outlive the bomb.
    void SetBombableIntervalTraps(const BombableTraps* traps) { m_bombableTraps = traps; }
    void SetBlewUpTrapCallback(std::function<void()> callback) {
        m_blewUpCallback = std::move(callback);
    }
    bool IsDone() const { return m_done; }
    bool HasFallen() const { return m_fallen; }

private:
    bool m_done = false;
    bool m_fallen = false;
    const BombableTraps* m_bombableTraps = nullptr;
    std::function<void()> m_blewUpCallback;
};

} // namespace Zaro
