/*
 * Holds the fixed tables from which Vivav is drawn and heard, and works out where a hat sits. The
 * frame, sound and offset lists are plain data, while the costume and hat tables are looked up by
 * key with find(), so an unknown number adds no row and is answered with null or a fallback. The
 * spiked hat places are derived: the still-pose corner from the hat table is moved to the
 * picture's centre, then turned about one pivot for each listed angle. Lists that run frame by
 * frame must keep the length and order of their frames.
 */
#include "game/characters/Vivav2DConstants.h"

#include <cmath>
#include <numbers>

// These objects are built at start-up in the order written here. The language does not fix that
// order against other source files, so a static object elsewhere must not read them while it is
// being built.
const std::vector<std::string> Vivav2DConstants::m_runFrames{
    "vivav_run_01.png", "vivav_run_02.png", "vivav_run_03.png", "vivav_run_04.png", "vivav_run_05.png", "vivav_run_06.png", "vivav_run_07.png", "vivav_run_08.png", "vivav_run_09.png", "vivav_run_10.png", "vivav_run_11.png", "vivav_run_12.png"};
// Vivav2D has three idle slots, one for each list here. Each list has six frames, the same number
// as m_hatIdleAttachPoints has points.
const std::vector<std::vector<std::string>> Vivav2DConstants::m_idleFrames{
    {"vivav_idle_01.png", "vivav_idle_02.png", "vivav_idle_03.png", "vivav_idle_04.png", "vivav_idle_05.png", "vivav_idle_06.png"},
    {"vivav_idle2_01.png", "vivav_idle2_02.png", "vivav_idle2_03.png", "vivav_idle2_04.png", "vivav_idle2_05.png", "vivav_idle2_06.png"},
    {"vivav_idleb_01.png", "vivav_idleb_02.png", "vivav_idleb_03.png", "vivav_idleb_04.png", "vivav_idleb_05.png", "vivav_idleb_06.png"}};
const std::vector<std::string> Vivav2DConstants::m_fallFrames{"vivav_fall_01.png", "vivav_fall_02.png", "vivav_fall_03.png", "vivav_fall_04.png"};
const std::vector<std::string> Vivav2DConstants::m_spikedFrames{
    "vivav_spike_01.png", "vivav_spike_02.png", "vivav_spike_03.png", "vivav_spike_04.png"};
// Begins with frame 04, on which m_spikedFrames ends, so the two lists together name seven
// different pictures, the number of angles in m_spikeHatAngles.
const std::vector<std::string> Vivav2DConstants::m_spikedLoopFrames{
    "vivav_spike_04.png", "vivav_spike_05.png", "vivav_spike_06.png", "vivav_spike_07.png"};
const std::vector<std::string> Vivav2DConstants::m_zappedFrames{"vivav_zap_0.png", "vivav_zap_1.png", "vivav_zap_2.png"};
const std::vector<std::string> Vivav2DConstants::m_sparksFrames{
    "vivav_zap_spark_0.png", "vivav_zap_spark_1.png", "vivav_zap_spark_2.png", "vivav_zap_spark_3.png"};
const std::vector<std::string> Vivav2DConstants::m_bodyParts{
    "vivav_giblet_arm.png",  "vivav_giblet_foot.png", "vivav_giblet_belt.png",
    "vivav_giblet_body.png", "vivav_giblet_butt.png", "vivav_giblet_shoe.png",
    "vivav_giblet_leg.png",  "vivav_giblet_head.png", "vivav_giblet_sunglasses.png"};
// Colours 0 to 5 have a costume. Row 0 must stay, because Vivav2D draws a colour without a row as
// colour 0.
const std::unordered_map<unsigned char, std::string> Vivav2DConstants::m_colorIndexToPrefix{
    {0, ""}, {1, "plumber_"}, {2, "solo_"}, {3, "cyber_"}, {4, "kamehameha_"}, {5, "bling_"}};
const std::vector<std::string> Vivav2DConstants::m_fallSfxClips{
    "sound/fall_straight1.mp3", "sound/fall_straight2.mp3", "sound/fall_straight3.mp3"};
const std::vector<std::string> Vivav2DConstants::m_spikeSfxClips{
    "sound/spike/hit1.mp3", "sound/spike/hit2.mp3", "sound/spike/hit3.mp3"};
const std::vector<std::string> Vivav2DConstants::m_explodeSfxClips{
    "sound/bodyExplode/explode1.mp3", "sound/bodyExplode/explode2.mp3",
    "sound/bodyExplode/explode3.mp3"};
const std::vector<std::string> Vivav2DConstants::m_spawnSfxClips{"sound/spawn/spawn1.mp3",
                                                                  "sound/spawn/spawn2.mp3"};
const std::string Vivav2DConstants::m_footstepSfx = "sound/footstep1.mp3";
const std::string Vivav2DConstants::m_coolFrame = "vivav_cool.png";
// One point for each frame of an idle list, starting from zero at the first frame.
const std::vector<Scena::Vec2> Vivav2DConstants::m_hatIdleAttachPoints{
    {0, 0}, {-0.428f, 0.178f}, {-1.594f, -0.12f}, {-6.707f, -0.981f}, {-8.211f, -1.225f},
    {-8.751f, -1.266f}};
// Twelve points in the order of the twelve run frames; a frame added or moved there needs the same
// change here.
const std::vector<Scena::Vec2> Vivav2DConstants::m_hatRunAttachPoints{
    {0, 0}, {-0.819f, -0.41f}, {-1.605f, -0.786f}, {-0.819f, 4.918f},
    {0, 10.656f}, {-0.859f, 4.516f}, {-1.678f, -1.62f}, {-1.634f, -5.307f},
    {-1.674f, -8.998f}, {-1.362f, -1.857f}, {-1.06f, 13.442f}, {-0.518f, 10.801f}};
// A positive angle turns the hat clockwise. The last four are equal and belong to frames 04 to 07,
// so the hat keeps still while the spiked loop repeats.
const std::vector<float> Vivav2DConstants::m_spikeHatAngles{4, 0, -12, -14, -14, -14, -14};
const Scena::Vec2 Vivav2DConstants::m_spikePivot{92.88f, 59.873f};
// Each row gives the still-pose corner first, then the idle one. A corner may be negative when the
// picture reaches left of Vivav's origin, as for hat 17. Keys must be unique, since the map keeps
// one row for a key.
const std::unordered_map<Zaro::Hat, VivavHatAttachPoints, EnumHash>
    Vivav2DConstants::m_hatAttachPoints{
    {Zaro::Hat{1}, {{26.501f, 108.465f}, {35.673f, 106.396f}}},
    {Zaro::Hat{2}, {{14.968f, 136.274f}, {19.18f, 146.967f}}},
    {Zaro::Hat{3}, {{22.631f, 98.784f}, {32.945f, 101.049f}}},
    {Zaro::Hat{4}, {{35.261f, 135.695f}, {46.8f, 135.149f}}},
    {Zaro::Hat{5}, {{16.791f, 101.606f}, {25.973f, 100.795f}}},
    {Zaro::Hat{6}, {{8.043f, 138.375f}, {19.039f, 139.894f}}},
    {Zaro::Hat{7}, {{21.236f, 79.589f}, {29.443f, 79.024f}}},
    {Zaro::Hat{8}, {{22.857f, 102.061f}, {32.517f, 103.133f}}},
    {Zaro::Hat{9}, {{18.888f, 128.441f}, {30.62f, 129.738f}}},
    {Zaro::Hat{10}, {{-4.505f, 102.332f}, {5.148f, 102.614f}}},
    {Zaro::Hat{11}, {{12.295f, 47.679f}, {20.006f, 43.595f}}},
    {Zaro::Hat{12}, {{13.323f, 106.222f}, {23.195f, 107.171f}}},
    {Zaro::Hat{13}, {{-2.497f, 107.346f}, {8.283f, 108.759f}}},
    {Zaro::Hat{14}, {{23.023f, 62.611f}, {30.411f, 65.095f}}},
    {Zaro::Hat{15}, {{25.16f, 90.297f}, {34.411f, 91.132f}}},
    {Zaro::Hat{16}, {{6.45f, 85.939f}, {14.294f, 86.274f}}},
    {Zaro::Hat{17}, {{-58.857f, 96.973f}, {-48.931f, 96.527f}}},
    {Zaro::Hat{18}, {{25.509f, 100.151f}, {36.131f, 102.038f}}},
    {Zaro::Hat{19}, {{54.243f, 60.711f}, {63.239f, 60.94f}}},
    {Zaro::Hat{20}, {{-4.185f, 76.139f}, {6.025f, 76.763f}}},
    {Zaro::Hat{21}, {{39.091f, 58.149f}, {48.122f, 59.806f}}},
    {Zaro::Hat{22}, {{27.387f, 96.353f}, {35.098f, 96.269f}}},
    {Zaro::Hat{23}, {{42.105f, 48.278f}, {49.467f, 49.251f}}},
    {Zaro::Hat{24}, {{45.353f, 80.714f}, {54.597f, 79.495f}}},
    {Zaro::Hat{25}, {{43.339f, 68.182f}, {51.4f, 70.969f}}},
    {Zaro::Hat{26}, {{57.697f, 67.728f}, {66.286f, 67.875f}}},
    {Zaro::Hat{27}, {{-31.011f, 55.033f}, {-20.946f, 52.327f}}},
    {Zaro::Hat{28}, {{7.318f, 38.33f}, {17.905f, 35.821f}}},
    {Zaro::Hat{29}, {{29.451f, 48.788f}, {38.477f, 47.492f}}},
    {Zaro::Hat{30}, {{42.5f, 48.396f}, {51.161f, 49.782f}}},
    {Zaro::Hat{31}, {{32.609f, 51.659f}, {41.996f, 51.856f}}},
    };

// The pointer leads into the static map, so the caller neither owns nor frees it. Colour 5 gives
// its prefix and colour 6 gives null, which the caller must test for before reading.
const std::string* Vivav2DConstants::FindPrefix(unsigned char colour) {
    const auto found = m_colorIndexToPrefix.find(colour);
    return found == m_colorIndexToPrefix.end() ? nullptr : &found->second;
}

// The fallback is hat 1's corner moved 45 to the left: 26.501 - 45 = -18.499, at the same height.
// Hat 50, for one, has no row and lands there.
Scena::Vec2 Vivav2DConstants::GetHatCoolAttachPoint(const Zaro::Hat& hat) {
    const auto found = m_hatAttachPoints.find(hat);
    return found == m_hatAttachPoints.end() ? Scena::Vec2(-18.499f, 108.465f) : found->second.cool;
}

// The fallback again follows hat 1, 45 to the left: 35.673 - 45 = -9.327. If hat 1's row is tuned,
// neither fallback follows by itself.
Scena::Vec2 Vivav2DConstants::GetHatIdleAttachPoint(const Zaro::Hat& hat) {
    const auto found = m_hatAttachPoints.find(hat);
    return found == m_hatAttachPoints.end() ? Scena::Vec2(-9.327f, 106.396f) : found->second.idle;
}

std::vector<std::pair<Scena::Vec2, float>>
Vivav2DConstants::GetHatSpikeAttachPoints(const Zaro::Hat& hat, const Scena::Size& size) {
    // Half the size turns the stored bottom-left corner into the picture's centre, so the returned
    // positions are centres and suit a hat anchored in its middle.
    const Scena::Vec2 base =
        GetHatCoolAttachPoint(hat) + Scena::Vec2(size.width / 2, size.height / 2);
    const Scena::Vec2 from = base - m_spikePivot;
    std::vector<std::pair<Scena::Vec2, float>> points;
    for (const float angle : m_spikeHatAngles) {
        // The angles count clockwise in degrees while the sine and cosine below turn anticlockwise
        // in radians, hence the minus sign and the conversion.
        const float r = -angle * std::numbers::pi_v<float> / 180.0f;
        // For hat 1 at a size of 100 by 40 the centre is (76.501, 128.465), which is (-16.379,
        // 68.592) from the pivot. Angle 0 leaves it there; angle -12 moves it left and down to
        // about (62.6, 123.6).
        const Scena::Vec2 position(
            m_spikePivot.x + from.x * std::cos(r) - from.y * std::sin(r),
            m_spikePivot.y + from.y * std::cos(r) + from.x * std::sin(r));
        // The angle is stored as listed, in clockwise degrees, not as the negated radians used for
        // the position.
        points.emplace_back(position, angle);
    }
    return points;
}
