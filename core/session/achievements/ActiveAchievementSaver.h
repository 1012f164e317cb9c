#pragma once

#include <filesystem>
#include <istream>

namespace Zaro {

class ActiveAchievementData;

// Ties the active-achievement counters to "achievements.bin". The caller names the file; the
// application places it in its writable folder.
class ActiveAchievementSaver {
public:
    // A missing file leaves the counters as they are.
    static void Load(ActiveAchievementData& data, const std::filesystem::path& file);
    // Replaces the file whole; false (and logged) when it could not be written, in which
    // case the old file stays as it was.
    static bool Save(const ActiveAchievementData& data, const std::filesystem::path& file);

    // The first 8 bytes of the stream; bytes a short file lacks read as zero.
    static void Read(std::istream& in, ActiveAchievementData& data);
};

} // namespace Zaro
