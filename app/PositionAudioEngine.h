#pragma once

#include <cstdint>
#include <string>

namespace Scena {
class Node;
}

// Sounds of things on the map, placed at the node that makes them: the farther the node is
// from the listener, the quieter. A node without a parent plays nothing and gives -1. Main
// thread only.
class PositionAudioEngine {
public:
    virtual int32_t PlayEffect(Scena::Node* node, const std::string& path, float volume) = 0;
    virtual int32_t PlayMusic(Scena::Node* node, const std::string& path, float volume) = 0;
    virtual int32_t PlayEffectLoop(Scena::Node* node, const std::string& path, float volume) = 0;
    virtual int32_t PlayMusicLoop(Scena::Node* node, const std::string& path, float volume) = 0;
    // Forgets every sound it follows; the sounds go on.
    virtual void Reset() = 0;
    // Once a frame, after the nodes moved; seconds of frame time.
    virtual void Update(float seconds) = 0;

    // The instance the presentation plays through; set at launch.
    static PositionAudioEngine* m_default;
    // The default instance; throws std::runtime_error when launch has not made it.
    static PositionAudioEngine& Get();

protected:
    // Not destroyed through this interface.
    ~PositionAudioEngine() = default;
};
