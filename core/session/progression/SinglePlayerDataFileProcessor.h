#pragma once

#include <filesystem>

namespace Zaro {

class LevelProgressionManager;

// Ties a progression to its "singleplayer.bin". The caller names the file; the application
// places it in its writable folder.
class SinglePlayerDataFileProcessor {
public:
    // A missing file is first created from a new game over every story floor; then the
    // file is read into the manager, which resets itself on a damaged file.
    static void Load(LevelProgressionManager& manager, const std::filesystem::path& file);
    // Replaces the file whole; false (and logged) when it could not be written, in which
    // case the old file stays as it was.
    static bool Save(const LevelProgressionManager& manager, const std::filesystem::path& file);
};

} // namespace Zaro
