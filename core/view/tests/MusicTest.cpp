/*
 * Checks which track a floor gets from the table of level ranges and when going to another floor
 * calls for new music. GetMusicForLevel is a plain lookup, while ShouldNextLevelChangeMusic
 * compares the next floor with the one given to SetActiveLevel, until StopActiveLevel clears it.
 */
#include "core/view/music/SinglePlayerMusicManager.h"

#include <gtest/gtest.h>

namespace Zaro {
namespace {

TEST(MusicTest, EachFloorHasItsPhasesTrackAndTheBossFloorsAreSilent) {
    struct Row {
        uint32_t floor;
        const char* file;
        float volume;
    };
    // The rows sit on both sides of the phase borders: 23 still plays phase 1, 24 is silent and 25
    // starts phase 2.
    const Row rows[] = {
        {0, "sound/music/lobby.mp3", 0.4f},
        {1, "sound/music/phase1.mp3", 0.4f},
        {12, "sound/music/phase1.mp3", 0.4f},
        {23, "sound/music/phase1.mp3", 0.4f},
        {24, "", 1.0f},
        {25, "sound/music/phase2.mp3", 0.4f},
        {49, "", 1.0f},
        {60, "sound/music/phase3.mp3", 0.4f},
        {74, "", 1.0f},
        {75, "", 1.0f},
        {98, "sound/music/phase4.mp3", 0.4f},
        {100, "", 1.0f},
        {101, "", 1.0f},
    };
    for (const Row& row : rows) {
        const MusicLevelRange range = g_musicManager.GetMusicForLevel(row.floor);
        EXPECT_EQ(range.musicFile, row.file) << row.floor;
        EXPECT_EQ(range.volume, row.volume) << row.floor;
    }
    // A floor past the table still gets an answer, a range starting at level 0.
    EXPECT_EQ(g_musicManager.GetMusicForLevel(101).firstLevel, 0u);
}

TEST(MusicTest, ATrackKeepsPlayingAcrossTheFloorsOfItsPhase) {
    SinglePlayerMusicManager music(g_musicRanges);
    // With no active level, a change is due for the first floor.
    EXPECT_TRUE(music.ShouldNextLevelChangeMusic(1));
    EXPECT_EQ(music.GetCurrentMusic(), "");
    music.SetActiveLevel(10);
    EXPECT_TRUE(music.IsMusicSet());
    EXPECT_EQ(music.GetCurrentMusic(), "sound/music/phase1.mp3");
    EXPECT_FALSE(music.ShouldNextLevelChangeMusic(11));
    EXPECT_TRUE(music.ShouldNextLevelChangeMusic(24));
    // Two silent floors count as the same music.
    music.SetActiveLevel(24);
    EXPECT_FALSE(music.ShouldNextLevelChangeMusic(49));
    // Stopped is not the same as silent: floor 49 needed no change from 24, but needs one after
    // the stop.
    music.StopActiveLevel();
    EXPECT_TRUE(music.ShouldNextLevelChangeMusic(49));
    EXPECT_EQ(music.GetCurrentMusic(), "");
}

TEST(MusicTest, AFloorAlreadyEnteredKeepsItsRange) {
    SinglePlayerMusicManager music;
    // Both ends of a range are inclusive and the two overlap at 9, where the range added first
    // wins.
    music.AddLevelRange({5, 9, "a.mp3", 0.5f});
    music.AddLevelRange({9, 12, "b.mp3", 0.5f});
    EXPECT_EQ(music.GetMusicForLevel(9).musicFile, "a.mp3");
    EXPECT_EQ(music.GetMusicForLevel(12).musicFile, "b.mp3");
    EXPECT_EQ(music.GetMusicForLevel(4).musicFile, "");
}

} // namespace
} // namespace Zaro
