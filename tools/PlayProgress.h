#pragma once

#include "core/session/progression/LevelProgressionManager.h"
#include "core/session/scores/ScoreInterpolationData.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <ostream>
#include <string>

namespace Zaro {

// What the play tool remembers between runs: the story progression in "singleplayer.bin"
// under a save folder. A played map stands for story floor 0, whose medal thresholds it is
// rated against.
class PlayProgress {
public:
    static constexpr uint32_t Floor = 0;
    static constexpr const char* FileName = "singleplayer.bin";

    // "velmora" under $XDG_DATA_HOME when that is an absolute path, else under
    // $HOME/.local/share; none when neither is set.
    static std::optional<std::filesystem::path> DefaultFolder(const char* xdgDataHome,
                                                              const char* home);

    // Creates the folder when it is missing and reads the file, which a first run creates.
    // A file that does not hold every story floor is rewritten as a new game over them, with
    // every floor unlocked when the modes had been earned. Throws
    // std::filesystem::filesystem_error when the folder cannot be made.
    explicit PlayProgress(const std::filesystem::path& folder);

    const std::filesystem::path& File() const { return m_file; }
    // One line: the floor's record before this run.
    void ReportBefore(std::ostream& out) const;
    // A won floor: its scores merged into the record (the play tool times every floor, so
    // the timer mode is on), the next floor unlocked, the money added to the coins, and the
    // file saved. False when the file could not be written.
    bool RecordWin(const ScoreInterpolationData& score, std::ostream& out);

private:
    std::string Record() const;

    std::filesystem::path m_file;
    LevelProgressionManager& m_progress;
};

} // namespace Zaro
