#pragma once

#include <cstdint>
#include <istream>
#include <ostream>
#include <string>

// The player's preferences and the story's one-shot flags, kept in "settings.ini" in the
// writable folder: an INI file of 18 root keys, one line KEY=value each, in the order of the
// fields below (integers in decimal, flags as true or false). The screens that own a
// preference read and change its field directly and write the whole record when they close.
// Main thread only.
struct ZUISettings {
    static constexpr const char* FileName = "settings.ini";
    // The network settings' slider; the latency handed to an online game stays within it.
    static constexpr uint32_t MinNetworkLatency = 50;
    static constexpr uint32_t MaxNetworkLatency = 300;
    static constexpr uint32_t DefaultNetworkLatency = 133;
    // Larger files are not settings files; reading stops there and keeps the values.
    static constexpr uint32_t MaxFileSize = 64 * 1024;

    // Reads the file over the fields, line by line. A missing file changes nothing; a key
    // that is missing keeps its field; a line that cannot be taken (no KEY=value, a key given
    // a second time, a value that does not convert or lies outside its field's range, as a
    // negative number in an unsigned field) is refused and logged with its number, and keeps
    // its field, while every other line is read. A UTF-8 byte-order mark is skipped; keys
    // under a [section] are not settings. A file too large to be settings keeps every field
    // and is logged once. The gateway index beyond the gateways becomes 0, a latency above
    // the maximum becomes the default.
    void ReadSettings();
    // The same over the text of a stream.
    void ReadSettings(std::istream& in);
    // Replaces the file whole with every field.
    void WriteSettings() const;
    void WriteSettings(std::ostream& out) const;
    // The volumes to the audio facade, then the layout from the window's frame size, then the
    // window mode.
    void ApplySettings();

    // Percent, 0 silent; stored and handed to the audio facade as percent / 100.
    void SetGlobalEffectVolume(int32_t percent);
    void SetGlobalMusicVolume(int32_t percent);
    // Lays the screen out again from the window's frame size; the index is only the
    // resolution selector's and is not stored.
    void SetResolution(int32_t index);
    // Stores the mode and applies it: 0 windowed, 1 borderless full screen, 2 full screen.
    void SetWindowMode(int32_t mode);

    // The latency an online game plays back with: the stored one held to the slider's range.
    uint32_t GetAppliedNetworkLatency() const;

    // Visits every field with its key, in file order.
    template <typename Settings, typename Visitor>
    static void ForEachField(Settings& settings, Visitor&& visit);

    int32_t effectVolume = 100;
    int32_t musicVolume = 100;
    int32_t resIndex = 1;
    int32_t windowMode = 0;
    uint32_t lastArcadeIndex = 2;
    std::string lastMultiplayerName;
    uint32_t networkLatency = DefaultNetworkLatency;
    uint32_t lastCustomGameMapIndex = 0;
    bool cutscenePlayIntro = true;
    bool playP1Splash = true;
    bool playP2Splash = true;
    bool playP3Splash = true;
    bool playP4Splash = true;
    uint32_t gatewayIndex = 0;
    bool firstPlay = true;
    bool enableTouchControls = false;
    bool enableJoystick = false;
    bool leaderboardShowFriends = false;

private:
    void ApplyWindowMode() const;
};

template <typename Settings, typename Visitor>
void ZUISettings::ForEachField(Settings& settings, Visitor&& visit) {
    visit("EFFECT_VOLUME", settings.effectVolume);
    visit("MUSIC_VOLUME", settings.musicVolume);
    visit("RES_INDEX", settings.resIndex);
    visit("WINDOW_MODE", settings.windowMode);
    visit("LAST_ARCADE_INDEX", settings.lastArcadeIndex);
    visit("LAST_MULTIPLAYER_NAME", settings.lastMultiplayerName);
    visit("NETWORK_LATENCY", settings.networkLatency);
    visit("LAST_CUSTOM_GAME_MAP_INDEX", settings.lastCustomGameMapIndex);
    visit("CUTSCENE_PLAY_INTRO", settings.cutscenePlayIntro);
    visit("PLAY_P1_SPLASH", settings.playP1Splash);
    visit("PLAY_P2_SPLASH", settings.playP2Splash);
    visit("PLAY_P3_SPLASH", settings.playP3Splash);
    visit("PLAY_P4_SPLASH", settings.playP4Splash);
    visit("GATEWAY_INDEX", settings.gatewayIndex);
    visit("FIRST_PLAY", settings.firstPlay);
    visit("ENABLE_TOUCH_CONTROLS", settings.enableTouchControls);
    visit("ENABLE_JOYSTICK", settings.enableJoystick);
    visit("LEADERBOARD_SHOW_FRIENDS", settings.leaderboardShowFriends);
}

// The process's settings, with the defaults until launch reads the file.
extern ZUISettings GlobalSettings;
