#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace ThirdParty {

// What the platform's game service answers, in the terms our wrappers need.

// Stale: the service answered from a copy it could not refresh.
enum class ServiceStatus { Valid, Stale, Failed };

inline bool IsSuccess(ServiceStatus status) {
    return status == ServiceStatus::Valid || status == ServiceStatus::Stale;
}

// NotAuthorized: the player refused or cancelled the sign-in.
enum class SignInStatus { Valid, NotAuthorized, Failed };

struct ServicePlayer {
    std::string id;
    // The player's display name.
    std::string name;
};

enum class ServiceAchievementState { Hidden, Revealed, Unlocked };

// One achievement under the service's own id.
struct ServiceAchievement {
    std::string id;
    std::string name;
    std::string description;
    ServiceAchievementState state = ServiceAchievementState::Hidden;
};

enum class PageStart { TopScores, PlayerCentered };
// Social: the player's friends on the service.
enum class PageCollection { Public, Social };
enum class PageTimeSpan { Daily, Weekly, AllTime };

// Which page of a leaderboard to fetch.
struct ScorePageToken {
    std::string leaderboardId;
    PageStart start = PageStart::TopScores;
    PageTimeSpan timeSpan = PageTimeSpan::AllTime;
    PageCollection collection = PageCollection::Public;

    bool operator==(const ScorePageToken&) const = default;
};

struct ServiceScore {
    std::string playerId;
    uint64_t rank = 0;
    int64_t score = 0;
};

struct ScorePage {
    // False when the token named no page the service could make.
    bool valid = false;
    std::string leaderboardId;
    std::vector<ServiceScore> scores;
};

// A saved file in the player's cloud space, known by its file name. Open once the service
// has opened it for reading or committing.
struct SnapshotMetadata {
    std::string fileName;
    bool open = false;
    // Milliseconds since the epoch.
    uint64_t lastModifiedTime = 0;
};

struct SnapshotOpenResult {
    ServiceStatus status = ServiceStatus::Failed;
    SnapshotMetadata metadata;
};

struct SnapshotReadResult {
    ServiceStatus status = ServiceStatus::Failed;
    std::vector<char> bytes;
};

} // namespace ThirdParty
