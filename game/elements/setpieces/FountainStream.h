#pragma once

#include "engine/base/Geometry.h"
#include "engine/nodes/Node.h"

namespace Scena {
class Animate;
class ClippingRectangleNode;
class FiniteTimeAction;
class Sprite;
} // namespace Scena

// One jet of the lobby fountain: a column of water (the stem) that rises out of a clip, wobbles
// and sinks back, with a splash on top while it is up, a blob travelling up inside it and a
// ripple at its foot. Main thread only.
class FountainStream : public Scena::Node {
public:
    static FountainStream* create();

    bool init() override;

    // One shoot-up of `seconds` of wobbling: 0.3 s up, int(seconds / 0.4) wobbles of 0.4 s,
    // 0.3 s down. It drives this stream's stem whichever node runs it; the wobble timing is
    // drawn once, here.
    Scena::FiniteTimeAction* CreateShootUpAnim(float seconds);
    // The seven blob frames, or the four splash frames, in a new random order each call.
    Scena::Animate* CreateSegAnim() const;
    Scena::Animate* GetSplashTopAnim() const;
    void PlaySeg();

    Scena::Sprite* GetStem() const { return m_stem; }
    Scena::Sprite* GetTop() const { return m_top; }
    Scena::Sprite* GetInnerSegment() const { return m_innerSegment; }
    Scena::Sprite* GetOuterSegment() const { return m_outerSegment; }

private:
    Scena::Sprite* m_stem = nullptr;
    Scena::Sprite* m_top = nullptr;
    Scena::Sprite* m_innerSegment = nullptr;
    Scena::Sprite* m_outerSegment = nullptr;
    Scena::ClippingRectangleNode* m_clip = nullptr;
    Scena::Size m_stemSize;
};
