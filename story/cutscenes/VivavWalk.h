#pragma once

#include "engine/nodes/Sprite.h"

#include <string>

// Vivav walking in the game shop, with his glasses and a face that can be changed; a face
// with z-order 3 lies over the glasses, one with 0 under them. Main thread only.
class VivavWalk : public Scena::Sprite {
public:
    static VivavWalk* create();
    bool init() override;
    const char* getTypeName() const override { return "VivavWalk"; }

    // `picture` includes its folder; `offset` is the face's bottom-left corner.
    void CreateFace(const std::string& picture, const Scena::Vec2& offset, int z);

    Scena::Sprite* GetFace() const { return m_face; }
    Scena::Sprite* GetGlasses() const { return m_glasses; }

private:
    Scena::Sprite* m_face = nullptr;
    Scena::Sprite* m_glasses = nullptr;
};
