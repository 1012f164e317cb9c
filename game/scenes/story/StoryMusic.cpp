/*
 * Decides whether a floor changes the music, and starts its track if so.
 */
#include "game/scenes/story/StoryMusic.h"

#include "app/AudioEngineEx.h"
#include "core/view/music/SinglePlayerMusicManager.h"

int32_t PlayStoryFloorMusic(uint32_t floor) {
    if (!Zaro::g_musicManager.ShouldNextLevelChangeMusic(floor)) {
        return -1;
    }
    // Read before SetActiveLevel, so floor 0 is judged by the state before this call. The level is
    // recorded even when the function then plays nothing.
    const bool wasSet = Zaro::g_musicManager.IsMusicSet();
    Zaro::g_musicManager.SetActiveLevel(floor);
    const Zaro::MusicLevelRange track = Zaro::g_musicManager.GetMusicForLevel(floor);
    if (floor == 0 && !wasSet) {
        return -1;
    }
    AudioEngineEx::Get().StopAllMusic();
    if (track.musicFile.empty()) {
        return -1;
    }
    return AudioEngineEx::Get().PlayMusicLoop(track.musicFile, track.volume, 1.0f);
}
