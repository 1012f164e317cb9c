#pragma once

#include "engine/nodes/Node.h"

#include <string>

namespace Scena {

class SpriteFrame;

// A node that shows a sprite frame; anchored at its centre, sized by its frame (the frame's
// original size). A content size set by hand stretches the picture over it, unless
// stretching is off: then the picture keeps its size, centred on the content rectangle.
class Sprite : public Node {
public:
    static Sprite* create();
    // Null when the cache has no frame of that name.
    static Sprite* createWithSpriteFrameName(const std::string& name);
    static Sprite* createWithSpriteFrame(SpriteFrame* frame);
    // A picture file as one frame (the placeholder when it cannot be read).
    static Sprite* create(const std::string& file);
    Sprite();
    ~Sprite() override;

    bool init() override;
    const char* getTypeName() const override { return "Sprite"; }
    NodeKind getNodeKind() const override { return NodeKind::Sprite; }
    virtual bool initWithSpriteFrame(SpriteFrame* frame);
    virtual bool initWithSpriteFrameName(const std::string& name);
    virtual bool initWithFile(const std::string& file);

    // Shows the frame and takes its size as the content size. Null shows nothing.
    void setSpriteFrame(SpriteFrame* frame);
    // False, leaving the frame as it was, when the cache has no such frame.
    bool setSpriteFrame(const std::string& name);
    // Shows a picture file whole (the placeholder when it cannot be read).
    bool setTexture(const std::string& file);
    SpriteFrame* getSpriteFrame() const { return m_frame; }
    // A texture flip: the picture is drawn mirrored, while the transform (and so the
    // children and the bounding box) stays as it is, unlike a negative scale.
    bool isFlippedX() const { return m_flippedX; }
    bool isFlippedY() const { return m_flippedY; }
    void setFlippedX(bool flipped) { m_flippedX = flipped; }
    void setFlippedY(bool flipped) { m_flippedY = flipped; }
    bool isStretchEnabled() const { return m_stretch; }
    void setStretchEnabled(bool enabled) { m_stretch = enabled; }
    // Where the frame's original-size box is drawn, in the node's space.
    Rect getPictureRect() const;

private:
    SpriteFrame* m_frame = nullptr;
    bool m_stretch = true;
    bool m_flippedX = false;
    bool m_flippedY = false;
};

} // namespace Scena
