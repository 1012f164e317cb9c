#pragma once

#include "engine/nodes/Sprite.h"

#include <string>

// Vivav leaning at the shop window, with glasses, freckles and a face mark over a face that
// can be changed (z-order 1 lies under them). Main thread only.
class VivavWindowLean : public Scena::Sprite {
public:
    static VivavWindowLean* create();
    bool init() override;
    const char* getTypeName() const override { return "VivavWindowLean"; }

    // `picture` includes its folder; `offset` is the face's bottom-left corner.
    void CreateFace(const std::string& picture, const Scena::Vec2& offset, int z);

    Scena::Sprite* GetFace() const { return m_face; }
    Scena::Sprite* GetGlasses() const { return m_glasses; }

private:
    Scena::Sprite* m_face = nullptr;
    Scena::Sprite* m_glasses = nullptr;
};
