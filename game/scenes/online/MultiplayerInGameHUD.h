#pragma once

#include "core/session/scores/ScoreInterpolationData.h"
#include "engine/nodes/Node.h"
#include "game/scenes/hud/ScoreCounters.h"
#include "game/scenes/online/AvatarRow.h"
#include "game/scenes/online/MultiplayerInGameBaseHUD.h"
#include "game/scenes/online/OnlineHUDHeader.h"

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

namespace Zaro {
class PlayerInfoManager;
class ScoreInterpolator;
} // namespace Zaro
class MultiplayerSecondaryScoreManager;

// The standard HUD of an online game: the online block at the top left and, from the top
// right corner leftwards, one avatar per player in the player's colour with a death counter,
// the name and, on level-mode maps, the player's stars. A counter changes only when that
// player's death count does.
class MultiplayerInGameHUD : public Scena::Node, public MultiplayerInGameBaseHUD {
public:
    // None is owned; `secondary` may be null.
    static MultiplayerInGameHUD* create(Zaro::PlayerInfoManager& players, unsigned int instanceId,
                                        const std::string& password,
                                        Zaro::ScoreInterpolator& scores,
                                        MultiplayerSecondaryScoreManager* secondary);
    MultiplayerInGameHUD(Zaro::PlayerInfoManager& players, unsigned int instanceId,
                         std::string password, Zaro::ScoreInterpolator& scores,
                         MultiplayerSecondaryScoreManager* secondary);
    ~MultiplayerInGameHUD() override;

    bool init() override;
    void update(float dt) override;
    void onExit() override;

    void Layout() override;
    void AddPlayer(unsigned int clientId) override;
    void RemovePlayer(unsigned int clientId) override;
    void SetSessionedInfo(unsigned int building, unsigned int floor,
                          const std::string& password) override;
    void AddAllPlayers();

    // Null when the player has none.
    DeathCountHUD* GetAvatar(unsigned int clientId) const { return m_avatars.Get(clientId); }
    const std::vector<DeathCountHUD*>& GetAvatarRow() const { return m_avatars.GetRow(); }
    const OnlineHUDHeader& GetHeader() const { return m_header; }

private:
    MultiplayerSecondaryScoreManager* m_secondary;
    Zaro::PlayerInfoManager& m_players;
    AvatarRow<DeathCountHUD> m_avatars{AvatarRow<DeathCountHUD>::Spacing::ContentWidth};
    // The client's live score records, which the interpolator keeps until told to forget.
    std::unordered_map<uint32_t, const Zaro::ScoreInterpolationData*> m_scores;
    std::unordered_map<uint32_t, Zaro::ScoreInterpolationData> m_lastScores;
    OnlineHUDHeader m_header;
    uint32_t m_instanceId;
    std::string m_password;
    uint32_t m_shownCount = 0;
    Zaro::ScoreInterpolator& m_interpolator;
};
