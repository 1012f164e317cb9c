#pragma once

#include "core/session/records/Hat.h"
#include "engine/base/Geometry.h"
#include "ui/buttons/EnumHash.h"

#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

// Where a hat sits on Vivav: its picture's bottom-left corner in the still pose and in the
// first idle frame, in Vivav's own space.
struct VivavHatAttachPoints {
    Scena::Vec2 cool;
    Scena::Vec2 idle;
};

// Vivav's frames, sounds, costume prefixes and hat places. Filled before the first scene and
// read only.
class Vivav2DConstants {
public:
    Vivav2DConstants() = delete;

    static const std::vector<std::string> m_runFrames;
    static const std::vector<std::vector<std::string>> m_idleFrames;
    static const std::vector<std::string> m_fallFrames;
    static const std::vector<std::string> m_spikedFrames;
    static const std::vector<std::string> m_spikedLoopFrames;
    static const std::vector<std::string> m_zappedFrames;
    static const std::vector<std::string> m_sparksFrames;
    static const std::vector<std::string> m_bodyParts;
    static const std::unordered_map<unsigned char, std::string> m_colorIndexToPrefix;
    static const std::vector<std::string> m_fallSfxClips;
    static const std::vector<std::string> m_spikeSfxClips;
    static const std::vector<std::string> m_explodeSfxClips;
    static const std::vector<std::string> m_spawnSfxClips;
    static const std::string m_footstepSfx;
    static const std::string m_coolFrame;
    static const std::vector<Scena::Vec2> m_hatIdleAttachPoints;
    static const std::vector<Scena::Vec2> m_hatRunAttachPoints;
    // Degrees, one per frame of the spiked animation: its 4 frames, then 3 of the loop.
    static const std::vector<float> m_spikeHatAngles;
    // The point of the body frame about which the hat turns while Vivav is spiked.
    static const Scena::Vec2 m_spikePivot;
    static const std::unordered_map<Zaro::Hat, VivavHatAttachPoints, EnumHash> m_hatAttachPoints;

    // The costume of a colour number, or none when the number has no costume.
    static const std::string* FindPrefix(unsigned char colour);

    // A hat without a row gets the fallback places.
    static Scena::Vec2 GetHatCoolAttachPoint(const Zaro::Hat& hat);
    static Scena::Vec2 GetHatIdleAttachPoint(const Zaro::Hat& hat);
    // (position, angle in degrees) of a hat of that content size, one per spike hat angle.
    static std::vector<std::pair<Scena::Vec2, float>>
    GetHatSpikeAttachPoints(const Zaro::Hat& hat, const Scena::Size& size);
};
