/*
 * Builds an active achievement from its name: a table turns the name into an id, and the id picks
 * a helper and its target. The death achievements take their score and unit objects from the
 * client given to SetZaroClient, so that call has to come before they are created. Create leaves
 * the name in m_name, where the helpers and the error text of AssertZaroClient read it.
 */
#include "core/session/achievements/ActiveAchievementFactoryImpl.h"

#include "core/session/ZaroClientInterface.h"
#include "core/session/achievements/DeathCountAch.h"
#include "core/session/achievements/DieWithOthersAch.h"
#include "core/session/achievements/SingleCountIncrementAch.h"

#include <stdexcept>

namespace Zaro {

// The constructor only binds a reference to g_activeAchievementData, which is defined in another
// source file, so it does not matter which of the two is initialised first.
ActiveAchievementFactoryImpl g_activeAchievementFactoryImpl;

const std::unordered_map<std::string, ActiveAchievementID>& ActiveAchStrToIDMap() {
    // Built on the first call, which makes the table usable from static initialisers in other
    // source files whatever their order.
    static const std::unordered_map<std::string, ActiveAchievementID> ids{
        {"DIE_100", ActiveAchievementID::DIE_100},
        {"DIE_1337", ActiveAchievementID::DIE_1337},
        {"DIE_WITH_OTHERS", ActiveAchievementID::DIE_WITH_OTHERS},
        {"MULTIPLAYER_JOIN_10", ActiveAchievementID::MULTIPLAYER_JOIN_10},
        {"PLAYED_MULTIPLAYER", ActiveAchievementID::PLAYED_MULTIPLAYER},
        {"VISITED_WEBSITE", ActiveAchievementID::VISITED_WEBSITE},
        {"VISITED_STEAM", ActiveAchievementID::VISITED_STEAM},
        {"VISTED_FORUMS", ActiveAchievementID::VISTED_FORUMS},
        {"VISITED_ANDROID", ActiveAchievementID::VISITED_ANDROID},
        {"GOT_CAKE", ActiveAchievementID::GOT_CAKE},
    };
    return ids;
}

const std::unordered_map<std::string, ActiveAchievementID>& g_activeAchStrToIDMap =
    ActiveAchStrToIDMap();

ActiveAchievementFactoryImpl::ActiveAchievementFactoryImpl(ActiveAchievementData& data)
    : m_data(data) {}

std::unique_ptr<ActiveAchievement> ActiveAchievementFactoryImpl::Create(const std::string& name,
                                                                        ActiveAchievementTag* tag) {
    m_name = name;
    const auto id = ActiveAchStrToIDMap().find(name);
    if (id == ActiveAchStrToIDMap().end()) {
        throw std::runtime_error("no such active achievement id " + name);
    }
    // Kept only once the name is known: an unknown name leaves the previous tag, while a missing
    // client is noticed later, when the tag has already changed.
    m_tag = tag;
    switch (id->second) {
    case ActiveAchievementID::DIE_100:
        return CreateDeathCount(100);
    case ActiveAchievementID::DIE_1337:
        return CreateDeathCount(1337);
    case ActiveAchievementID::DIE_WITH_OTHERS:
        return CreateDieWithOthers();
    case ActiveAchievementID::MULTIPLAYER_JOIN_10:
        return CreateMultiplayerJoinCount(10);
    case ActiveAchievementID::PLAYED_MULTIPLAYER:
        return CreateMultiplayerJoinCount(1);
    case ActiveAchievementID::VISITED_WEBSITE:
    case ActiveAchievementID::VISITED_STEAM:
    case ActiveAchievementID::VISTED_FORUMS:
    case ActiveAchievementID::VISITED_ANDROID:
    case ActiveAchievementID::GOT_CAKE:
        // These need neither a client nor a saved counter, so they can be created while no game
        // runs.
        return std::make_unique<SingleTriggerAch>(name);
    }
    // Reached only if the table holds an id that has no case above.
    throw std::runtime_error("no such active achievement for creation " + name);
}

std::unique_ptr<ActiveAchievement> ActiveAchievementFactoryImpl::CreateDeathCount(uint32_t target) {
    AssertZaroClient();
    // The counter goes in by reference, so the achievement's updates write straight into the
    // shared data.
    auto achievement = std::make_unique<DeathCountAch>(m_name, m_client->GetScoreInterpolator(),
                                                       target, m_data.totalDeaths);
    achievement->SetClientID(m_clientID);
    achievement->SetWatchedGame(m_client);
    return achievement;
}

std::unique_ptr<ActiveAchievement> ActiveAchievementFactoryImpl::CreateDieWithOthers() {
    AssertZaroClient();
    auto achievement = std::make_unique<DieWithOthersAch>(
        m_name, m_client->GetSteerableUnitManager(), m_client->GetScoreInterpolator());
    achievement->SetClientID(m_clientID);
    achievement->SetWatchedGame(m_client);
    return achievement;
}

std::unique_ptr<ActiveAchievement>
ActiveAchievementFactoryImpl::CreateMultiplayerJoinCount(uint32_t target) {
    // Copied into the callback so that a claim is made for the game the achievement was created
    // in, even if m_game has moved on when it runs.
    const uint64_t game = m_game;
    auto achievement = std::make_unique<SingleCountIncrementAch>(
        m_name, m_data.multiplayerJoins, target, [this, game] { return ClaimJoinCount(game); });
    // It reads nothing of the game, but it belongs to it and goes with the game's scene.
    achievement->SetWatchedGame(m_client);
    return achievement;
}

bool ActiveAchievementFactoryImpl::ClaimJoinCount(uint64_t game) {
    // If both join achievements of game 3 claim, the first stores 3 and gets true, the second
    // finds 3 and gets false. The optional starts empty and equals no number, so the very first
    // claim succeeds.
    if (m_joinCountedInGame == game) {
        return false;
    }
    m_joinCountedInGame = game;
    return true;
}

// Null clears the client but keeps the last client id and game number. Handing over the same
// client twice would raise the number twice and let a second join be claimed.
void ActiveAchievementFactoryImpl::SetZaroClient(ZaroClientInterface* client) {
    m_client = client;
    if (client != nullptr) {
        m_clientID = client->GetClientID();
        ++m_game; // every play scene hands over its client once
    }
}

void ActiveAchievementFactoryImpl::ForgetZaroClient(const ZaroClientInterface* client) {
    // A client destroyed after its successor was set must not clear the successor.
    if (client != nullptr && client == m_client) {
        m_client = nullptr;
    }
}

void ActiveAchievementFactoryImpl::AssertZaroClient() const {
    if (m_client == nullptr) {
        throw std::runtime_error("active achievement cannot be created if client is not active: " +
                                 m_name);
    }
}

} // namespace Zaro
