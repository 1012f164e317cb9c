/*
 * Holds the style tables of the skewed buttons, keyed by button type. Row builds an entry of the
 * common table from corners, colours and offset, while the arcade carousel has a table of its own
 * because its style has more fields. Both maps are const globals filled during static
 * initialisation, so a static object in another source file must not count on them being ready in
 * its own constructor.
 */
#include "ui/buttons/ZUISkewedRectButtonProperties.h"

namespace {

using Types = ZUISkewedRectButtonTypes;
using Scena::Color3B;
using Scena::Vec2;

constexpr Color3B kWhite{255, 255, 255};
constexpr Color3B kBrown{168, 120, 53};
constexpr Color3B kTeal{0, 110, 136};
constexpr Color3B kYellow{255, 207, 3};
constexpr Color3B kLightGrey{211, 211, 211};
constexpr Color3B kGreyViolet{161, 152, 166};
// The corners run from bottom to top with growing y, so a positive x and negative y put the shadow
// to the right of and below the face, and a pressed face moves that way.
constexpr Vec2 kLarge{15.0f, -15.0f};
constexpr Vec2 kMedium{10.0f, -10.0f};

// Every button's pressed look is its hover look.
constexpr ZUISkewedRectButtonProperties Row(Vec2 c0, Vec2 c1, Vec2 c2, Vec2 c3, Color3B face,
                                            Color3B shadow, Color3B hover, Color3B disabled,
                                            Vec2 offset) {
    // The values fill the struct by position, and hover is passed twice to fill both hover and
    // clicked. The neighbouring colours share one type, so a changed field order in the struct
    // would still compile and swap them silently.
    return {c0, c1, c2, c3, face, shadow, hover, hover, disabled, offset};
}

// The room panels' three rows share one shape.
constexpr ZUISkewedRectButtonProperties kRoomButton =
    Row({0, 0}, {28.613f, 160.196f}, {525.581f, 172.125f}, {532.56f, 15.029f}, kWhite, kBrown,
        kYellow, kLightGrey, kMedium);

} // namespace

// Corners go bottom-left, top-left, top-right, bottom-right; the button derives its size from
// them. MainMenuStory spans 661 at the bottom and 641.4 at the top, so it is 661 wide, and its
// taller left edge makes it 884.5 high. ArcadeCarousel has no entry here. A const map has no
// operator[], so a lookup needs find or at, and at throws for a type without a row.
const std::unordered_map<ZUISkewedRectButtonTypes, ZUISkewedRectButtonProperties, EnumHash>
    g_skewedButtons = {
        {Types::MainMenuStory, Row({27.5f, 0}, {0, 884.5f}, {641.4f, 884.5f}, {688.5f, 11},
                                   {110, 177, 161}, kBrown, {141, 228, 212}, kLightGrey, kLarge)},
        {Types::MainMenuArcade, Row({51.5f, 0}, {0, 911}, {769, 911}, {808.5f, 0}, {125, 188, 95},
                                    kBrown, {143, 230, 89}, kLightGrey, kLarge)},
        {Types::MainMenuMultiplayer,
         Row({49, 11.025f}, {0, 884.456f}, {686.004f, 884.456f}, {709.969f, 0}, {193, 104, 162},
             kBrown, {233, 69, 192}, kLightGrey, kLarge)},
        {Types::CoopQuickJoin, Row({48, 0}, {0, 765.333f}, {608, 776}, {664, 72}, kWhite, kBrown,
                                   kYellow, kGreyViolet, kLarge)},
        {Types::Race, Row({50.667f, 0}, {0, 712}, {628.667f, 798}, {702.667f, 9.333f}, kWhite,
                          kBrown, kYellow, kGreyViolet, kLarge)},
        {Types::JoinCustomGame, Row({88, 0}, {0, 884}, {640, 880}, {717.333f, 77.333f}, kWhite,
                                    kBrown, kYellow, kGreyViolet, kLarge)},
        {Types::CustomGame, Row({60, 0}, {0, 590.667f}, {637.333f, 669.333f}, {728, 0}, kWhite,
                                kBrown, kYellow, kGreyViolet, kLarge)},
        {Types::Small,
         Row({10, 0}, {5, 68}, {125, 75}, {113, 3}, kWhite, kBrown, kYellow, kLightGrey, {5, -5})},
        {Types::CreateRoom, kRoomButton},
        {Types::GameRoom, kRoomButton},
        {Types::Wide, kRoomButton},
        {Types::MapEntry, Row({18.061f, 0}, {0, 235.511f}, {394.491f, 254.383f},
                              {412.552f, 18.872f}, kWhite, kBrown, kYellow, kLightGrey, kMedium)},
        {Types::StorySinglePlayer,
         Row({0, 0}, {23.965f, 884.456f}, {709.971f, 884.456f}, {660.969f, 11.025f},
             {110, 139, 161}, kTeal, {123, 198, 255}, kLightGrey, kLarge)},
        {Types::StoryOnline, Row({0, 0}, {39.2f, 911.407f}, {808.505f, 911.407f}, {757.055f, 0},
                                 {111, 145, 124}, kTeal, {102, 196, 137}, kLightGrey, kLarge)},
        {Types::StoryCreateGame,
         Row({0, 6.473f}, {29.129f, 443.254f}, {678.393f, 448.811f}, {646.74f, 0}, {168, 134, 85},
             kTeal, {255, 189, 97}, kLightGrey, kLarge)},
        {Types::StoryJoinGame,
         Row({0, 6.473f}, {33.872f, 464.598f}, {685.508f, 453.554f}, {649.112f, 0}, {168, 134, 85},
             kTeal, {255, 189, 97}, kLightGrey, kLarge)},
        {Types::CustomStoryMain, Row({28.161f, 0}, {0, 361.934f}, {608, 372.6f}, {629.99f, 21.987f},
                                     kWhite, kTeal, kYellow, kLightGrey, kLarge)},
};

// Written out in field order without Row, since this style also has an expanded colour and a
// height factor. Hover and clicked are separate values that happen to be equal here. The negative
// x of the offset puts this shadow to the left of the face.
const std::unordered_map<ZUISkewedRectButtonTypes, ZUISkewedExpandableButtonProperties, EnumHash>
    g_skewedArcadeButtons = {
        {Types::ArcadeCarousel,
         {{0, 23.134f},
          {11.737f, 311.044f},
          {945.762f, 292.568f},
          {933.836f, 0},
          kWhite,
          kBrown,
          kYellow,
          {255, 172, 39},
          {255, 172, 39},
          {202, 204, 203},
          {-15, -15},
          3.0f}},
};
