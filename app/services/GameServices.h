#pragma once

#include "app/services/GameServiceRecords.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace ThirdParty {

// One connection to the platform's game service, as the wrappers use it. Requests are made on
// the main thread, except where a wrapper's answer handler makes the next request (a sign-in
// screen after a refusal, the players of a score page); each answer comes once, on a thread of
// the service's choosing, which may be the calling one, and may run before the request
// returns. The snapshot calls other than the listing block and answer on the calling thread.
class GameServices {
public:
    // The connection that answered, and the outcome.
    using SignInCallback = std::function<void(GameServices&, SignInStatus)>;
    using PlayerCallback = std::function<void(ServiceStatus, const ServicePlayer&)>;
    using AchievementsCallback =
        std::function<void(ServiceStatus, const std::vector<ServiceAchievement>&)>;
    using ScorePageCallback = std::function<void(ServiceStatus, const ScorePage&)>;
    using SnapshotListCallback =
        std::function<void(ServiceStatus, const std::vector<SnapshotMetadata>&)>;

    GameServices() = default;
    GameServices(const GameServices&) = delete;
    GameServices& operator=(const GameServices&) = delete;
    // Waits for the answers still under way or gives them up; none runs afterwards.
    virtual ~GameServices() = default;

    // The silent sign-in a new connection makes; the answer, as every later sign-in's, goes
    // to the callback the connection was created with.
    virtual void Connect() = 0;
    // Shows the service's sign-in screen.
    virtual void StartAuthorizationUI() = 0;
    virtual bool IsAuthorized() const = 0;
    virtual void SignOut() = 0;
    virtual void FetchSelf(PlayerCallback callback) = 0;
    virtual void FetchPlayer(const std::string& playerId, PlayerCallback callback) = 0;

    virtual void FetchAllAchievements(AchievementsCallback callback) = 0;
    // Fire and forget.
    virtual void UnlockAchievement(const std::string& achievementId) = 0;

    virtual void FetchScorePage(const ScorePageToken& token, uint32_t maxResults,
                                ScorePageCallback callback) = 0;
    // Fire and forget.
    virtual void SubmitScore(const std::string& leaderboardId, int64_t score) = 0;

    virtual void FetchAllSnapshots(SnapshotListCallback callback) = 0;
    // When two devices saved the same file, the most recently modified copy is taken.
    virtual SnapshotOpenResult OpenSnapshot(const std::string& fileName) = 0;
    virtual SnapshotReadResult ReadSnapshot(const SnapshotMetadata& metadata) = 0;
    // Replaces the file's whole contents.
    virtual ServiceStatus CommitSnapshot(const SnapshotMetadata& metadata,
                                         const std::string& description,
                                         const std::vector<char>& bytes) = 0;
    virtual void DeleteSnapshot(const SnapshotMetadata& metadata) = 0;
};

} // namespace ThirdParty

// The connection the current account made; null before its first sign-in attempt and after
// it is gone. Set and read on the main thread.
extern ThirdParty::GameServices* g_gameServices;
