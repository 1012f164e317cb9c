#pragma once

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"
#include "ui/buttons/EnumHash.h"

#include <unordered_map>

// One look of the icon button: face and icon tints for each of its four looks, the shadow's
// tint, and the offset of the shadow from the face (where the face moves while pressed).
struct ZUICoreButtonProperties {
    Scena::Color3B faceNormal;
    Scena::Color3B faceHover;
    Scena::Color3B faceClicked;
    Scena::Color3B faceDisabled;
    Scena::Color3B iconNormal;
    Scena::Color3B iconHover;
    Scena::Color3B iconClicked;
    Scena::Color3B iconDisabled;
    Scena::Color3B shadow;
    Scena::Vec2 offset;
};

enum class ZUICoreButtonType {
    Standard = 0,
    // The buttons of the monitor-styled menu.
    Monitor = 1,
};

extern const std::unordered_map<ZUICoreButtonType, ZUICoreButtonProperties, EnumHash> g_coreButtons;
