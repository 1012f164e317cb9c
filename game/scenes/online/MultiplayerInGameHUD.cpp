/*
 * Shows one avatar per player with name, death counter and optional stars, next to a header with
 * the menu button, instance labels and player count. AddPlayer stores a pointer to the player's
 * live score record beside a copy of the last one seen, and update compares the two to decide
 * whether a counter must change. Joins and leaves arrive from outside through AddPlayer and
 * RemovePlayer, while the player count is polled in update. The layout manager holds this object
 * from init until it leaves the stage or is destroyed.
 */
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

#include <utility>

namespace {

// The name label sits left-aligned below the avatar's origin.
Scena::Vec2 NamePosition(const Scena::Label& name) {
    // Half the box is added because the position is that of the label's centre. A box of 80 by 40
    // gives (40, -30), so the text runs from x 0 to 80 and its top edge lies 10 below the origin.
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
    // Repeats the removal in onExit for a HUD that is destroyed without having been on stage, so
    // the layout manager keeps no pointer to it.
    RLM::RemoveLayoutable(this);
}

bool MultiplayerInGameHUD::init() {
    if (!Node::init()) {
        return false;
    }
    RLM::AddLayoutable(this);
    scheduleUpdate();
    // The button gets the address of the procedure, which is still empty here, so that the one set
    // later through SetExitProcedure is the one it runs.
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
    m_avatars.Refresh();
    m_header.RepositionInstanceLabel();
    m_header.UpdatePlayerCountLabel(m_shownCount);
}

void MultiplayerInGameHUD::AddAllPlayers() {
    for (const auto& [clientId, info] : m_players.GetRaw()) {
        AddPlayer(clientId);
    }
}

void MultiplayerInGameHUD::AddPlayer(unsigned int clientId) {
    // Adding a player who already has an avatar replaces it instead of putting a second one in the
    // row.
    m_avatars.Remove(clientId);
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
        // The negative order draws the coloured back behind the avatar's own picture.
        avatar->addChild(back, -1);
    }
    avatar->setScale(0.3f);
    avatar->addChild(name);
    name->setPosition(NamePosition(*name));

    addChild(avatar);
    m_avatars.Append(clientId, avatar);

    // A pointer into the interpolator's record, not a copy: update sees new death counts through
    // it without asking again. It is valid until RemovePlayer has the record dropped.
    m_scores[clientId] = &m_interpolator.GetScore(clientId);
    m_lastScores.try_emplace(clientId);

    if (m_secondary != nullptr) {
        if (Scena::Node* stars = m_secondary->Create(clientId)) {
            avatar->addChild(stars);
            stars->setPosition(name->getPosition() + Scena::Vec2(0.0f, -70.0f));
        }
    }
}

void MultiplayerInGameHUD::RemovePlayer(unsigned int clientId) {
    m_avatars.Remove(clientId);
    // The pointer to the live record must be gone before the interpolator forgets the client, or
    // update would read a record that no longer exists.
    m_scores.erase(clientId);
    m_lastScores.erase(clientId);
    m_interpolator.RemoveClientID(clientId);
    m_avatars.ForgetLastWhenEmpty();
    if (m_secondary != nullptr) {
        m_secondary->Remove(clientId);
    }
}

void MultiplayerInGameHUD::update(float) {
    for (const auto& [clientId, score] : m_scores) {
        Zaro::ScoreInterpolationData& seen = m_lastScores[clientId];
        // With 2 seen and 3 in the live record, the record is copied and the counter set to 3; in
        // the next frame both are 3 and the label is left alone.
        if (score->deathCount != seen.deathCount) {
            seen = *score;
            if (DeathCountHUD* avatar = GetAvatar(clientId)) {
                avatar->SetDeathCount(score->deathCount);
            }
        }
    }
    // Polled, because the count belongs to the player manager and can change independently of the
    // avatars.
    if (m_players.GetCount() != m_shownCount) {
        m_shownCount = m_players.GetCount();
        m_header.UpdatePlayerCountLabel(m_shownCount);
    }
}

void MultiplayerInGameHUD::SetSessionedInfo(unsigned int building, unsigned int floor,
                                            const std::string& password) {
    // Building 4 and floor 2 without a password give "Building #4 - Floor 2". Floor 0 stands for
    // the lobby, so with a password it becomes "Private Building #4 - Lobby ".
    std::string text = password.empty() ? "Building #" : "Private Building #";
    text += std::to_string(building);
    text += floor != 0 ? " - Floor " + std::to_string(floor) : std::string(" - Lobby ");
    m_header.GetInstanceLabel()->setString(text);
    // The new text has another width, so the label has to be placed again.
    m_header.RepositionInstanceLabel();
}
