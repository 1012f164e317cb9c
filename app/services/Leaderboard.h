/*
 * Takes requests for leaderboard pages, scores and uploads, and keeps one callback for each kind
 * of result. The requests return nothing, so a caller sets the matching callback before asking; a
 * derived class carries out the request and calls the stored function.
 */
#pragma once

#include "app/services/LeaderboardRecords.h"
#include "foundation/utilities/Worker.h"

#include <functional>
#include <string>
#include <vector>

namespace ThirdParty {

// The arcade modes' leaderboards on the platform's game service, by the game's names. Main
// thread only; the results reach the callbacks there.
class Leaderboard : public Zavediduver::Worker {
public:
    using ElementCallback = std::function<void(const LeaderboardElement&)>;
    using EntryCallback = std::function<void(const LeaderboardEntry&)>;
    using CreatedCallback = std::function<void()>;

    // A range of 0 to 10 and one of -5 to 5 both ask for at most 10 entries, the absolute
    // difference of the two ends.
    virtual void RequestLeaderboard(const LeaderboardFindRequest& find) = 0;
    virtual void RequestOrCreateLeaderboard(const LeaderboardFindOrCreateRequest& request) = 0;
    virtual void UploadScore(const LeaderboardUploadRequest& upload,
                             const LeaderboardFindRequest& find) = 0;
    // Each of the two requests carries a leaderboard name of its own, and nothing here ties the
    // names together.
    virtual void UploadScoreThenRequestLeaderboard(const LeaderboardUploadRequest& upload,
                                                   const LeaderboardFindRequest& find) = 0;
    virtual void RequestScoreForUser(const std::string& user,
                                     const LeaderboardFindRequest& find) = 0;
    virtual void RequestScoresForUsers(const std::vector<std::string>& users,
                                       const LeaderboardFindRequest& find) = 0;

    // Each replaces the callback set before.
    void SetOnRecievedLeaderboardCallback(const ElementCallback& callback) {
        m_onRecievedLeaderboard = callback;
    }
    void SetOnCreatedLeaderboardCallback(const CreatedCallback& callback) {
        m_onCreatedLeaderboard = callback;
    }
    void SetOnScoreUploaded(const EntryCallback& callback) { m_onScoreUploaded = callback; }
    void SetOnRecievedScoreForUserCallback(const EntryCallback& callback) {
        m_onRecievedScoreForUser = callback;
    }
    void SetOnRecievedScoresForUsersCallback(const ElementCallback& callback) {
        m_onRecievedScoresForUsers = callback;
    }

protected:
    // Empty until set, and again after nullptr is passed to the setter. Calling an empty
    // std::function throws std::bad_function_call, so a derived class has to test it first.
    ElementCallback m_onRecievedLeaderboard;
    CreatedCallback m_onCreatedLeaderboard;
    EntryCallback m_onScoreUploaded;
    EntryCallback m_onRecievedScoreForUser;
    ElementCallback m_onRecievedScoresForUsers;
};

} // namespace ThirdParty
