/*
 * Holds a list of sprite frames with their relative lengths and turns those lengths into seconds.
 * Both ways of creating an animation end in init, which takes one reference per list entry, and
 * the destructor gives them back. The copying methods go through the same path, so a copy shares
 * the frames but holds references of its own.
 */
#include "engine/actions/Animation.h"

#include "engine/assets/SpriteFrame.h"

#include <algorithm>

namespace Scena {

Animation* Animation::create(const std::vector<SpriteFrame*>& frames, float delayPerUnit,
                             unsigned loops) {
    std::vector<Frame> list;
    list.reserve(frames.size());
    for (SpriteFrame* frame : frames) {
        list.push_back({frame, 1.0f});
    }
    return create(list, delayPerUnit, loops);
}

Animation* Animation::create(const std::vector<Frame>& frames, float delayPerUnit, unsigned loops) {
    return createObject<Animation>(frames, delayPerUnit, loops);
}

bool Animation::init(const std::vector<Frame>& frames, float delayPerUnit, unsigned loops) {
    // The null check runs before anything is stored, so a refused list leaves m_frames empty and
    // the destructor has nothing to release.
    if (std::any_of(frames.begin(), frames.end(),
                    [](const Frame& frame) { return frame.frame == nullptr; })) {
        return false;
    }
    m_frames = frames;
    for (Frame& frame : m_frames) {
        frame.frame->retain();
    }
    m_delayPerUnit = delayPerUnit;
    m_loops = loops;
    return true;
}

Animation::~Animation() {
    for (Frame& frame : m_frames) {
        frame.frame->release();
    }
}

float Animation::getTotalDelayUnits() const {
    float units = 0.0f;
    for (const Frame& frame : m_frames) {
        units += frame.delayUnits;
    }
    return units;
}

// Loops are not counted: frames of 1, 2 and 1 units at 0.1 seconds per unit give 0.4.
float Animation::getDuration() const {
    return getTotalDelayUnits() * m_delayPerUnit;
}

Animation* Animation::clone() const {
    Animation* copy = create(m_frames, m_delayPerUnit, m_loops);
    if (copy != nullptr) {
        // The restore flag is not an init parameter, so it has to be carried over separately.
        copy->m_restoreOriginalFrame = m_restoreOriginalFrame;
    }
    return copy;
}

Animation* Animation::reversed() const {
    std::vector<Frame> frames(m_frames.rbegin(), m_frames.rend());
    Animation* copy = create(frames, m_delayPerUnit, m_loops);
    if (copy != nullptr) {
        copy->m_restoreOriginalFrame = m_restoreOriginalFrame;
    }
    return copy;
}

} // namespace Scena
