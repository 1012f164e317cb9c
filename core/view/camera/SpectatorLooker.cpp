/*
 * Chooses the unit whose position the camera gets, starting with the own one. Next and Prev step
 * through the manager's units by client id, and GetPosition replaces a followed player who has
 * left. Once set, the spectating flag stays set, even when the choice lands on the own unit again.
 */
#include "core/view/camera/SpectatorLooker.h"

#include "core/units/SteerableUnitManager.h"

#include <iterator>

namespace Zaro {

SpectatorLooker::SpectatorLooker(SteerableUnitManager& units, uint32_t ownClientId)
    : m_units(units), m_ownId(ownClientId), m_followed(ownClientId) {
    // Fills the remembered position early, so that there is one to fall back on if the own unit is
    // removed before the first query.
    GetDefaultPosition();
}

// The own unit is looked up each time: a server may remove it, and a kept address would then
// point at a freed unit.
GeometryLib::FPoint SpectatorLooker::GetDefaultPosition() {
    if (m_units.HasClient(m_ownId)) {
        m_ownPosition = m_units.GetUnit(m_ownId).steerable.GetPosition();
    }
    return m_ownPosition;
}

GeometryLib::FPoint SpectatorLooker::GetPosition() {
    if (m_followed == m_ownId) {
        return GetDefaultPosition();
    }
    if (!m_units.HasClient(m_followed)) {
        m_spectating = true;
        const auto& units = m_units.GetRaw();
        // With no units left, the followed id is kept and the own unit's last known position is
        // returned.
        if (units.empty()) {
            return GetDefaultPosition();
        }
        m_followed = units.begin()->first;
        if (m_followed == m_ownId) {
            return GetDefaultPosition();
        }
    }
    return m_units.GetUnit(m_followed).steerable.GetPosition();
}

void SpectatorLooker::Next() {
    m_spectating = true;
    const auto& units = m_units.GetRaw();
    if (units.empty()) {
        return;
    }
    const auto followed = units.find(m_followed);
    // The last unit and an id that is no longer present both continue at the first unit.
    if (followed != units.end() && std::next(followed) != units.end()) {
        m_followed = std::next(followed)->first;
    } else {
        m_followed = units.begin()->first;
    }
}

void SpectatorLooker::Prev() {
    m_spectating = true;
    const auto& units = m_units.GetRaw();
    if (units.empty() || units.begin()->first == m_followed) {
        const auto count = static_cast<unsigned int>(units.size());
        // With no units, count - 1 wraps to the largest unsigned value, an index that GetByIndex
        // refuses by throwing.
        SteerableUnit& last = m_units.GetByIndex(count - 1);
        m_followed = m_units.GetClientID(&last);
        return;
    }
    const auto followed = units.find(m_followed);
    // Stepping back is valid because the first unit was handled above. A followed id that has gone
    // continues at the last unit.
    m_followed = followed != units.end() ? std::prev(followed)->first : units.rbegin()->first;
}

} // namespace Zaro
