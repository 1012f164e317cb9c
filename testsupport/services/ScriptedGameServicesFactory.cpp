#include "testsupport/services/ScriptedGameServicesFactory.h"

#include "app/services/AccountSystemException.h"
#include "testsupport/services/ScriptedGameServices.h"

namespace ThirdParty::testing {

ScriptedGameServicesFactory::~ScriptedGameServicesFactory() = default;

void ScriptedGameServicesFactory::FailInitialize(std::string reason) {
    const std::lock_guard lock(m_mutex);
    m_initializeFailure = std::move(reason);
}

void ScriptedGameServicesFactory::ScriptSignIns(const std::vector<SignInStatus>& answers) {
    const std::lock_guard lock(m_mutex);
    m_signIns.insert(m_signIns.end(), answers.begin(), answers.end());
}

void ScriptedGameServicesFactory::SetSelf(ServicePlayer self) {
    const std::lock_guard lock(m_mutex);
    m_self = std::move(self);
}

void ScriptedGameServicesFactory::SetPlayer(const std::string& id, const std::string& name) {
    const std::lock_guard lock(m_mutex);
    m_players[id] = name;
}

void ScriptedGameServicesFactory::HoldPlayerAnswers(std::size_t count) {
    const std::lock_guard lock(m_mutex);
    m_playerGate = count;
    m_playersAsked = 0;
}

void ScriptedGameServicesFactory::ScriptAchievementFetch(ServiceStatus status,
                                                         std::vector<ServiceAchievement> listed) {
    const std::lock_guard lock(m_mutex);
    m_achievementFetches.emplace_back(status, std::move(listed));
}

void ScriptedGameServicesFactory::ScriptScorePage(ServiceStatus status, ScorePage page) {
    const std::lock_guard lock(m_mutex);
    m_scorePages.emplace_back(status, std::move(page));
}

void ScriptedGameServicesFactory::PutSnapshot(const std::string& fileName, std::vector<char> bytes,
                                              uint64_t lastModifiedTime) {
    const std::lock_guard lock(m_mutex);
    m_files[fileName] = SavedFile{std::move(bytes), lastModifiedTime};
}

void ScriptedGameServicesFactory::RemoveSnapshot(const std::string& fileName) {
    const std::lock_guard lock(m_mutex);
    m_files.erase(fileName);
}

void ScriptedGameServicesFactory::SetSnapshotListStatus(ServiceStatus status) {
    const std::lock_guard lock(m_mutex);
    m_snapshotListStatus = status;
}

void ScriptedGameServicesFactory::FailCommits() {
    const std::lock_guard lock(m_mutex);
    m_failCommits = true;
}

void ScriptedGameServicesFactory::AnswerInRequestOrder() {
    const std::lock_guard lock(m_mutex);
    m_inRequestOrder = true;
}

bool ScriptedGameServicesFactory::AnswersInRequestOrder() const {
    const std::lock_guard lock(m_mutex);
    return m_inRequestOrder;
}

void ScriptedGameServicesFactory::WaitForAnswers() {
    ScriptedGameServices* connection = nullptr;
    {
        const std::lock_guard lock(m_mutex);
        connection = m_connection;
    }
    if (connection != nullptr) {
        connection->WaitForAnswers();
    }
}

std::size_t ScriptedGameServicesFactory::Connections() const {
    const std::lock_guard lock(m_mutex);
    return m_connections;
}

std::size_t ScriptedGameServicesFactory::SignInScreens() const {
    const std::lock_guard lock(m_mutex);
    return m_signInScreens;
}

std::vector<std::string> ScriptedGameServicesFactory::Unlocked() const {
    const std::lock_guard lock(m_mutex);
    return m_unlocked;
}

std::vector<std::pair<std::string, int64_t>> ScriptedGameServicesFactory::Submitted() const {
    const std::lock_guard lock(m_mutex);
    return m_submitted;
}

std::vector<ScriptedGameServicesFactory::PageRequest>
ScriptedGameServicesFactory::PageRequests() const {
    const std::lock_guard lock(m_mutex);
    return m_pageRequests;
}

std::vector<ScriptedGameServicesFactory::Commit> ScriptedGameServicesFactory::Commits() const {
    const std::lock_guard lock(m_mutex);
    return m_commits;
}

std::vector<std::string> ScriptedGameServicesFactory::Deleted() const {
    const std::lock_guard lock(m_mutex);
    return m_deleted;
}

std::optional<std::vector<char>>
ScriptedGameServicesFactory::Snapshot(const std::string& fileName) const {
    const std::lock_guard lock(m_mutex);
    const auto file = m_files.find(fileName);
    if (file == m_files.end()) {
        return std::nullopt;
    }
    return file->second.bytes;
}

void ScriptedGameServicesFactory::Initialize() {
    const std::lock_guard lock(m_mutex);
    if (m_initializeFailure) {
        throw AccountSystemException(*m_initializeFailure);
    }
}

std::unique_ptr<GameServices>
ScriptedGameServicesFactory::Create(GameServices::SignInCallback onSignInFinished) {
    return std::make_unique<ScriptedGameServices>(*this, std::move(onSignInFinished));
}

SignInStatus ScriptedGameServicesFactory::NextSignIn(bool screen) {
    const std::lock_guard lock(m_mutex);
    if (screen) {
        ++m_signInScreens;
    }
    if (m_signIns.empty()) {
        return SignInStatus::NotAuthorized;
    }
    const SignInStatus status = m_signIns.front();
    m_signIns.pop_front();
    return status;
}

std::pair<ServiceStatus, ServicePlayer> ScriptedGameServicesFactory::Self() {
    const std::lock_guard lock(m_mutex);
    if (!m_self) {
        return {ServiceStatus::Failed, {}};
    }
    return {ServiceStatus::Valid, *m_self};
}

std::pair<ServiceStatus, ServicePlayer> ScriptedGameServicesFactory::Player(const std::string& id) {
    const std::lock_guard lock(m_mutex);
    const auto player = m_players.find(id);
    if (player == m_players.end()) {
        return {ServiceStatus::Failed, {}};
    }
    return {ServiceStatus::Valid, ServicePlayer{id, player->second}};
}

std::pair<ServiceStatus, std::vector<ServiceAchievement>>
ScriptedGameServicesFactory::NextAchievementFetch() {
    const std::lock_guard lock(m_mutex);
    if (m_achievementFetches.empty()) {
        return {ServiceStatus::Failed, {}};
    }
    auto fetch = std::move(m_achievementFetches.front());
    m_achievementFetches.pop_front();
    return fetch;
}

std::pair<ServiceStatus, ScorePage>
ScriptedGameServicesFactory::NextScorePage(const ScorePageToken& token, uint32_t maxResults) {
    const std::lock_guard lock(m_mutex);
    m_pageRequests.push_back(PageRequest{token, maxResults});
    if (m_scorePages.empty()) {
        return {ServiceStatus::Failed, {}};
    }
    auto page = std::move(m_scorePages.front());
    m_scorePages.pop_front();
    return page;
}

std::pair<ServiceStatus, std::vector<SnapshotMetadata>>
ScriptedGameServicesFactory::SnapshotList() {
    const std::lock_guard lock(m_mutex);
    std::vector<SnapshotMetadata> listed;
    for (const auto& [name, file] : m_files) {
        listed.push_back(SnapshotMetadata{name, false, file.lastModifiedTime});
    }
    return {m_snapshotListStatus, listed};
}

SnapshotOpenResult ScriptedGameServicesFactory::Open(const std::string& fileName) {
    const std::lock_guard lock(m_mutex);
    const auto file = m_files.find(fileName);
    if (file == m_files.end()) {
        return {ServiceStatus::Failed, SnapshotMetadata{fileName, false, 0}};
    }
    return {ServiceStatus::Valid, SnapshotMetadata{fileName, true, file->second.lastModifiedTime}};
}

SnapshotReadResult ScriptedGameServicesFactory::Read(const SnapshotMetadata& metadata) {
    const std::lock_guard lock(m_mutex);
    const auto file = m_files.find(metadata.fileName);
    if (!metadata.open || file == m_files.end()) {
        return {ServiceStatus::Failed, {}};
    }
    return {ServiceStatus::Valid, file->second.bytes};
}

ServiceStatus ScriptedGameServicesFactory::Store(const SnapshotMetadata& metadata,
                                                 const std::string& description,
                                                 const std::vector<char>& bytes) {
    const std::lock_guard lock(m_mutex);
    m_commits.push_back(Commit{metadata.fileName, description, bytes});
    if (m_failCommits || !metadata.open) {
        return ServiceStatus::Failed;
    }
    m_files[metadata.fileName].bytes = bytes;
    return ServiceStatus::Valid;
}

void ScriptedGameServicesFactory::Record(const std::string& unlockedId) {
    const std::lock_guard lock(m_mutex);
    m_unlocked.push_back(unlockedId);
}

void ScriptedGameServicesFactory::Record(const std::string& leaderboardId, int64_t score) {
    const std::lock_guard lock(m_mutex);
    m_submitted.emplace_back(leaderboardId, score);
}

void ScriptedGameServicesFactory::RecordDeleted(const std::string& fileName) {
    const std::lock_guard lock(m_mutex);
    m_deleted.push_back(fileName);
}

void ScriptedGameServicesFactory::PassPlayerGate() {
    std::unique_lock lock(m_mutex);
    if (m_playerGate == 0) {
        return;
    }
    ++m_playersAsked;
    m_gateOpened.notify_all();
    m_gateOpened.wait(lock, [this] { return m_playerGate == 0 || m_playersAsked >= m_playerGate; });
}

void ScriptedGameServicesFactory::OpenPlayerGate() {
    const std::lock_guard lock(m_mutex);
    m_playerGate = 0;
    m_gateOpened.notify_all();
}

void ScriptedGameServicesFactory::SetConnection(ScriptedGameServices* connection) {
    const std::lock_guard lock(m_mutex);
    m_connection = connection;
    ++m_connections;
}

void ScriptedGameServicesFactory::ForgetConnection(ScriptedGameServices* connection) {
    const std::lock_guard lock(m_mutex);
    if (m_connection == connection) {
        m_connection = nullptr;
    }
}

} // namespace ThirdParty::testing
