#pragma once

#include "engine/nodes/Sprite.h"

#include <vector>

// A lightning bolt of a given length: segments side by side along x, each flickering through
// the six bolt frames in a random order. Main thread only.
class BossLightning : public Scena::Sprite {
public:
    // A bolt longer than this many segments is cut to it.
    static constexpr int kMaxSegments = 256;

    // Null when the bolt frames are missing.
    static BossLightning* create(int length);
    using Scena::Sprite::init;
    bool init(int length);

    // Every segment flickers until stopped.
    void Play();
    void Stop();

    const std::vector<Scena::Sprite*>& GetSegments() const { return m_segments; }

private:
    std::vector<Scena::Sprite*> m_segments;
};
