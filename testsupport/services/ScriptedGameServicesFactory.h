#pragma once

#include "app/services/GameServicesFactory.h"

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace ThirdParty::testing {

class ScriptedGameServices;

// The platform layer as a test scripts it. Its connections (ScriptedGameServices) answer as
// the real service does: every answer on a thread of its own, later than the request, in no
// fixed order, and from the script held here: the sign-ins to accept or refuse, the players,
// the achievement lists, the score pages and the saved files. What the wrappers asked of it is
// recorded for the test to read. Everything here may be called from any thread.
class ScriptedGameServicesFactory : public GameServicesFactory {
public:
    struct PageRequest {
        ScorePageToken token;
        uint32_t maxResults = 0;
    };
    struct Commit {
        std::string fileName;
        std::string description;
        std::vector<char> bytes;
    };

    ScriptedGameServicesFactory() = default;
    ScriptedGameServicesFactory(const ScriptedGameServicesFactory&) = delete;
    ScriptedGameServicesFactory& operator=(const ScriptedGameServicesFactory&) = delete;
    ~ScriptedGameServicesFactory() override;

    // Initialize then throws AccountSystemException with the reason.
    void FailInitialize(std::string reason);
    // The answers to the coming sign-in attempts, in order; once they are used up, every
    // attempt is refused.
    void ScriptSignIns(const std::vector<SignInStatus>& answers);
    // The signed-in player; without one, fetching the player fails.
    void SetSelf(ServicePlayer self);
    // A player the service can name; fetching any other fails.
    void SetPlayer(const std::string& id, const std::string& name);
    // The answers to player fetches wait until this many were asked for, then all go at once
    // (not together with answers in request order).
    void HoldPlayerAnswers(std::size_t count);
    // The answers to the coming fetches, in order; once they are used up, fetches fail.
    void ScriptAchievementFetch(ServiceStatus status, std::vector<ServiceAchievement> listed);
    void ScriptScorePage(ServiceStatus status, ScorePage page);
    // A saved file in the cloud space, listed and readable.
    void PutSnapshot(const std::string& fileName, std::vector<char> bytes,
                     uint64_t lastModifiedTime = 0);
    void RemoveSnapshot(const std::string& fileName);
    void SetSnapshotListStatus(ServiceStatus status);
    void FailCommits();

    // From now on each answer of a connection runs only after the answers to the requests
    // made before it, still on threads of their own.
    void AnswerInRequestOrder();
    bool AnswersInRequestOrder() const;

    // Waits until every answer of the current connection has run, those that answers asked
    // for included.
    void WaitForAnswers();

    std::size_t Connections() const;
    std::size_t SignInScreens() const;
    std::vector<std::string> Unlocked() const;
    std::vector<std::pair<std::string, int64_t>> Submitted() const;
    std::vector<PageRequest> PageRequests() const;
    std::vector<Commit> Commits() const;
    std::vector<std::string> Deleted() const;
    std::optional<std::vector<char>> Snapshot(const std::string& fileName) const;

    void Initialize() override;
    std::string GetSystemName() const override { return "Scripted service"; }
    std::unique_ptr<GameServices> Create(GameServices::SignInCallback onSignInFinished) override;

private:
    friend class ScriptedGameServices;

    struct SavedFile {
        std::vector<char> bytes;
        uint64_t lastModifiedTime = 0;
    };

    // What the connections answer; each takes the lock.
    SignInStatus NextSignIn(bool screen);
    std::pair<ServiceStatus, ServicePlayer> Self();
    std::pair<ServiceStatus, ServicePlayer> Player(const std::string& id);
    std::pair<ServiceStatus, std::vector<ServiceAchievement>> NextAchievementFetch();
    std::pair<ServiceStatus, ScorePage> NextScorePage(const ScorePageToken& token,
                                                      uint32_t maxResults);
    std::pair<ServiceStatus, std::vector<SnapshotMetadata>> SnapshotList();
    SnapshotOpenResult Open(const std::string& fileName);
    SnapshotReadResult Read(const SnapshotMetadata& metadata);
    ServiceStatus Store(const SnapshotMetadata& metadata, const std::string& description,
                        const std::vector<char>& bytes);
    void Record(const std::string& unlockedId);
    void Record(const std::string& leaderboardId, int64_t score);
    void RecordDeleted(const std::string& fileName);
    // Blocks a player answer at the gate, if one is set, until it opens.
    void PassPlayerGate();
    void OpenPlayerGate();
    void SetConnection(ScriptedGameServices* connection);
    void ForgetConnection(ScriptedGameServices* connection);

    mutable std::mutex m_mutex;
    std::condition_variable m_gateOpened;
    std::optional<std::string> m_initializeFailure;
    std::deque<SignInStatus> m_signIns;
    std::optional<ServicePlayer> m_self;
    std::map<std::string, std::string> m_players;
    std::size_t m_playerGate = 0;
    std::size_t m_playersAsked = 0;
    std::deque<std::pair<ServiceStatus, std::vector<ServiceAchievement>>> m_achievementFetches;
    std::deque<std::pair<ServiceStatus, ScorePage>> m_scorePages;
    std::map<std::string, SavedFile> m_files;
    ServiceStatus m_snapshotListStatus = ServiceStatus::Valid;
    bool m_failCommits = false;
    bool m_inRequestOrder = false;

    ScriptedGameServices* m_connection = nullptr;
    std::size_t m_connections = 0;
    std::size_t m_signInScreens = 0;
    std::vector<std::string> m_unlocked;
    std::vector<std::pair<std::string, int64_t>> m_submitted;
    std::vector<PageRequest> m_pageRequests;
    std::vector<Commit> m_commits;
    std::vector<std::string> m_deleted;
};

} // namespace ThirdParty::testing
