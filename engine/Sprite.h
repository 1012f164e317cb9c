#pragma once

#include "engine/Node.h"

namespace Scena {

class SpriteFrame;

// A node that shows a sprite frame; anchored at its centre, sized by its frame.
class Sprite : public Node {
public:
    static Sprite* create();
    static Sprite* createWithSpriteFrame(SpriteFrame* frame);
    Sprite();
    ~Sprite() override;

    bool init() override;
    virtual bool initWithSpriteFrame(SpriteFrame* frame);

    // Shows the frame and takes its size as the content size. Null shows nothing.
    void setSpriteFrame(SpriteFrame* frame);
    SpriteFrame* getSpriteFrame() const { return m_frame; }
    bool isFlippedX() const { return m_flippedX; }
    bool isFlippedY() const { return m_flippedY; }
    void setFlippedX(bool flipped) { m_flippedX = flipped; }
    void setFlippedY(bool flipped) { m_flippedY = flipped; }

private:
    SpriteFrame* m_frame = nullptr;
    bool m_flippedX = false;
    bool m_flippedY = false;
};

} // namespace Scena
