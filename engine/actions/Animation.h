#pragma once

#include "engine/base/Ref.h"

#include <vector>

namespace Scena {

class SpriteFrame;

// Frames shown in order, each for `delayPerUnit` seconds times its own delay units, played
// `loops` times. Retains its frames.
class Animation : public Ref {
public:
    struct Frame {
        SpriteFrame* frame = nullptr;
        float delayUnits = 1.0f;
    };

    static Animation* create(const std::vector<SpriteFrame*>& frames, float delayPerUnit,
                             unsigned loops = 1);
    static Animation* create(const std::vector<Frame>& frames, float delayPerUnit, unsigned loops);
    bool init(const std::vector<Frame>& frames, float delayPerUnit, unsigned loops);
    ~Animation() override;

    const std::vector<Frame>& getFrames() const { return m_frames; }
    float getDelayPerUnit() const { return m_delayPerUnit; }
    unsigned getLoops() const { return m_loops; }
    // One loop's time in seconds.
    float getDuration() const;
    float getTotalDelayUnits() const;
    // Whether the sprite gets back the frame it had before, once the animation ends.
    bool getRestoreOriginalFrame() const { return m_restoreOriginalFrame; }
    void setRestoreOriginalFrame(bool restore) { m_restoreOriginalFrame = restore; }

    Animation* clone() const;
    Animation* reversed() const;

private:
    std::vector<Frame> m_frames;
    float m_delayPerUnit = 0.0f;
    unsigned m_loops = 1;
    bool m_restoreOriginalFrame = false;
};

} // namespace Scena
