#pragma once

#include "core/session/progression/LevelProgressionManager.h"
#include "core/session/saves/CollectableData.h"
#include "core/session/saves/CollectableSaver.h"
#include "core/session/scores/ScoreInterpolationData.h"

#include <cstdint>
#include <filesystem>
#include <ostream>
#include <string>

namespace Zaro {

// What the play tool remembers between runs, as the game does under its writable folder: the
// story progression in "singleplayer.bin" and the coins collected on won floors and the hats
// in "collectables.bin", both under a save folder. A played map stands for story floor 0,
// whose medal thresholds it is rated against; a coin it pays once stays collected there.
class PlayProgress {
public:
    static constexpr uint32_t Floor = 0;
    static constexpr const char* FileName = "singleplayer.bin";

    // Creates the folder when it is missing, makes sure files can be written in it
    // (SaveFolder::MakeWritable), and reads the files, which a first win creates. A progression
    // file that does not hold every story floor is rewritten as a new game over them, with every
    // floor unlocked when the modes had been earned. Throws std::filesystem::filesystem_error when
    // the folder cannot be made, std::system_error when it cannot be written in.
    explicit PlayProgress(const std::filesystem::path& folder);

    const std::filesystem::path& File() const { return m_file; }
    // What earlier wins collected, to give the game before the floor is loaded.
    const CollectableData& Collected() const { return m_collectables.GetCollectableData(); }
    // One line: the floor's record before this run; and one before it when the file held no
    // story progression and a new game took its place.
    void ReportBefore(std::ostream& out) const;
    // A won floor, recorded as the game's play scene records it: its scores merged into the
    // record (the best time only with the timer challenge on), the next floor unlocked, the
    // money added to the coins, what the player collected kept, and both files saved. False
    // when a file could not be written.
    bool RecordWin(const ScoreInterpolationData& score, const CollectableData& collected,
                   std::ostream& out);

private:
    std::string Record() const;

    std::filesystem::path m_file;
    std::filesystem::path m_collectablesFile;
    LevelProgressionManager& m_progress;
    CollectableSaver m_collectables;
    bool m_newGame = false;
};

} // namespace Zaro
