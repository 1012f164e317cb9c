#include "ui/platform/PlatformSpecific.h"

namespace {

constexpr Zaro::PlayerSystemPlatform kThisPlatform = 5;

} // namespace

Zaro::PlayerSystemPlatform PlatformSpecific::GetSystemPlatform() {
    return kThisPlatform;
}

bool PlatformSpecific::IsPC() {
    return false;
}

bool PlatformSpecific::IsMobile() {
    return true;
}
