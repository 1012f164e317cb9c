#pragma once

#include "engine/base/Geometry.h"
#include "engine/nodes/Node.h"
#include "game/bosses/setpieces/PARTEye.h"

#include <cstdint>

namespace Scena {
class Action;
class ClippingNode;
class FiniteTimeAction;
class Sprite;
} // namespace Scena

class PlayerSpriteLocator;

// PART, the small tracked robot: a body on two treads with a hat, a two-panel belly door,
// cheeks, arms, a brow, a mouth and two eyes, each its own sprite so that every feature can be
// swapped. It runs on its treads, turns into a hovering form and back, opens its door and
// pulls faces; it carries no game logic. Figure coordinates: the figure's own space, origin
// at the lower-left corner of the figure at rest. The artwork faces left. Main thread only.
class NewPARTKivo2D : public Scena::Node {
public:
    enum Mouth : int32_t {
        Smile = 0,
        Neutral0 = 1,
        Neutral1 = 2,
        O = 3,
        Sad = 4,
        SmallSmile1 = 5,
        SmallSmile0 = 6,
        V = 7,
        SmileTeeth = 8,
    };
    enum Brow : int32_t { Angry = 0, Wavy = 1, DoubleWavy = 2, Happy = 3, Normal = 4, Flat = 5 };
    enum Arm : int32_t {
        Belly = 0,
        Long = 1,
        Micky = 2,
        Think = 3,
        ThumbUp = 4,
        Waist = 5,
        Raise = 6,
    };

    // Seconds between two pairs of hover lines.
    static constexpr float kHoverLineSeconds = 0.4f;

    static NewPARTKivo2D* create();
    ~NewPARTKivo2D() override;

    bool init() override;

    void SetMouth(Mouth mouth);
    void SetBrow(Brow brow);
    void SetLeftArm(Arm arm);
    void SetRightArm(Arm arm);
    void SetLeftEye(PARTEye::Eye eye);
    void SetRightEye(PARTEye::Eye eye);
    void EyeTrack(PlayerSpriteLocator* locator);
    void StopEyeTrack();
    void ResumeEyeTrack();
    void RandomizeFeatures();
    void SetLeftCheekGlow(bool shown);
    void SetRightCheekGlow(bool shown);

    // Ignored while hovering.
    void PlayRun();
    // Ignored while hovering; parts stopped mid-bounce stay displaced until the next run.
    void StopAllActions();
    void PlayHoverRun();
    void PlayHoverDetransform();
    void PlayHoverTransform();
    void PlayHover();
    void PlayRunGeneric();
    void PlayOpenDoor();
    void PlayCloseDoor();
    void PlayRandomize(float seconds);

    void FaceRight();
    void FaceLeft();
    bool IsFacingLeft() const { return getScaleX() > 0.0f; }
    bool IsFacingRight() const { return getScaleX() < 0.0f; }
    // A figure point in the body's space; while hovering the container's lift is taken out,
    // so features land in the same place on the body.
    Scena::Vec2 ConvertToBodySpace(const Scena::Vec2& figurePoint) const;

    bool IsHovering() const { return m_hovering; }
    PARTEye* GetEye() const { return m_eye; }
    Scena::Node* GetContainer() const { return m_container; }
    Scena::Sprite* GetBody() const { return m_body; }
    Scena::Sprite* GetTreadFront() const { return m_treadFront; }
    Scena::Sprite* GetTreadBack() const { return m_treadBack; }
    Scena::Sprite* GetHat() const { return m_hat; }
    Scena::Sprite* GetMouth() const { return m_mouth; }
    Scena::Sprite* GetBrow() const { return m_brow; }
    Scena::Sprite* GetLeftArm() const { return m_leftArm; }
    Scena::Sprite* GetRightArm() const { return m_rightArm; }
    Scena::Sprite* GetLeftDoor() const { return m_doorLeft; }
    Scena::Sprite* GetRightDoor() const { return m_doorRight; }
    Scena::Sprite* GetLeftCheekGlow() const { return m_leftCheekGlow; }
    Scena::Sprite* GetRightCheekGlow() const { return m_rightCheekGlow; }

private:
    // Adds a sprite of the frame to the body with its lower-left corner on a figure point.
    Scena::Sprite* AddToBody(const char* frame, const Scena::Vec2& figurePoint);
    void PlaceOnBody(Scena::Sprite* part, const Scena::Vec2& figurePoint) const;
    void CreateAnims();
    void RunBounces();
    void StartHovering();
    void EmitHoverLines();

    Scena::Node* m_container = nullptr;
    Scena::Sprite* m_treadBack = nullptr;
    Scena::Sprite* m_body = nullptr;
    Scena::Sprite* m_treadFront = nullptr;
    Scena::Sprite* m_hat = nullptr;
    Scena::Sprite* m_doorBackground = nullptr;
    Scena::ClippingNode* m_doorClip = nullptr;
    Scena::Sprite* m_doorLeft = nullptr;
    Scena::Sprite* m_doorRight = nullptr;
    PARTEye* m_eye = nullptr;
    Scena::Sprite* m_leftCheek = nullptr;
    Scena::Sprite* m_mouth = nullptr;
    Scena::Sprite* m_brow = nullptr;
    Scena::Sprite* m_rightCheek = nullptr;
    Scena::Sprite* m_leftArm = nullptr;
    Scena::Sprite* m_rightArm = nullptr;
    Scena::Sprite* m_rightCheekGlow = nullptr;
    Scena::Sprite* m_leftCheekGlow = nullptr;

    Scena::Action* m_treadFrontBounce = nullptr;
    Scena::Action* m_treadBackBounce = nullptr;
    Scena::Action* m_bodyBounce = nullptr;
    Scena::Action* m_hatBounce = nullptr;
    Scena::Action* m_treadFrontRoll = nullptr;
    Scena::Action* m_treadBackRoll = nullptr;
    Scena::FiniteTimeAction* m_transform = nullptr;
    Scena::FiniteTimeAction* m_doorOpen = nullptr;
    Scena::FiniteTimeAction* m_doorClose = nullptr;

    bool m_hovering = false;
};
