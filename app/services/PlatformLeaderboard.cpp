#include "app/services/PlatformLeaderboard.h"

#include "app/services/ClosureQueue.h"
#include "app/services/GameServices.h"
#include "app/services/IDDictionary.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <memory>
#include <utility>
#include <vector>

namespace ThirdParty {

namespace {

struct PageKind {
    PageStart start;
    PageCollection collection;
};

// By the request's page kind; any kind outside the table is centred on the player, public.
constexpr std::array<PageKind, 5> g_pageKinds = {{
    {PageStart::TopScores, PageCollection::Public},
    {PageStart::PlayerCentered, PageCollection::Public},
    {PageStart::TopScores, PageCollection::Social},
    {PageStart::PlayerCentered, PageCollection::Public},
    {PageStart::PlayerCentered, PageCollection::Social},
}};
constexpr PageKind g_otherPageKind = {PageStart::PlayerCentered, PageCollection::Public};

PageTimeSpan TimeSpanOf(int32_t timeSpan) {
    switch (timeSpan) {
    case 0:
        return PageTimeSpan::Daily;
    case 2:
        return PageTimeSpan::AllTime;
    default:
        return PageTimeSpan::Weekly;
    }
}

// Widened, so that no pair of 32-bit offsets overflows.
uint32_t PageSize(const LeaderboardFindRequest& find) {
    const int64_t size = std::llabs(static_cast<int64_t>(find.rangeEnd) - find.rangeStart);
    return static_cast<uint32_t>(std::min<int64_t>(size, std::numeric_limits<uint32_t>::max()));
}

// A page waiting for its players' names. Shared by the answers still due and the closure
// that delivers it; each answer writes only its own entry.
struct PendingPage {
    LeaderboardElement element;
    std::atomic<std::size_t> answered{0};
};

// On a thread of the service's. Each answer writes its player's name into the page; the last
// one queues the delivery. A page without entries is delivered at once.
void AskForPlayerNames(GameServices& services, ClosureQueue& queue,
                       const std::shared_ptr<PendingPage>& pending, ClosureQueue::Closure deliver) {
    const std::size_t expected = pending->element.entries.size();
    if (expected == 0) {
        queue.Push(std::move(deliver));
        return;
    }
    // Taken before the first request: an answer may come, and write its entry, at once.
    std::vector<std::pair<std::string, LeaderboardEntry*>> players;
    for (auto& ranked : pending->element.entries) {
        players.emplace_back(ranked.second.player, &ranked.second);
    }
    ClosureQueue* target = &queue;
    for (const auto& player : players) {
        LeaderboardEntry* entry = player.second;
        services.FetchPlayer(player.first, [pending, entry, expected, target, deliver](
                                               ServiceStatus fetched, const ServicePlayer& named) {
            if (IsSuccess(fetched)) {
                entry->player = named.name;
            }
            // Only the last answer sees every name written, and only it delivers.
            if (pending->answered.fetch_add(1, std::memory_order_acq_rel) + 1 == expected) {
                target->Push(deliver);
            }
        });
    }
}

} // namespace

PlatformLeaderboard::PlatformLeaderboard(ClosureQueue& queue) : m_queue(queue) {}

bool PlatformLeaderboard::GetRealLeaderboardID(const std::string& name, std::string& id) {
    const auto found = g_leaderboardIDDictionary.right.find(name);
    if (found == g_leaderboardIDDictionary.right.end()) {
        return false;
    }
    id = found->second;
    return true;
}

ScorePageToken PlatformLeaderboard::MakeScorePageToken(const std::string& id,
                                                       const LeaderboardFindRequest& find) {
    const bool listed =
        find.pageKind >= 0 && find.pageKind < static_cast<int32_t>(g_pageKinds.size());
    const PageKind& kind =
        listed ? g_pageKinds[static_cast<std::size_t>(find.pageKind)] : g_otherPageKind;
    return ScorePageToken{id, kind.start, TimeSpanOf(find.timeSpan), kind.collection};
}

void PlatformLeaderboard::RequestLeaderboard(const LeaderboardFindRequest& find) {
    std::string id;
    if (!GetRealLeaderboardID(find.leaderboardName, id) || g_gameServices == nullptr) {
        return;
    }
    GameServices* services = g_gameServices;
    ClosureQueue* queue = &m_queue;
    const std::string requested = find.leaderboardName;
    IncrementWork();
    services->FetchScorePage(
        MakeScorePageToken(id, find), PageSize(find),
        [this, services, queue, requested](ServiceStatus status, const ScorePage& page) {
            if (status != ServiceStatus::Valid || !page.valid) {
                queue->Push([this] { DecrementWork(); });
                return;
            }
            auto pending = std::make_shared<PendingPage>();
            const auto named = g_leaderboardIDDictionary.left.find(page.leaderboardId);
            // A page under an id the dictionary lacks keeps the name it was asked for by.
            pending->element.leaderboardName =
                named != g_leaderboardIDDictionary.left.end() ? named->second : requested;
            pending->element.leaderboardTitle = pending->element.leaderboardName;
            for (const ServiceScore& score : page.scores) {
                const uint32_t rank = static_cast<uint32_t>(score.rank);
                pending->element.entries[rank] =
                    LeaderboardEntry{score.playerId, rank, static_cast<int32_t>(score.score)};
            }
            auto deliver = [this, pending] {
                if (m_onRecievedLeaderboard) {
                    m_onRecievedLeaderboard(pending->element);
                }
                DecrementWork();
            };
            AskForPlayerNames(*services, *queue, pending, std::move(deliver));
        });
}

void PlatformLeaderboard::RequestOrCreateLeaderboard(
    const LeaderboardFindOrCreateRequest& request) {
    RequestLeaderboard(request.find);
}

void PlatformLeaderboard::UploadScore(const LeaderboardUploadRequest& upload,
                                      const LeaderboardFindRequest&) {
    std::string id;
    if (GetRealLeaderboardID(upload.leaderboardName, id) && g_gameServices != nullptr) {
        g_gameServices->SubmitScore(id, static_cast<int64_t>(upload.score));
    }
}

void PlatformLeaderboard::UploadScoreThenRequestLeaderboard(const LeaderboardUploadRequest& upload,
                                                            const LeaderboardFindRequest& find) {
    std::string id;
    if (!GetRealLeaderboardID(upload.leaderboardName, id)) {
        return;
    }
    UploadScore(upload, find);
    RequestLeaderboard(find);
}

} // namespace ThirdParty
