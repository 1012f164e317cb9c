#pragma once

#include "core/session/records/PlayerInfo.h"

// What the build knows of the platform it targets: the platform code the game reports (as
// a player's info carries it) and whether it runs on a PC or a mobile device.
class PlatformSpecific {
public:
    PlatformSpecific() = delete;

    // 5 on the Android build, the mobile one; 1 on the desktop build, a PC.
    static Zaro::PlayerSystemPlatform GetSystemPlatform();
    static bool IsPC();
    static bool IsMobile();
};
