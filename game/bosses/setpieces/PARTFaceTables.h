#pragma once

#include "engine/base/Geometry.h"
#include "game/bosses/setpieces/NewPARTKivo2D.h"
#include "game/bosses/setpieces/PARTEye.h"
#include "ui/buttons/EnumHash.h"

#include <string>
#include <unordered_map>

// A feature picture and the lower-left corner it is drawn at, in figure coordinates.
struct PARTEyeData {
    std::string frame;
    Scena::Vec2 position;
};
using PARTMouthData = PARTEyeData;
using PARTBrowData = PARTEyeData;

struct PARTArmData {
    std::string frame;
    Scena::Vec2 position;
    // False: the picture is mirrored.
    bool asDrawn = true;
    // True: drawn behind the body.
    bool behind = false;
};

extern const std::unordered_map<NewPARTKivo2D::Mouth, PARTMouthData, EnumHash> g_mouth;
extern const std::unordered_map<NewPARTKivo2D::Brow, PARTBrowData, EnumHash> g_brow;
extern const std::unordered_map<NewPARTKivo2D::Arm, PARTArmData, EnumHash> g_leftArm;
extern const std::unordered_map<NewPARTKivo2D::Arm, PARTArmData, EnumHash> g_rightArm;
extern const std::unordered_map<PARTEye::Eye, PARTEyeData, EnumHash> g_leftEye;
extern const std::unordered_map<PARTEye::Eye, PARTEyeData, EnumHash> g_rightEye;
