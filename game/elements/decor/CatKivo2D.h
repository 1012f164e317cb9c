#pragma once

#include "engine/nodes/Sprite.h"

#include <array>

class ElementPlayerSprites;

namespace Scena {
class DrawNode;
}

// A sprite that watches the level's players once it is given their sprites.
class TrackableSprite : public Scena::Sprite {
public:
    // Not owned; starts the per-frame update.
    virtual void Track(ElementPlayerSprites* players);

protected:
    ElementPlayerSprites* m_players = nullptr;
};

// A sitting cat whose pupils turn towards the nearest player. The picture faces left. Main
// thread only.
class CatKivo2D : public TrackableSprite {
public:
    static constexpr float kPupilTravel = 3.0f;

    // Null when the frame is missing.
    static CatKivo2D* create();
    bool init() override;

    // Each moves the cat by 15 only when it changes the facing.
    void FaceRight();
    void FaceLeft();
    bool IsFacingRight() const { return m_facingRight; }
    // A world point; both pupils turn to it at once.
    void SetFollowPos(const Scena::Vec2& world);

    void update(float seconds) override;

    Scena::DrawNode* GetPupil(int eye) const { return m_pupils[static_cast<std::size_t>(eye)]; }
    static constexpr std::array<Scena::Vec2, 2> kRestPlaces{Scena::Vec2(18, 43),
                                                            Scena::Vec2(30, 42)};
    static constexpr std::array<Scena::Vec2, 2> kEyeCentres{Scena::Vec2(21, 42),
                                                            Scena::Vec2(33, 41)};

private:
    void UpdateEye(int eye);

    Scena::Vec2 m_follow;
    std::array<Scena::DrawNode*, 2> m_pupils{};
    bool m_facingRight = false;
};
