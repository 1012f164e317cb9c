#pragma once

#include "engine/nodes/Node.h"
#include "game/scenes/online/AvatarRow.h"
#include "game/scenes/online/MultiplayerInGameBaseHUD.h"
#include "game/scenes/online/OnlineHUDHeader.h"
#include "game/scenes/online/RaceRankHUD.h"

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

namespace Scena {
class Label;
}
namespace Zaro {
class PlayerInfoManager;
class RaceModeState;
class ScoreInterpolator;
} // namespace Zaro

// The HUD of an online game on a race map: the online block at the top left, and one rank
// badge per player along the top edge that re-orders itself as the rankings change (looked at
// every 0.25 s); it announces the countdown, the start and who finished as the race's state
// byte enters each phase.
class RaceHUD : public Scena::Node, public MultiplayerInGameBaseHUD {
public:
    // None is owned; the race state belongs to the client's map and outlives the HUD.
    static RaceHUD* create(Zaro::PlayerInfoManager& players, unsigned int instanceId,
                           const std::string& password, Zaro::ScoreInterpolator& scores,
                           Zaro::RaceModeState* race);
    RaceHUD(Zaro::PlayerInfoManager& players, unsigned int instanceId, std::string password,
            Zaro::ScoreInterpolator& scores, Zaro::RaceModeState* race);
    ~RaceHUD() override;

    bool init() override;
    void update(float dt) override;
    void onExit() override;

    void Layout() override { RefreshRankings(); }
    void AddPlayer(unsigned int clientId) override;
    void RemovePlayer(unsigned int clientId) override;

    void SetUpdateFrequency(float seconds) { m_rankingInterval = seconds; }
    void RefreshRankings();
    void PlayState(uint8_t state);

    // Null when the player has no badge.
    RaceRankHUD* GetBadge(unsigned int clientId) const { return m_badges.Get(clientId); }
    const OnlineHUDHeader& GetHeader() const { return m_header; }
    // Null until the first announcement.
    Scena::Label* GetCountdownLabel() const { return m_countdownLabel; }
    Scena::Label* GetBannerLabel() const { return m_bannerLabel; }

private:
    void SetupStatusTexts();
    void CreateCountDownAnim(const std::string& text);
    void CreateGoAnim();
    void CreateFinishedAnim(const std::string& text);

    Zaro::PlayerInfoManager& m_players;
    AvatarRow<RaceRankHUD> m_badges{AvatarRow<RaceRankHUD>::Spacing::BoundingBox};
    OnlineHUDHeader m_header;
    uint32_t m_instanceId;
    std::string m_password;
    Zaro::ScoreInterpolator& m_scores;
    Zaro::RaceModeState* m_race;
    std::vector<uint32_t> m_shownRankings;
    // Starts past the interval, so the first frame lays the badges out in ranking order.
    float m_rankingTimer = 1.0f;
    float m_rankingInterval = 0.25f;
    Scena::Label* m_countdownLabel = nullptr;
    Scena::Label* m_bannerLabel = nullptr;
    uint8_t m_lastState = 0;
};
