#pragma once

#include "foundation/utilities/Logger.h"

#include <cstdint>
#include <map>

namespace Zaro {

class NodeMediator;
class PlayerInfoManager;
class SteerableUnitManager;
class SteerableXD;
class ZOrderManager;

// One unit presentation per player unit under a parent node (the map node). The engine side
// creates the sprites (the three hooks); each presentation belongs to its sprite.
class SteerableXDManager {
public:
    // Nothing is owned.
    SteerableXDManager(SteerableUnitManager& units, PlayerInfoManager& players,
                       ZOrderManager& zOrders);
    virtual ~SteerableXDManager() = default;

    SteerableXDManager(const SteerableXDManager&) = delete;
    SteerableXDManager& operator=(const SteerableXDManager&) = delete;

    // Not owned.
    void SetParent(NodeMediator* parent) { m_parent = parent; }
    // Both throw std::runtime_error "steerable3D parent is nullptr" without a parent. A
    // client that already has a presentation keeps it, and removing one without a
    // presentation changes nothing; both are logged.
    void Add(uint32_t clientId);
    void Remove(uint32_t clientId);
    // For every unit of the unit manager, in its order.
    void AddAll();
    // In client id order.
    void Update();

    // Throws std::runtime_error "not valid visual steerable client" for an id without one.
    SteerableXD* GetSteerableXD(uint32_t clientId) const;

protected:
    // The new sprite's presentation, whose node the manager adds to the parent.
    virtual SteerableXD* CreateSteerableXD(uint32_t clientId) = 0;
    virtual void DoAdd(uint32_t clientId) = 0;
    virtual void DoRemove(uint32_t clientId) = 0;

    SteerableUnitManager& m_units;
    PlayerInfoManager& m_players;
    ZOrderManager& m_zOrders;

private:
    void AssertParent() const;

    std::map<uint32_t, SteerableXD*> m_presentations;
    NodeMediator* m_parent = nullptr;
    Zavediduver::Logger m_logger;
};

} // namespace Zaro
