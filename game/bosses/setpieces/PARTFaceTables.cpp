/*
 * Fills the constant tables that tell, for each mouth, brow, arm and eye value, which picture to
 * draw and where. Arms and eyes have one table per side, and the arm rows also carry the mirroring
 * and depth flags. The maps are built during static initialization, so code that runs that early
 * in another source file can't count on finding them filled.
 */
#include "game/bosses/setpieces/PARTFaceTables.h"

using Mouth = NewPARTKivo2D::Mouth;
using Brow = NewPARTKivo2D::Brow;
using Arm = NewPARTKivo2D::Arm;

const std::unordered_map<Mouth, PARTMouthData, EnumHash> g_mouth{
    {NewPARTKivo2D::Smile, {"part_mouth_smile.png", {50.678f, 96.926f}}},
    {NewPARTKivo2D::Neutral0, {"part_mouth_neutral_0.png", {50.678f, 98.926f}}},
    {NewPARTKivo2D::Neutral1, {"part_mouth_neutral_1.png", {53.678f, 99.926f}}},
    {NewPARTKivo2D::O, {"part_mouth_o.png", {55.678f, 95.926f}}},
    {NewPARTKivo2D::Sad, {"part_mouth_sad.png", {52.678f, 96.926f}}},
    {NewPARTKivo2D::SmallSmile1, {"part_mouth_small_smile_1.png", {52.678f, 99.926f}}},
    {NewPARTKivo2D::SmallSmile0, {"part_mouth_small_smile_0.png", {49.678f, 98.926f}}},
    {NewPARTKivo2D::V, {"part_mouth_v.png", {53.678f, 95.926f}}},
    {NewPARTKivo2D::SmileTeeth, {"part_mouth_smile_teeth.png", {50.678f, 98.926f}}},
};

namespace {

// One corner serves all the brows. It must stay above g_brow, because objects in one source file
// are initialized from top to bottom and g_brow copies its value.
const Scena::Vec2 kBrowPosition(48.292f, 123.888f);

} // namespace

const std::unordered_map<Brow, PARTBrowData, EnumHash> g_brow{
    {NewPARTKivo2D::Angry, {"part_brow_angry.png", kBrowPosition}},
    {NewPARTKivo2D::Wavy, {"part_brow_wavy.png", kBrowPosition}},
    {NewPARTKivo2D::DoubleWavy, {"part_brow_double_wavy.png", kBrowPosition}},
    {NewPARTKivo2D::Happy, {"part_brow_happy.png", kBrowPosition}},
    {NewPARTKivo2D::Normal, {"part_brow_normal.png", kBrowPosition}},
    {NewPARTKivo2D::Flat, {"part_brow_flat.png", kBrowPosition}},
};

// Think reuses the Belly row's picture and corner, since only the right arm has a thinking pose of
// its own. ThumbUp and Raise are mirrored here and as drawn on the right, so one picture serves
// both sides.
const std::unordered_map<Arm, PARTArmData, EnumHash> g_leftArm{
    {NewPARTKivo2D::Belly, {"part_arm_belly_l.png", {21.48f, 38.223f}, true, false}},
    {NewPARTKivo2D::Long, {"part_arm_long.png", {-10.26f, 61.093f}, true, true}},
    {NewPARTKivo2D::Micky, {"part_arm_micky_l.png", {-30.656f, 35.393f}, true, true}},
    {NewPARTKivo2D::Think, {"part_arm_belly_l.png", {21.48f, 38.223f}, true, false}},
    {NewPARTKivo2D::ThumbUp, {"part_arm_thumbup.png", {-25.111f, 59.466f}, false, true}},
    {NewPARTKivo2D::Waist, {"part_arm_waist_l.png", {-8.036f, 25.038f}, true, true}},
    {NewPARTKivo2D::Raise, {"part_arm_raise.png", {-21.107f, 59.865f}, false, true}},
};

// Long goes the other way: the right arm is the mirrored one, and it lies in front of the body
// while the left lies behind.
const std::unordered_map<Arm, PARTArmData, EnumHash> g_rightArm{
    {NewPARTKivo2D::Belly, {"part_arm_belly_r.png", {38.102f, 35.497f}, true, false}},
    {NewPARTKivo2D::Long, {"part_arm_long.png", {86.013f, 60.356f}, false, false}},
    {NewPARTKivo2D::Micky, {"part_arm_micky_r.png", {87.409f, 32.597f}, true, false}},
    {NewPARTKivo2D::Think, {"part_arm_think_r.png", {36.775f, 58.071f}, true, false}},
    {NewPARTKivo2D::ThumbUp, {"part_arm_thumbup.png", {86.592f, 58.017f}, true, false}},
    {NewPARTKivo2D::Waist, {"part_arm_waist_r.png", {84.682f, 16.931f}, true, true}},
    {NewPARTKivo2D::Raise, {"part_arm_raise.png", {85.973f, 58.302f}, true, false}},
};

// The closed eye sits 2 units further right than the open shapes (55.649 against 53.649), and the
// right eye's table keeps the same step, 67.95 to 69.95.
const std::unordered_map<PARTEye::Eye, PARTEyeData, EnumHash> g_leftEye{
    {PARTEye::Bulb, {"part_eye_bulb.png", {53.649f, 111.325f}}},
    {PARTEye::SemiClosed, {"part_eye_semi_closed.png", {53.649f, 111.325f}}},
    {PARTEye::Closed, {"part_eye_closed.png", {55.649f, 111.325f}}},
};

const std::unordered_map<PARTEye::Eye, PARTEyeData, EnumHash> g_rightEye{
    {PARTEye::Bulb, {"part_eye_bulb.png", {67.95f, 111.676f}}},
    {PARTEye::SemiClosed, {"part_eye_semi_closed.png", {67.95f, 111.676f}}},
    {PARTEye::Closed, {"part_eye_closed.png", {69.95f, 111.676f}}},
};
