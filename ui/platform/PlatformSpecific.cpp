#include "ui/platform/PlatformSpecific.h"

namespace {

// Each platform's build answers for itself: the Android build is the mobile one, every other
// build (the desktop program) a PC.
#if defined(__ANDROID__)
constexpr Zaro::PlayerSystemPlatform kThisPlatform = 5;
constexpr bool kPC = false;
#else
constexpr Zaro::PlayerSystemPlatform kThisPlatform = 1;
constexpr bool kPC = true;
#endif

} // namespace

Zaro::PlayerSystemPlatform PlatformSpecific::GetSystemPlatform() {
    return kThisPlatform;
}

bool PlatformSpecific::IsPC() {
    return kPC;
}

bool PlatformSpecific::IsMobile() {
    return !kPC;
}
