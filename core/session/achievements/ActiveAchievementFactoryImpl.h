#pragma once

#include "core/session/achievements/ActiveAchievementData.h"
#include "core/session/achievements/ActiveAchievementFactory.h"

#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>

namespace Zaro {

class ZaroClientInterface;

enum class ActiveAchievementID : uint32_t {
    DIE_100 = 0,
    DIE_1337 = 1,
    DIE_WITH_OTHERS = 2,
    MULTIPLAYER_JOIN_10 = 3,
    PLAYED_MULTIPLAYER = 4,
    VISITED_WEBSITE = 5,
    VISITED_STEAM = 6,
    VISTED_FORUMS = 7,
    VISITED_ANDROID = 8,
    GOT_CAKE = 9,
};

const std::unordered_map<std::string, ActiveAchievementID>& ActiveAchStrToIDMap();
// The same table under the name every reader uses; do not read it from another static
// initialiser (call ActiveAchStrToIDMap() there).
extern const std::unordered_map<std::string, ActiveAchievementID>& g_activeAchStrToIDMap;

// Creates active achievements by name over the game client of the running play scene and
// the saved counters. The client is forgotten when it is destroyed, so nothing made here can
// reach a finished game through the factory. The factory outlives what it creates.
class ActiveAchievementFactoryImpl : public ActiveAchievementFactory {
public:
    explicit ActiveAchievementFactoryImpl(ActiveAchievementData& data = g_activeAchievementData);

    // Throws std::runtime_error "no such active achievement id " + name for an unknown
    // name, and "active achievement cannot be created if client is not active: " + name
    // for the death achievements while no client is set.
    std::unique_ptr<ActiveAchievement> Create(const std::string& name,
                                              ActiveAchievementTag* tag) override;
    std::unique_ptr<ActiveAchievement> CreateDieWithOthers();
    std::unique_ptr<ActiveAchievement> CreateDeathCount(uint32_t target);
    std::unique_ptr<ActiveAchievement> CreateMultiplayerJoinCount(uint32_t target);

    // Each new client starts a new game; the client id is taken from it.
    void SetZaroClient(ZaroClientInterface* client);
    ZaroClientInterface* GetZaroClient() const { return m_client; }
    // Called as a client is destroyed: forgets it when it is the one set.
    void ForgetZaroClient(const ZaroClientInterface* client);
    void AssertZaroClient() const;
    ActiveAchievementTag* GetLastTag() const { return m_tag; }

private:
    // True once per game: the join counters count one join per online game, however many
    // of them the game's scene adds.
    bool ClaimJoinCount(uint64_t game);

    uint32_t m_clientID = 0;
    std::string m_name;
    ActiveAchievementTag* m_tag = nullptr;
    ZaroClientInterface* m_client = nullptr;
    ActiveAchievementData& m_data;
    // Raised by every client handed over.
    uint64_t m_game = 0;
    std::optional<uint64_t> m_joinCountedInGame;
};

// The process's one factory, the achievement manager's active factory.
extern ActiveAchievementFactoryImpl g_activeAchievementFactoryImpl;

} // namespace Zaro
