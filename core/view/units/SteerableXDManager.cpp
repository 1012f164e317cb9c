/*
 * Keeps a map from client id to unit presentation in step with the child nodes of one parent node.
 * Adding creates the presentation through a hook, records it, attaches its node and then notifies
 * the subclass; removing runs the same path backwards. A parent must be set before either is
 * called.
 */
#include "core/view/units/SteerableXDManager.h"

#include "core/units/SteerableUnitManager.h"
#include "core/view/nodes/NodeMediator.h"
#include "core/view/units/SteerableXD.h"
#include "foundation/utilities/TextConversions.h"

#include <stdexcept>
#include <vector>

namespace Zaro {

SteerableXDManager::SteerableXDManager(SteerableUnitManager& units, PlayerInfoManager& players,
                                       ZOrderManager& zOrders)
    : m_units(units), m_players(players), m_zOrders(zOrders) {}

void SteerableXDManager::AssertParent() const {
    if (m_parent == nullptr) {
        throw std::runtime_error("steerable3D parent is nullptr");
    }
}

void SteerableXDManager::Add(uint32_t clientId) {
    AssertParent();
    if (m_presentations.contains(clientId)) {
        m_logger.Log(Zavediduver::Logger::WARN, "Client " + Zavediduver::ToString(clientId) +
                                                    " already has a unit presentation");
        return;
    }
    SteerableXD* presentation = CreateSteerableXD(clientId);
    m_presentations[clientId] = presentation;
    m_parent->AddChild(presentation->GetNode());
    // The hook runs last, so GetSteerableXD already finds the new presentation from inside it.
    DoAdd(clientId);
}

void SteerableXDManager::Remove(uint32_t clientId) {
    AssertParent();
    const auto found = m_presentations.find(clientId);
    if (found == m_presentations.end()) {
        m_logger.Log(Zavediduver::Logger::WARN, "Client " + Zavediduver::ToString(clientId) +
                                                    " has no unit presentation to remove");
        return;
    }
    // The node is detached while the map entry still supplies its pointer. After this the
    // presentation is not touched again, as it belongs to its sprite.
    m_parent->RemoveChild(found->second->GetNode());
    m_presentations.erase(found);
    // By now the entry is gone, so GetSteerableXD throws for this id inside the hook.
    DoRemove(clientId);
}

void SteerableXDManager::AddAll() {
    std::vector<uint32_t> ids;
    m_units.ForAllUnitsDo([&ids](unsigned int id, SteerableUnit&) { ids.push_back(id); });
    // Ids are gathered first so that the creation hooks run outside the unit manager's iteration.
    for (const uint32_t id : ids) {
        Add(id);
    }
}

void SteerableXDManager::Update() {
    for (const auto& [id, presentation] : m_presentations) {
        presentation->Update();
    }
}

SteerableXD* SteerableXDManager::GetSteerableXD(uint32_t clientId) const {
    const auto found = m_presentations.find(clientId);
    if (found == m_presentations.end()) {
        throw std::runtime_error("not valid visual steerable client");
    }
    return found->second;
}

} // namespace Zaro
