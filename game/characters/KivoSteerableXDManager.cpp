#include "game/characters/KivoSteerableXDManager.h"

#include "core/session/records/PlayerInfoManager.h"
#include "core/units/SteerableUnitManager.h"
#include "game/characters/Character2D.h"

#include <cmath>
#include <stdexcept>
#include <string>
#include <limits>

namespace {

const std::string kReplaceKey = "replace character";

} // namespace

KivoSteerableXDManager::KivoSteerableXDManager(Zaro::SteerableUnitManager& units,
                                               Zaro::PlayerInfoManager& players,
                                               Zaro::ZOrderManager& zOrders)
    : SteerableXDManager(units, players, zOrders), m_factory(zOrders) {}

KivoSteerableXDManager::~KivoSteerableXDManager() {
    // The scene graph may keep the sprites a while; they must not read the level's players.
    for (const auto& entry : m_sprites.left) {
        entry.second->unschedule(kReplaceKey);
        entry.second->Detach();
        entry.second->release();
    }
}

Zaro::SteerableXD* KivoSteerableXDManager::CreateSteerableXD(uint32_t clientId) {
    Zaro::PlayerInfo& player = m_players.GetPlayerInfo(clientId);
    Zaro::SteerableUnit& unit = m_units.GetUnit(clientId);
    Character2D* sprite = m_factory.CreateOrDefault(player.character, unit.steerable, this);
    if (sprite == nullptr) {
        throw std::runtime_error("character sprite could not be made");
    }
    Forget(clientId);
    sprite->retain();
    m_sprites.insert({clientId, sprite});
    sprite->setScale(0.4f);
    sprite->AddPlayerLabel(player.nickname);
    return sprite->GetSteerableXD();
}

void KivoSteerableXDManager::Forget(uint32_t clientId) {
    const auto found = m_sprites.left.find(clientId);
    if (found == m_sprites.left.end()) {
        return;
    }
    Character2D* sprite = found->second;
    m_sprites.left.erase(found);
    sprite->unschedule(kReplaceKey);
    sprite->Detach();
    sprite->release();
}

void KivoSteerableXDManager::DoRemove(uint32_t clientId) { Forget(clientId); }

Character2D* KivoSteerableXDManager::GetCharacter2D(uint32_t clientId) const {
    const auto found = m_sprites.left.find(clientId);
    return found == m_sprites.left.end() ? nullptr : found->second;
}

Zaro::SteerableUnit& KivoSteerableXDManager::GetByIndex(int index) {
    if (index < 0) {
        throw std::runtime_error("invalid player index");
    }
    return m_units.GetByIndex(static_cast<unsigned int>(index));
}

Character2D* KivoSteerableXDManager::GetClosestSteerable(const Scena::Vec2& worldPoint) const {
    float best = std::numeric_limits<float>::max();
    Character2D* closest = nullptr;
    for (const auto& entry : m_sprites.left) {
        const Scena::Vec2 corner = entry.second->convertToWorldSpace(Scena::Vec2(0, 0));
        const float distance = std::hypot(corner.x - worldPoint.x, corner.y - worldPoint.y);
        if (distance < best) {
            best = distance;
            closest = entry.second;
        }
    }
    return closest;
}

void KivoSteerableXDManager::Replace(Scena::Sprite* sprite, const Zaro::Character&) {
    auto* character = dynamic_cast<Character2D*>(sprite);
    if (character == nullptr || m_sprites.right.find(character) == m_sprites.right.end()) {
        return;
    }
    // The old sprite's presentation asks for this from inside the frame's update of every
    // presentation; the swap waits for the next scheduler tick, outside that loop.
    character->scheduleOnce(
        [this, character](float) {
            const auto found = m_sprites.right.find(character);
            if (found == m_sprites.right.end()) {
                return;
            }
            const uint32_t clientId = found->second;
            // The old sprite is running this callback: it lives until the frame ends.
            character->retain();
            character->autorelease();
            // The base keeps a client's first presentation, so the old one leaves it first;
            // that also takes the old sprite out of its parent.
            Remove(clientId);
            Add(clientId);
        },
        0.0f, kReplaceKey);
}
