#pragma once

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"
#include "ui/buttons/EnumHash.h"

#include <unordered_map>

// The shape and colours of a skewed push button: its four corners (bottom-left, top-left,
// top-right, bottom-right), the colour of each look and of the shadow, and the shadow's
// offset from the face (where the face moves while pressed).
struct ZUISkewedRectButtonProperties {
    Scena::Vec2 corner0;
    Scena::Vec2 corner1;
    Scena::Vec2 corner2;
    Scena::Vec2 corner3;
    Scena::Color3B face;
    Scena::Color3B shadow;
    Scena::Color3B hover;
    Scena::Color3B clicked;
    Scena::Color3B disabled;
    Scena::Vec2 offset;
};

// The style of the arcade carousel's expandable button: the corners, six colours, the offset,
// and the factor by which its height grows when it expands.
struct ZUISkewedExpandableButtonProperties {
    Scena::Vec2 corner0;
    Scena::Vec2 corner1;
    Scena::Vec2 corner2;
    Scena::Vec2 corner3;
    Scena::Color3B face;
    Scena::Color3B shadow;
    Scena::Color3B faceExpanded;
    Scena::Color3B hover;
    Scena::Color3B clicked;
    Scena::Color3B disabled;
    Scena::Vec2 offset;
    float expandedHeightFactor = 1.0f;
};

// The users by value: 0 to 2 the main menu, 3 to 6 the multiplayer panel, 8 the arcade
// carousel, 12 to 15 the room panels, 16 to 20 the story panels. 7, 9 and 10 have no row.
enum class ZUISkewedRectButtonTypes {
    MainMenuStory = 0,
    MainMenuArcade = 1,
    MainMenuMultiplayer = 2,
    CoopQuickJoin = 3,
    Race = 4,
    JoinCustomGame = 5,
    CustomGame = 6,
    ArcadeCarousel = 8,
    Small = 11,
    CreateRoom = 12,
    GameRoom = 13,
    Wide = 14,
    MapEntry = 15,
    StorySinglePlayer = 16,
    StoryOnline = 17,
    StoryCreateGame = 18,
    StoryJoinGame = 19,
    CustomStoryMain = 20,
};

extern const std::unordered_map<ZUISkewedRectButtonTypes, ZUISkewedRectButtonProperties, EnumHash>
    g_skewedButtons;
extern const std::unordered_map<ZUISkewedRectButtonTypes, ZUISkewedExpandableButtonProperties,
                                EnumHash>
    g_skewedArcadeButtons;
