#include "game/scenes/online/MultiplayerInGameHUD.h"

#include "core/session/records/PlayerInfoManager.h"
#include "core/session/scores/ScoreInterpolator.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"
#include "engine/scenes/Director.h"
#include "game/scenes/hud/ScoreCounters.h"
#include "game/scenes/online/MultiplayerSecondaryScoreManager.h"
#include "game/scenes/online/PlayerColors.h"
#include "ui/buttons/ZUICoreButton.h"
#include "ui/layout/RLM.h"

#include <algorithm>
#include <utility>

namespace {

// The name label sits left-aligned below the avatar's origin.
Scena::Vec2 NamePosition(const Scena::Label& name) {
    const Scena::Size box = name.getBoundingBox().size;
    return {box.width / 2.0f, -box.height / 2.0f - 10.0f};
}

} // namespace

MultiplayerInGameHUD* MultiplayerInGameHUD::create(Zaro::PlayerInfoManager& players,
                                                   unsigned int instanceId,
                                                   const std::string& password,
                                                   Zaro::ScoreInterpolator& scores,
                                                   MultiplayerSecondaryScoreManager* secondary) {
    return Scena::createConstructed<MultiplayerInGameHUD>(players, instanceId, password, scores,
                                                          secondary);
}

MultiplayerInGameHUD::MultiplayerInGameHUD(Zaro::PlayerInfoManager& players,
                                           unsigned int instanceId, std::string password,
                                           Zaro::ScoreInterpolator& scores,
                                           MultiplayerSecondaryScoreManager* secondary)
    : m_secondary(secondary), m_players(players), m_instanceId(instanceId),
      m_password(std::move(password)), m_interpolator(scores) {}

MultiplayerInGameHUD::~MultiplayerInGameHUD() {
    RLM::RemoveLayoutable(this);
}

bool MultiplayerInGameHUD::init() {
    if (!Node::init()) {
        return false;
    }
    RLM::AddLayoutable(this);
    scheduleUpdate();
    m_header.AddButton(*this, &m_exitProcedure);
    AddAllPlayers();
    m_header.AddInstanceLabels(*this, m_instanceId, m_password, 3);
    m_shownCount = m_players.GetCount();
    m_header.UpdatePlayerCountLabel(m_shownCount);
    Layout();
    return true;
}

void MultiplayerInGameHUD::onExit() {
    Node::onExit();
    RLM::RemoveLayoutable(this);
}

void MultiplayerInGameHUD::Layout() {
    m_header.PlaceButton();
    RefreshAvatarLocations();
    m_header.RepositionInstanceLabel();
    m_header.UpdatePlayerCountLabel(m_shownCount);
}

void MultiplayerInGameHUD::AddAllPlayers() {
    for (const auto& [clientId, info] : m_players.GetRaw()) {
        AddPlayer(clientId);
    }
}

void MultiplayerInGameHUD::AddPlayer(unsigned int clientId) {
    RemoveAvatarIfExists(clientId);
    Scena::Label* name = Scena::Label::createWithTTF(m_players.GetPlayerInfo(clientId).nickname,
                                                     "fonts/riffic.ttf", 36.0f);
    name->enableOutline({0, 0, 0, 255}, 2);
    name->setScale(1.0f);

    DeathCountHUD* avatar = DeathCountHUD::create("hud_multi_death_front.png");
    if (avatar == nullptr) {
        return;
    }
    Scena::Sprite* back = Scena::Sprite::createWithSpriteFrameName("hud_multi_death_back.png");
    if (back != nullptr) {
        back->setColor(GetPlayerColor(clientId));
        back->setPosition(
            {avatar->getContentSize().width / 2.0f, avatar->getContentSize().height / 2.0f});
        avatar->addChild(back, -1);
    }
    avatar->setScale(0.3f);
    avatar->addChild(name);
    name->setPosition(NamePosition(*name));

    addChild(avatar);
    const Scena::Size visible = Scena::Director::getInstance().getVisibleSize();
    const float width = avatar->getBoundingBox().size.width;
    if (m_lastAvatar != nullptr) {
        const float lastWidth = m_lastAvatar->getContentSize().width;
        avatar->setPosition(
            {m_lastAvatar->getPosition().x - (lastWidth / 2.0f + width / 2.0f + 40.0f),
             m_lastAvatar->getPosition().y});
    } else {
        avatar->setPosition({visible.width - 70.0f, visible.height - width / 2.0f - 20.0f});
    }
    m_lastAvatar = avatar;
    m_avatars[clientId] = avatar;
    m_row.push_back(avatar);

    m_scores[clientId] = &m_interpolator.GetScore(clientId);
    m_lastScores.try_emplace(clientId);

    if (m_secondary != nullptr) {
        if (Scena::Node* stars = m_secondary->Create(clientId)) {
            avatar->addChild(stars);
            stars->setPosition(name->getPosition() + Scena::Vec2(0.0f, -70.0f));
        }
    }
}

void MultiplayerInGameHUD::RefreshAvatarLocations() {
    if (m_row.empty()) {
        return;
    }
    const Scena::Size visible = Scena::Director::getInstance().getVisibleSize();
    DeathCountHUD* previous = nullptr;
    for (DeathCountHUD* avatar : m_row) {
        const float width = avatar->getBoundingBox().size.width;
        if (previous == nullptr) {
            avatar->setPosition({visible.width - 70.0f, visible.height - width / 2.0f - 20.0f});
        } else {
            const float previousWidth = previous->getContentSize().width;
            avatar->setPosition(
                {previous->getPosition().x - (previousWidth / 2.0f + width / 2.0f + 40.0f),
                 previous->getPosition().y});
        }
        previous = avatar;
    }
    m_lastAvatar = previous;
}

void MultiplayerInGameHUD::RemoveAvatarIfExists(unsigned int clientId) {
    const auto found = m_avatars.find(clientId);
    if (found == m_avatars.end()) {
        return;
    }
    DeathCountHUD* avatar = found->second;
    m_row.erase(std::remove(m_row.begin(), m_row.end(), avatar), m_row.end());
    m_avatars.erase(found);
    if (m_lastAvatar == avatar) {
        m_lastAvatar = nullptr;
    }
    avatar->removeFromParentAndCleanup(true);
    RefreshAvatarLocations();
}

void MultiplayerInGameHUD::RemovePlayer(unsigned int clientId) {
    RemoveAvatarIfExists(clientId);
    m_scores.erase(clientId);
    m_lastScores.erase(clientId);
    m_interpolator.RemoveClientID(clientId);
    if (m_row.empty()) {
        m_lastAvatar = nullptr;
    }
    if (m_secondary != nullptr) {
        m_secondary->Remove(clientId);
    }
}

DeathCountHUD* MultiplayerInGameHUD::GetAvatar(unsigned int clientId) const {
    const auto found = m_avatars.find(clientId);
    return found == m_avatars.end() ? nullptr : found->second;
}

void MultiplayerInGameHUD::update(float) {
    for (const auto& [clientId, score] : m_scores) {
        Zaro::ScoreInterpolationData& seen = m_lastScores[clientId];
        if (score->deathCount != seen.deathCount) {
            seen = *score;
            if (DeathCountHUD* avatar = GetAvatar(clientId)) {
                avatar->SetDeathCount(score->deathCount);
            }
        }
    }
    if (m_players.GetCount() != m_shownCount) {
        m_shownCount = m_players.GetCount();
        m_header.UpdatePlayerCountLabel(m_shownCount);
    }
}

void MultiplayerInGameHUD::SetSessionedInfo(unsigned int building, unsigned int floor,
                                            const std::string& password) {
    std::string text = password.empty() ? "Building #" : "Private Building #";
    text += std::to_string(building);
    text += floor != 0 ? " - Floor " + std::to_string(floor) : std::string(" - Lobby ");
    m_header.GetInstanceLabel()->setString(text);
    m_header.RepositionInstanceLabel();
}
