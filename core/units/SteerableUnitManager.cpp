/*
 * Owns the units by client id and keeps a reverse index, m_ids, from unit address to id. Create
 * and Remove change both together, so GetClientID works for every unit that GetUnit can return.
 * Removal listeners are held as raw pointers and must be taken off the list before they are
 * destroyed.
 */
#include "core/units/SteerableUnitManager.h"

#include "core/units/UnitRemovalListener.h"
#include "foundation/utilities/Exceptions.h"

#include <algorithm>
#include <iterator>
#include <stdexcept>
#include <string>
#include <tuple>

namespace Zaro {

SteerableUnitManager::SteerableUnitManager() = default;

SteerableUnitManager::~SteerableUnitManager() = default;

void SteerableUnitManager::Create(unsigned int id) {
    if (HasClient(id)) {
        return;
    }
    // Built in place because a SteerableUnit can be neither copied nor moved; its address then
    // serves as the key in m_ids.
    SteerableUnit& unit =
        m_units.emplace(std::piecewise_construct, std::forward_as_tuple(id), std::tuple<>())
            .first->second;
    unit.steerable.SetPosition(m_defaultPosition);
    m_ids.emplace(&unit, id);
}

void SteerableUnitManager::Remove(unsigned int id) {
    const auto found = m_units.find(id);
    if (found == m_units.end()) {
        return;
    }
    SteerableUnit* unit = &found->second;
    // Listeners run before anything is erased, so they can still read the unit and look up its id.
    // They must not add or remove listeners during the call, since the loop walks the live list.
    for (UnitRemovalListener* listener : m_removalListeners) {
        listener->OnUnitRemoved(unit);
    }
    m_ids.erase(unit);
    m_units.erase(found);
}

SteerableUnit& SteerableUnitManager::GetUnit(unsigned int id) {
    const auto found = m_units.find(id);
    if (found == m_units.end()) {
        m_logger.Log(Zavediduver::Logger::CRITICAL,
                     "Invalid clientID " + std::to_string(id) + " when fetching steerableUnit ");
        throw Zavediduver::ClientIDNotFoundException();
    }
    return found->second;
}

SteerableUnit& SteerableUnitManager::GetByIndex(unsigned int index) {
    if (!HasIndex(index)) {
        throw std::runtime_error("invalid player index");
    }
    // The index is a position in the container's iteration order, not a client id, so removing a
    // unit can shift the index of others.
    return std::next(m_units.begin(), index)->second;
}

unsigned int SteerableUnitManager::GetClientID(SteerableUnit* unit) const {
    const auto found = m_ids.find(unit);
    if (found == m_ids.end()) {
        throw std::runtime_error("no such unit pointer");
    }
    return found->second;
}

void SteerableUnitManager::ForAllUnitsDo(
    const std::function<void(unsigned int, SteerableUnit&)>& function) {
    // Checked up front so that an empty function throws even when there are no units to call it
    // on.
    if (!function) {
        throw std::bad_function_call();
    }
    for (auto& [id, unit] : m_units) {
        function(id, unit);
    }
}

bool SteerableUnitManager::AreAllClientsExiting() const {
    // With no units this is true, so a caller that needs at least one player must check for that
    // separately.
    return std::all_of(m_units.begin(), m_units.end(), [](const auto& entry) {
        return entry.second.steerable.GetStateManager().IsExiting();
    });
}

void SteerableUnitManager::SetDefaultSteerablePosition(const GeometryLib::Point& position) {
    m_defaultPosition = GeometryLib::PointToFPoint(position);
    for (auto& [id, unit] : m_units) {
        unit.steerable.SetPosition(m_defaultPosition);
    }
}

void SteerableUnitManager::AddRemovalListener(UnitRemovalListener* listener) {
    if (listener != nullptr) {
        // Duplicates are kept: a listener added twice is called twice per removal, and one
        // RemoveRemovalListener drops both entries.
        m_removalListeners.push_back(listener);
    }
}

void SteerableUnitManager::RemoveRemovalListener(UnitRemovalListener* listener) {
    std::erase(m_removalListeners, listener);
}

} // namespace Zaro
