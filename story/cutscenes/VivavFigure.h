#pragma once

#include "engine/nodes/Sprite.h"

#include <string>

// Vivav in one of his cutscene pictures, with his glasses and a face that can be changed lying
// over it. Main thread only.
class VivavFigure : public Scena::Sprite {
public:
    // `picture` includes its folder; `offset` is the face's bottom-left corner.
    void CreateFace(const std::string& picture, const Scena::Vec2& offset, int z);

    Scena::Sprite* GetFace() const { return m_face; }
    Scena::Sprite* GetGlasses() const { return m_glasses; }

protected:
    // A picture over the figure at z-order 2 with its bottom-left corner at `corner`; null
    // when the picture cannot be made.
    Scena::Sprite* AddOverlay(const std::string& picture, const Scena::Vec2& corner);

    Scena::Sprite* m_glasses = nullptr;

private:
    Scena::Sprite* m_face = nullptr;
};
