#include "testsupport/services/ScriptedGameServices.h"

#include "testsupport/services/ScriptedGameServicesFactory.h"

#include <utility>

namespace ThirdParty::testing {

ScriptedGameServices::ScriptedGameServices(ScriptedGameServicesFactory& script,
                                           SignInCallback onSignInFinished)
    : m_script(script), m_onSignInFinished(std::move(onSignInFinished)) {
    m_script.SetConnection(this);
}

ScriptedGameServices::~ScriptedGameServices() {
    {
        const std::lock_guard lock(m_mutex);
        m_closing = true;
    }
    m_script.OpenPlayerGate();
    WaitForAnswers();
    m_script.ForgetConnection(this);
}

void ScriptedGameServices::WaitForAnswers() {
    for (;;) {
        std::vector<std::thread> running;
        {
            const std::lock_guard lock(m_mutex);
            running.swap(m_answers);
        }
        if (running.empty()) {
            return;
        }
        for (std::thread& thread : running) {
            thread.join();
        }
    }
}

void ScriptedGameServices::Answer(std::function<void()> answer) {
    const std::lock_guard lock(m_mutex);
    if (m_closing) {
        return;
    }
    if (!m_script.AnswersInRequestOrder()) {
        m_answers.emplace_back(std::move(answer));
        return;
    }
    const uint64_t ticket = m_nextTicket++;
    m_answers.emplace_back([this, ticket, answer = std::move(answer)] {
        WaitForTurn(ticket);
        answer();
        EndTurn();
    });
}

void ScriptedGameServices::WaitForTurn(uint64_t ticket) {
    std::unique_lock lock(m_mutex);
    m_turnEnded.wait(lock, [this, ticket] { return m_turn == ticket; });
}

void ScriptedGameServices::EndTurn() {
    const std::lock_guard lock(m_mutex);
    ++m_turn;
    m_turnEnded.notify_all();
}

void ScriptedGameServices::Connect() {
    SignIn(false);
}

void ScriptedGameServices::StartAuthorizationUI() {
    SignIn(true);
}

void ScriptedGameServices::SignIn(bool screen) {
    const SignInStatus status = m_script.NextSignIn(screen);
    Answer([this, status] {
        m_authorized = status == SignInStatus::Valid;
        m_onSignInFinished(*this, status);
    });
}

void ScriptedGameServices::FetchSelf(PlayerCallback callback) {
    Answer([this, callback = std::move(callback)] {
        const auto [status, self] = m_script.Self();
        callback(status, self);
    });
}

void ScriptedGameServices::FetchPlayer(const std::string& playerId, PlayerCallback callback) {
    Answer([this, playerId, callback = std::move(callback)] {
        m_script.PassPlayerGate();
        const auto [status, player] = m_script.Player(playerId);
        callback(status, player);
    });
}

void ScriptedGameServices::FetchAllAchievements(AchievementsCallback callback) {
    Answer([this, callback = std::move(callback)] {
        const auto [status, listed] = m_script.NextAchievementFetch();
        callback(status, listed);
    });
}

void ScriptedGameServices::UnlockAchievement(const std::string& achievementId) {
    m_script.Record(achievementId);
}

void ScriptedGameServices::FetchScorePage(const ScorePageToken& token, uint32_t maxResults,
                                          ScorePageCallback callback) {
    Answer([this, token, maxResults, callback = std::move(callback)] {
        const auto [status, page] = m_script.NextScorePage(token, maxResults);
        callback(status, page);
    });
}

void ScriptedGameServices::SubmitScore(const std::string& leaderboardId, int64_t score) {
    m_script.Record(leaderboardId, score);
}

void ScriptedGameServices::FetchAllSnapshots(SnapshotListCallback callback) {
    Answer([this, callback = std::move(callback)] {
        const auto [status, listed] = m_script.SnapshotList();
        callback(status, listed);
    });
}

SnapshotOpenResult ScriptedGameServices::OpenSnapshot(const std::string& fileName) {
    return m_script.Open(fileName);
}

SnapshotReadResult ScriptedGameServices::ReadSnapshot(const SnapshotMetadata& metadata) {
    return m_script.Read(metadata);
}

ServiceStatus ScriptedGameServices::CommitSnapshot(const SnapshotMetadata& metadata,
                                                   const std::string& description,
                                                   const std::vector<char>& bytes) {
    return m_script.Store(metadata, description, bytes);
}

void ScriptedGameServices::DeleteSnapshot(const SnapshotMetadata& metadata) {
    m_script.RecordDeleted(metadata.fileName);
}

} // namespace ThirdParty::testing
