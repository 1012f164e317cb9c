/*
 * Answers the requests below at once with a refusal or a failure, so the game can run with no
 * service behind it. Each callback runs on the calling thread before the request returns.
 */
#include "app/services/OfflineGameServices.h"

#include <utility>

namespace ThirdParty {

OfflineGameServices::OfflineGameServices(SignInCallback onSignInFinished)
    : m_onSignInFinished(std::move(onSignInFinished)) {}

void OfflineGameServices::Connect() {
    m_onSignInFinished(*this, SignInStatus::NotAuthorized);
}

void OfflineGameServices::StartAuthorizationUI() {
    // A sign-in handler that opens this screen after a refusal is entered again before its first
    // run ends. It must not answer the second refusal the same way, or the calls never stop
    // nesting.
    m_onSignInFinished(*this, SignInStatus::NotAuthorized);
}

void OfflineGameServices::FetchSelf(PlayerCallback callback) {
    callback(ServiceStatus::Failed, ServicePlayer{});
}

void OfflineGameServices::FetchPlayer(const std::string&, PlayerCallback callback) {
    callback(ServiceStatus::Failed, ServicePlayer{});
}

void OfflineGameServices::FetchAllAchievements(AchievementsCallback callback) {
    callback(ServiceStatus::Failed, {});
}

void OfflineGameServices::FetchScorePage(const ScorePageToken&, uint32_t,
                                         ScorePageCallback callback) {
    callback(ServiceStatus::Failed, ScorePage{});
}

void OfflineGameServices::FetchAllSnapshots(SnapshotListCallback callback) {
    callback(ServiceStatus::Failed, {});
}

SnapshotOpenResult OfflineGameServices::OpenSnapshot(const std::string& fileName) {
    return {ServiceStatus::Failed, SnapshotMetadata{fileName, false, 0}};
}

SnapshotReadResult OfflineGameServices::ReadSnapshot(const SnapshotMetadata&) {
    // The record's defaults are the answer: status Failed and no bytes.
    return {};
}

ServiceStatus OfflineGameServices::CommitSnapshot(const SnapshotMetadata&, const std::string&,
                                                  const std::vector<char>&) {
    return ServiceStatus::Failed;
}

} // namespace ThirdParty
