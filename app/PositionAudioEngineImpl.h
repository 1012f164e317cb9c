#pragma once

#include "app/PositionAudioEngine.h"
#include "engine/base/Geometry.h"

#include <memory>
#include <optional>
#include <string>
#include <unordered_map>

// Positional sound through the audio facade. A node's distance is measured from the
// listener to its position in world space: within the full-volume radius (half the maximum
// distance) a sound plays at its volume, beyond it the volume falls off linearly to nothing
// at the maximum distance, and from there on effects and music do not start (a loop starts
// silent, to become audible as its node comes closer).
//
// One clip asked for again within a frame by a node of the same parent, closer than the
// maximum distance to the node it follows, plays once: every caller gets the one id, and the
// sound follows the last of them. Effects started here, loops included, follow their nodes:
// each frame their volume is set from their node's distance, for as long as the node stays a
// child of the map node and a child of the map node carries the sound's id as its tag. Main
// thread only.
class PositionAudioEngineImpl final : public PositionAudioEngine {
public:
    // The node that made a sound, and its parent at that moment; neither owned.
    struct PositionNodes {
        Scena::Node* parent = nullptr;
        Scena::Node* node = nullptr;
        bool loop = false;
    };

    // Made on the first call, with maximum distance 750 and the listener at the centre of
    // the visible size of that moment; every call also makes it the default instance.
    static PositionAudioEngineImpl& GetDefault();

    PositionAudioEngineImpl(float maximumDistance, const Scena::Vec2& listener);

    int32_t PlayEffect(Scena::Node* node, const std::string& path, float volume) override;
    int32_t PlayMusic(Scena::Node* node, const std::string& path, float volume) override;
    // A node whose tag holds a loop it started before stops that loop first, so that no
    // loop is left playing that nothing can reach.
    int32_t PlayEffectLoop(Scena::Node* node, const std::string& path, float volume) override;
    int32_t PlayMusicLoop(Scena::Node* node, const std::string& path, float volume) override;
    void Reset() override;
    void Update(float seconds) override;

    // The in-game scene's map node; until it is set, followed effects are left alone.
    void SetMapNode(Scena::Node* mapNode) { m_mapNode = mapNode; }
    Scena::Node* GetMapNode() const { return m_mapNode; }

    float GetMaximumDistance() const { return m_maximumDistance; }
    float GetFullVolumeRadius() const { return m_fullVolumeRadius; }
    const Scena::Vec2& GetListener() const { return m_listener; }
    // The volume factor of a node, none when it is out of range or has no parent.
    std::optional<float> GetFactor(const Scena::Node& node) const;

private:
    static std::unique_ptr<PositionAudioEngineImpl> m_thisDefault;

    // The id of this frame's play of the clip when `node` may share it.
    std::optional<int32_t> SharedClip(const Scena::Node& node, const std::string& path) const;
    void Follow(int32_t id, Scena::Node* node, bool loop);
    void StopLoopOf(const Scena::Node& node);
    void UpdateFollowedEffects();

    Scena::Node* m_mapNode = nullptr;
    std::unordered_map<int32_t, PositionNodes> m_playingEffects;
    std::unordered_map<std::string, int32_t> m_clipsThisFrame;
    float m_maximumDistance;
    Scena::Vec2 m_listener;
    float m_fullVolumeRadius;
};
