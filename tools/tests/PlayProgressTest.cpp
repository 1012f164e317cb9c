/*
 * Plays out what a run of the tool does with its saved progress: open a save folder, report what
 * it holds, record a win, then compare the printed text and the stored file with what is expected.
 * Saves to start from are written with SinglePlayerDataFileProcessor, and results are read back
 * through a new PlayProgress or a separate LevelProgressionManager. The process-wide g_lvManager
 * outlives each test, so a case that needs a fresh start has to empty it first.
 */
#include "tools/PlayProgress.h"

#include "core/level/catalogue/BestScoreEntry.h"
#include "core/session/progression/SinglePlayerDataFileProcessor.h"
#include "foundation/utilities/tests/TemporaryFolder.h"

#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

namespace Zaro {
namespace {

// The time is in milliseconds, so 12340 is reported as 12.34s. Fields not set here keep their
// defaults.
ScoreInterpolationData Score(uint32_t deaths, uint64_t milliseconds, int32_t money) {
    ScoreInterpolationData score;
    score.deathCount = deaths;
    score.timer = milliseconds;
    score.money = money;
    return score;
}

TEST(PlayProgress, AWinIsKeptInTheSaveFolderAndTheBestRecordStays) {
    Zavediduver::TemporaryFolder temporary;
    // Neither level of this path exists yet, so the first PlayProgress has to make both.
    const auto folder = temporary.Path() / "made" / "on first use";
    std::ostringstream out;
    {
        PlayProgress progress(folder);
        progress.ReportBefore(out);
        EXPECT_TRUE(progress.RecordWin(Score(1, 12340, 5), {}, out));
    }
    {
        // The block above has ended its PlayProgress, so this one opens the same folder anew, as a
        // second run would.
        PlayProgress progress(folder);
        progress.ReportBefore(out);
        // Three deaths do not beat the stored one, so the best stays 1, while coins add up: 5 + 2
        // = 7.
        EXPECT_TRUE(progress.RecordWin(Score(3, 9000, 2), {}, out));
    }
    PlayProgress progress(folder);
    progress.ReportBefore(out);
    // No timer challenge is on, so no best time is kept, as in the game's play scene.
    EXPECT_EQ(out.str(),
              "progress in " + (folder / "singleplayer.bin").string() +
                  ": floor 0 not beaten yet\n"
                  "progress saved: floor 0 beaten, best deaths 1; floors 0 to 1 unlocked, 5 coins\n"
                  "progress in " +
                  (folder / "singleplayer.bin").string() +
                  ": floor 0 beaten, best deaths 1\n"
                  "progress saved: floor 0 beaten, best deaths 1; floors 0 to 1 unlocked, 7 coins\n"
                  "progress in " +
                  (folder / "singleplayer.bin").string() + ": floor 0 beaten, best deaths 1\n");
    EXPECT_FALSE(g_lvManager.GetSinglePlayerData().timerOn) << "the tool turns no challenge on";
}

// With the timer challenge on in the save, a win keeps its best time, as the play scene
// keeps it.
TEST(PlayProgress, TheTimerChallengeOnKeepsTheBestTime) {
    Zavediduver::TemporaryFolder temporary;
    LevelProgressionManager stored;
    // The floor count goes in before Reset, which lays out progress over the floors the manager
    // has at that moment.
    stored.SetTotalLevels(static_cast<uint32_t>(g_bestScoreEntries.size()));
    stored.Reset();
    stored.TurnOnScoreKeeper(ScoreKeeperID::Timer);
    ASSERT_TRUE(SinglePlayerDataFileProcessor::Save(stored, temporary.Path() / "singleplayer.bin"));
    std::ostringstream out;
    PlayProgress progress(temporary.Path());
    EXPECT_TRUE(progress.RecordWin(Score(2, 12340, 0), {}, out));
    EXPECT_EQ(out.str(),
              "progress saved: floor 0 beaten, best deaths 2, best time 12.34s; floors 0 "
              "to 1 unlocked, 0 coins\n");
}

// A save file that does not hold the story's floors (written for another count, or reset
// over the floors a fresh process has, none) is rebuilt over every story floor, keeping the
// earned modes, and the run goes on.
TEST(PlayProgress, ASaveOfAnotherFloorCountIsRebuiltOverTheStoryFloors) {
    const auto floors = static_cast<uint32_t>(g_bestScoreEntries.size());
    struct Row {
        const char* name;
        uint32_t storedFloors;
        bool modes;
        bool progressionFile;
        uint32_t unlockedAfterWin;
    };
    // Winning floor 0 unlocks floor 1. With the modes earned every floor is open already, so the
    // last unlocked index is floors - 1. The twenty-floor rows need a story of some other length,
    // or their save would fit and not be rebuilt.
    const Row rows[] = {
        {"twenty floors", 20, false, true, 1},
        {"twenty floors with the modes earned", 20, true, true, floors - 1},
        {"not a progression file", 0, false, false, 1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Zavediduver::TemporaryFolder temporary;
        const auto file = temporary.Path() / PlayProgress::FileName;
        if (row.progressionFile) {
            LevelProgressionManager stored;
            stored.SetTotalLevels(row.storedFloors);
            stored.Reset();
            if (row.modes) {
                stored.UnlockModes();
            }
            ASSERT_TRUE(SinglePlayerDataFileProcessor::Save(stored, file));
        } else {
            // The unnamed stream closes at the end of this statement, so the text is on disk
            // before PlayProgress opens the file.
            std::ofstream(file, std::ios::binary) << "nothing of ours";
        }
        // As a fresh process has it.
        g_lvManager.SetTotalLevels(0);
        g_lvManager.Reset();

        std::ostringstream out;
        PlayProgress progress(temporary.Path());
        progress.ReportBefore(out);
        // The constructor is given no stream, so the notice of a replaced save comes out with
        // ReportBefore, ahead of the usual progress line.
        EXPECT_EQ(out.str(), file.string() +
                                 " held no story progression: a new game starts in its place\n"
                                 "progress in " +
                                 file.string() + ": floor 0 not beaten yet\n");
        EXPECT_TRUE(progress.RecordWin(Score(1, 12340, 5), {}, out));

        // Loading into a separate manager checks what reached the disk, not what g_lvManager still
        // holds in memory.
        LevelProgressionManager saved;
        SinglePlayerDataFileProcessor::Load(saved, file);
        EXPECT_EQ(saved.GetSinglePlayerData().levelCount, floors);
        EXPECT_EQ(saved.AreModesUnlocked(), row.modes);
        EXPECT_EQ(saved.GetLastUnlockedLevel(), row.unlockedAfterWin);
        EXPECT_TRUE(saved.GetLevelStatus(0).IsBeaten());
    }
}

TEST(PlayProgress, AFolderThatCannotBeMadeIsRefusedBeforeAnythingIsPlayed) {
    Zavediduver::TemporaryFolder temporary;
    // A regular file stands where a parent folder is needed, so creating the folder below it fails
    // whatever the user's permissions.
    std::ofstream(temporary.Path() / "a file") << "not a folder";
    // The constructor alone must throw, so a caller learns of the bad folder before it has a win
    // to record.
    EXPECT_THROW(PlayProgress(temporary.Path() / "a file" / "saves"),
                 std::filesystem::filesystem_error);
}

} // namespace
} // namespace Zaro
