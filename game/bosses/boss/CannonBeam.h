#pragma once

#include "engine/nodes/Sprite.h"

#include <vector>

namespace Scena {
class FiniteTimeAction;
}

// One tile of the laser beam at the cannon's mouth.
class CannonTopChunk : public Scena::Sprite {
public:
    static CannonTopChunk* create();
    bool init() override;
    Scena::FiniteTimeAction* GetFireAnim(float d);

    Scena::Sprite* GetMiddle() const { return m_middle; }
    Scena::Sprite* GetSoftShadow() const { return m_softShadow; }

private:
    Scena::Sprite* m_middle = nullptr;
    Scena::Sprite* m_softShadow = nullptr;
};

// One tile of the beam's body.
class CannonMiddleChunk : public Scena::Sprite {
public:
    static CannonMiddleChunk* create();
    bool init() override;
    ~CannonMiddleChunk() override;
    Scena::FiniteTimeAction* GetFireAnim(float d);
    Scena::FiniteTimeAction* GetFireAnimSeparate(float d);
    // Takes the middle sprite out of the chunk and returns it; the chunk keeps a reference, so
    // its fire animations still drive it wherever it goes.
    Scena::Sprite* SeparateMiddle();

    Scena::Sprite* GetMiddle() const { return m_middle; }
    Scena::Sprite* GetSoftShadow() const { return m_softShadow; }

private:
    Scena::Sprite* m_middle = nullptr;
    Scena::Sprite* m_softShadow = nullptr;
    Scena::Sprite* m_highlight = nullptr;
    bool m_separated = false;
};

// The beam's far tile, with the impact splash.
class CannonEndChunk : public Scena::Sprite {
public:
    static CannonEndChunk* create();
    bool init() override;
    Scena::FiniteTimeAction* GetFireAnim(float d);

    CannonMiddleChunk* GetMiddleChunk() const { return m_middleChunk; }
    Scena::Sprite* GetSplash() const { return m_splash; }
    Scena::Sprite* GetBackSplash() const { return m_backSplash; }

private:
    CannonMiddleChunk* m_middleChunk = nullptr;
    Scena::Sprite* m_splash = nullptr;
    Scena::Sprite* m_backSplash = nullptr;
};

// The laser beam of a cannon: a top chunk, length - 2 middle chunks and an end chunk running
// down from the cannon's tile, one chunk a tile (the top chunk alone below length 3).
class CannonBeam : public Scena::Sprite {
public:
    // Beams longer than this many tiles are cut to it.
    static constexpr int kMaxLength = 512;

    static CannonBeam* create(int length);
    using Scena::Sprite::init;
    bool init(int length);
    static void PreloadAudio();
    // Lasts about d + 0.1 s; the blast sound plays at the beam.
    Scena::FiniteTimeAction* GetFireAnim(float d);

    int GetLength() const { return m_length; }
    CannonTopChunk* GetTopChunk() const { return m_top; }
    const std::vector<CannonMiddleChunk*>& GetMiddleChunks() const { return m_middles; }
    // Null below length 3.
    CannonEndChunk* GetEndChunk() const { return m_end; }

private:
    int m_length = 0;
    CannonTopChunk* m_top = nullptr;
    std::vector<CannonMiddleChunk*> m_middles;
    CannonEndChunk* m_end = nullptr;
};
