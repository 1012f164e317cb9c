#pragma once

#include "engine/base/Geometry.h"
#include "engine/nodes/Node.h"

#include <cstdint>

namespace Scena {
class Sprite;
}

class PlayerSpriteLocator;

// PART's two eyes, whose pupils follow the player nearest to them. The node's origin is the
// left eye's lower-left corner. Main thread only.
class PARTEye : public Scena::Node {
public:
    enum Eye : int32_t { Bulb = 0, SemiClosed = 1, Closed = 2 };

    static PARTEye* create();

    bool init() override;
    void update(float dt) override;

    void SetLeftEye(Eye eye);
    void SetRightEye(Eye eye);
    // The locator is not owned and must outlive the tracking.
    void EyeTrack(PlayerSpriteLocator* locator);
    void StopEyeTrack();
    void ResumeEyeTrack();
    void FaceRight() { m_mirrored = true; }
    void FaceLeft() { m_mirrored = false; }
    // A round eye looks towards the target with its whole pupil; a squinting one only sideways.
    void UpdateWholeEye(Scena::Sprite* pupil, const Scena::Vec2& rest);
    void UpdateSquintEye(Scena::Sprite* pupil, const Scena::Vec2& rest);
    void UpdateLeftEye();
    void UpdateRightEye();

    Eye GetLeftShape() const { return m_leftShape; }
    Eye GetRightShape() const { return m_rightShape; }
    Scena::Sprite* GetLeftEye() const { return m_leftEye; }
    Scena::Sprite* GetRightEye() const { return m_rightEye; }
    Scena::Sprite* GetLeftPupil() const { return m_leftPupil; }
    Scena::Sprite* GetRightPupil() const { return m_rightPupil; }
    const Scena::Vec2& GetLeftRest() const { return m_leftRest; }
    const Scena::Vec2& GetRightRest() const { return m_rightRest; }
    float GetPupilRadius() const { return m_pupilRadius; }
    bool IsMirrored() const { return m_mirrored; }
    bool IsTracking() const { return m_tracking; }

private:
    void UpdateEye(Eye shape, Scena::Sprite* pupil, const Scena::Vec2& rest);
    // The direction from an eye to the target, x negated when mirrored, scaled to the pupil
    // radius; false when the target lies within the radius.
    bool PupilOffset(const Scena::Vec2& rest, Scena::Vec2& offset) const;

    Scena::Sprite* m_leftEye = nullptr;
    Scena::Sprite* m_rightEye = nullptr;
    Scena::Sprite* m_leftPupil = nullptr;
    Scena::Sprite* m_rightPupil = nullptr;
    Scena::Node* m_closest = nullptr;
    Scena::Vec2 m_target;
    Scena::Vec2 m_leftRest;
    Scena::Vec2 m_rightRest;
    float m_pupilRadius = 3.0f;
    bool m_mirrored = false;
    bool m_tracking = false;
    Eye m_leftShape = Bulb;
    Eye m_rightShape = Bulb;
    PlayerSpriteLocator* m_locator = nullptr;
};
