#pragma once

#include "app/services/GameServices.h"

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace ThirdParty::testing {

class ScriptedGameServicesFactory;

// One connection of the scripted platform layer: every answer runs on a new thread of its
// own, at once or, when the script asks for it, only after the answers to earlier requests
// have run. Destroying the connection gives up the requests made from then on and waits for every
// answer under way.
class ScriptedGameServices : public GameServices {
public:
    ScriptedGameServices(ScriptedGameServicesFactory& script, SignInCallback onSignInFinished);
    ~ScriptedGameServices() override;

    // Joins every answer thread, those started by answers included.
    void WaitForAnswers();

    void Connect() override;
    void StartAuthorizationUI() override;
    bool IsAuthorized() const override { return m_authorized; }
    void SignOut() override { m_authorized = false; }
    void FetchSelf(PlayerCallback callback) override;
    void FetchPlayer(const std::string& playerId, PlayerCallback callback) override;

    void FetchAllAchievements(AchievementsCallback callback) override;
    void UnlockAchievement(const std::string& achievementId) override;

    void FetchScorePage(const ScorePageToken& token, uint32_t maxResults,
                        ScorePageCallback callback) override;
    void SubmitScore(const std::string& leaderboardId, int64_t score) override;

    void FetchAllSnapshots(SnapshotListCallback callback) override;
    SnapshotOpenResult OpenSnapshot(const std::string& fileName) override;
    SnapshotReadResult ReadSnapshot(const SnapshotMetadata& metadata) override;
    ServiceStatus CommitSnapshot(const SnapshotMetadata& metadata, const std::string& description,
                                 const std::vector<char>& bytes) override;
    void DeleteSnapshot(const SnapshotMetadata& metadata) override;

private:
    void SignIn(bool screen);
    // Runs the answer on a new thread, unless the connection is closing.
    void Answer(std::function<void()> answer);
    // With answers in request order: waits until the answer with the ticket before this one
    // ran.
    void WaitForTurn(uint64_t ticket);
    void EndTurn();

    ScriptedGameServicesFactory& m_script;
    SignInCallback m_onSignInFinished;
    std::atomic<bool> m_authorized{false};
    std::mutex m_mutex;
    bool m_closing = false;
    std::vector<std::thread> m_answers;
    std::condition_variable m_turnEnded;
    uint64_t m_nextTicket = 0;
    uint64_t m_turn = 0;
};

} // namespace ThirdParty::testing
