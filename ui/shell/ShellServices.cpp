#include "ui/shell/ShellServices.h"

#include "engine/audio/AudioBackend.h"

namespace {

// The settings record of the application shell is not in this tree yet; until it is, the
// control fields live here with its defaults, and writing them is left to it.
struct ControlSettings {
    bool touchControls = false;
    bool joystick = false;
    bool firstPlay = true;
};

ControlSettings& Settings() {
    static ControlSettings settings;
    return settings;
}

} // namespace

void ShellServices::PlayEffect(const std::string& file) {
    Scena::Audio::backend().play(file, false, 1.0f);
}

void ShellServices::Preload(const std::string& file) {
    Scena::Audio::backend().preload(file, [](bool) {});
}

bool ShellServices::IsTouchControlsEnabled() {
    return Settings().touchControls;
}

void ShellServices::SetTouchControlsEnabled(bool enabled) {
    Settings().touchControls = enabled;
}

bool ShellServices::IsJoystickEnabled() {
    return Settings().joystick;
}

void ShellServices::SetJoystickEnabled(bool enabled) {
    Settings().joystick = enabled;
}

bool ShellServices::IsFirstPlay() {
    return Settings().firstPlay;
}

void ShellServices::SetFirstPlay(bool firstPlay) {
    Settings().firstPlay = firstPlay;
}

void ShellServices::WriteSettings() {}
