/*
 * Builds a client's presentation over its own recording node and controller and files it newest
 * last, which is where SpriteOf looks.
 */
#include "testsupport/view/RecordingSteerableXDManager.h"

#include "core/session/records/PlayerInfoManager.h"
#include "core/units/SteerableUnitManager.h"

namespace Zaro::Testing {

SteerableXD* RecordingSteerableXDManager::CreateSteerableXD(uint32_t clientId) {
    auto sprite = std::make_unique<Sprite>();
    // The presentation keeps to its sprite's members by address, so each Sprite has its own heap
    // allocation.
    sprite->presentation = std::make_unique<SteerableXD>(
        &sprite->node, m_units.GetUnit(clientId).steerable,
        m_players.GetPlayerInfo(clientId).character, &sprite->animations, m_zOrders);
    SteerableXD* presentation = sprite->presentation.get();
    sprites[clientId].push_back(std::move(sprite));
    return presentation;
}

} // namespace Zaro::Testing
