/*
 * Draws a pair of eyes whose pupils follow the closest steerable sprite. Each update finds one
 * target point in world space and both eyes use it, with the eye's current shape deciding how
 * freely its pupil moves. Pupils are placed from a fixed rest point and not from where they were,
 * so errors don't add up.
 */
#include "game/bosses/setpieces/PARTEye.h"

#include "engine/nodes/Sprite.h"
#include "game/bosses/boss/PlayerSpriteLocator.h"
#include "game/bosses/setpieces/PARTFaceTables.h"

namespace {

Scena::Vec2 HalfOf(const Scena::Size& size) { return {size.width * 0.5f, size.height * 0.5f}; }

} // namespace

PARTEye* PARTEye::create() { return Scena::createObject<PARTEye>(); }

bool PARTEye::init() {
    if (!Node::init()) {
        return false;
    }
    m_leftEye = Scena::Sprite::createWithSpriteFrameName(g_leftEye.at(Bulb).frame);
    m_rightEye = Scena::Sprite::createWithSpriteFrameName(g_rightEye.at(Bulb).frame);
    m_leftPupil = Scena::Sprite::createWithSpriteFrameName("part_eye_pupil.png");
    m_rightPupil = Scena::Sprite::createWithSpriteFrameName("part_eye_pupil.png");
    if (m_leftEye == nullptr || m_rightEye == nullptr || m_leftPupil == nullptr ||
        m_rightPupil == nullptr) {
        return false;
    }
    addChild(m_leftEye);
    m_leftEye->setPosition(HalfOf(m_leftEye->getContentSize()));
    addChild(m_rightEye);
    m_rightEye->setPosition(HalfOf(m_rightEye->getContentSize()) + Scena::Vec2(14.301f, 0.352f));
    // Keeps the pupil 3 pixels short of the left eye's edge: an eye 40 wide gives 17. Both eyes
    // use this radius, and a change of shape doesn't recompute it.
    m_pupilRadius = m_leftEye->getContentSize().width * 0.5f - 3.0f;
    m_leftRest = m_leftEye->getPosition() + Scena::Vec2(0.0f, -1.0f);
    m_rightRest = m_rightEye->getPosition() + Scena::Vec2(0.0f, -1.0f);
    addChild(m_leftPupil);
    m_leftPupil->setPosition(m_leftRest);
    addChild(m_rightPupil);
    m_rightPupil->setPosition(m_rightRest);
    const Scena::Vec2 corner = m_rightEye->getPosition() + HalfOf(m_rightEye->getContentSize());
    setContentSize({corner.x, corner.y});
    return true;
}

// The stored shape also picks the movement rule in UpdateEye. A hidden pupil keeps its last
// position and shows there again when the eye opens, until the next update moves it.
void PARTEye::SetLeftEye(Eye eye) {
    m_leftShape = eye;
    m_leftEye->setSpriteFrame(g_leftEye.at(eye).frame);
    m_leftPupil->setVisible(eye != Closed);
}

void PARTEye::SetRightEye(Eye eye) {
    m_rightShape = eye;
    m_rightEye->setSpriteFrame(g_rightEye.at(eye).frame);
    m_rightPupil->setVisible(eye != Closed);
}

void PARTEye::EyeTrack(PlayerSpriteLocator* locator) {
    m_locator = locator;
    ResumeEyeTrack();
}

// The locator is kept, so ResumeEyeTrack can go on without a new one. The pupils stay where they
// were.
void PARTEye::StopEyeTrack() {
    m_tracking = false;
    unscheduleUpdate();
}

void PARTEye::ResumeEyeTrack() {
    m_tracking = true;
    scheduleUpdate();
}

void PARTEye::update(float) {
    if (!m_tracking || m_locator == nullptr) {
        return;
    }
    m_closest = m_locator->GetClosestSteerable(convertToWorldSpace(Scena::Vec2()));
    if (m_closest == nullptr) {
        return;
    }
    m_target = m_closest->convertToWorldSpace(Scena::Vec2()) + Scena::Vec2(0.0f, 64.0f);
    UpdateLeftEye();
    UpdateRightEye();
}

void PARTEye::UpdateLeftEye() { UpdateEye(m_leftShape, m_leftPupil, m_leftRest); }

void PARTEye::UpdateRightEye() { UpdateEye(m_rightShape, m_rightPupil, m_rightRest); }

void PARTEye::UpdateEye(Eye shape, Scena::Sprite* pupil, const Scena::Vec2& rest) {
    if (shape == Bulb) {
        UpdateWholeEye(pupil, rest);
    } else if (shape == SemiClosed) {
        UpdateSquintEye(pupil, rest);
    }
}

bool PARTEye::PupilOffset(const Scena::Vec2& rest, Scena::Vec2& offset) const {
    Scena::Vec2 d = m_target - convertToWorldSpace(rest);
    // A target closer than the radius leaves the pupil where it is, which also keeps a zero-length
    // vector away from normalize.
    if (!(d.length() >= m_pupilRadius)) {
        return false;
    }
    // The difference is in world space but the offset is applied in the node's own space, so x is
    // flipped when m_mirrored is set.
    if (m_mirrored) {
        d.x = -d.x;
    }
    d.normalize();
    // The pupil goes out to the full radius: with radius 20 and a difference of (30, 40), the
    // length is 50 and the offset (12, 16).
    offset = d * m_pupilRadius;
    return true;
}

void PARTEye::UpdateWholeEye(Scena::Sprite* pupil, const Scena::Vec2& rest) {
    Scena::Vec2 offset;
    if (PupilOffset(rest, offset)) {
        pupil->setPosition(rest + offset);
    }
}

void PARTEye::UpdateSquintEye(Scena::Sprite* pupil, const Scena::Vec2& rest) {
    Scena::Vec2 offset;
    if (PupilOffset(rest, offset)) {
        // Only x follows the target, as a squinting eye has no room for vertical movement. An
        // offset of (12, 16) moves the pupil 12 sideways.
        pupil->setPosition(rest.x + offset.x, rest.y);
    }
}
