#pragma once

#include "app/services/GameServiceRecords.h"
#include "app/services/Leaderboard.h"

#include <string>

namespace ThirdParty {

class ClosureQueue;

// The leaderboards over the connection in g_gameServices. A fetched page is completed on the
// service's threads, with the display name of every player on it, and only then handed to the
// main thread. Names outside the leaderboard dictionary are neither asked for nor uploaded.
class PlatformLeaderboard : public Leaderboard {
public:
    // The queue is not owned and outlives the wrapper.
    explicit PlatformLeaderboard(ClosureQueue& queue);

    void RequestLeaderboard(const LeaderboardFindRequest& find) override;
    // Nothing is created; the page is asked for as it is.
    void RequestOrCreateLeaderboard(const LeaderboardFindOrCreateRequest& request) override;
    // No callback follows, and the page is not read.
    void UploadScore(const LeaderboardUploadRequest& upload,
                     const LeaderboardFindRequest& find) override;
    void UploadScoreThenRequestLeaderboard(const LeaderboardUploadRequest& upload,
                                           const LeaderboardFindRequest& find) override;
    // The service offers neither.
    void RequestScoreForUser(const std::string&, const LeaderboardFindRequest&) override {}
    void RequestScoresForUsers(const std::vector<std::string>&,
                               const LeaderboardFindRequest&) override {}

    // False when the name is not in the dictionary.
    static bool GetRealLeaderboardID(const std::string& name, std::string& id);
    // The page a request asks for, of the leaderboard with that service id.
    static ScorePageToken MakeScorePageToken(const std::string& id,
                                             const LeaderboardFindRequest& find);

private:
    ClosureQueue& m_queue;
};

} // namespace ThirdParty
