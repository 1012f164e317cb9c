#pragma once

#include "app/services/GameServices.h"

namespace ThirdParty {

// The game service of a machine without one: every sign-in is refused, so the player is never
// authorised; fetches fail, unlocks and scores go nowhere and no file can be opened. Answers
// come at once, on the calling thread.
class OfflineGameServices : public GameServices {
public:
    explicit OfflineGameServices(SignInCallback onSignInFinished);

    void Connect() override;
    void StartAuthorizationUI() override;
    bool IsAuthorized() const override { return false; }
    void SignOut() override {}
    void FetchSelf(PlayerCallback callback) override;
    void FetchPlayer(const std::string& playerId, PlayerCallback callback) override;

    void FetchAllAchievements(AchievementsCallback callback) override;
    void UnlockAchievement(const std::string&) override {}

    void FetchScorePage(const ScorePageToken& token, uint32_t maxResults,
                        ScorePageCallback callback) override;
    void SubmitScore(const std::string&, int64_t) override {}

    void FetchAllSnapshots(SnapshotListCallback callback) override;
    SnapshotOpenResult OpenSnapshot(const std::string& fileName) override;
    SnapshotReadResult ReadSnapshot(const SnapshotMetadata& metadata) override;
    ServiceStatus CommitSnapshot(const SnapshotMetadata& metadata, const std::string& description,
                                 const std::vector<char>& bytes) override;
    void DeleteSnapshot(const SnapshotMetadata&) override {}

private:
    SignInCallback m_onSignInFinished;
};

} // namespace ThirdParty
