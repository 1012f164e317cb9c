#pragma once

#include <string>

// What the toolkit takes from the application shell, in one place: the audio facade's
// screen-wide effects and the control-scheme fields of the settings record with its writer.
// Main thread only.
class ShellServices {
public:
    ShellServices() = delete;

    // Plays the file once at volume 1 and factor 1.
    static void PlayEffect(const std::string& file);
    static void Preload(const std::string& file);

    // "ENABLE_TOUCH_CONTROLS": show the control picker whatever the platform.
    static bool IsTouchControlsEnabled();
    static void SetTouchControlsEnabled(bool enabled);
    // "ENABLE_JOYSTICK": true for the on-screen joystick, false for touch control.
    static bool IsJoystickEnabled();
    static void SetJoystickEnabled(bool enabled);
    // "FIRST_PLAY".
    static bool IsFirstPlay();
    static void SetFirstPlay(bool firstPlay);
    // Writes the whole settings record to "settings.ini".
    static void WriteSettings();
};
