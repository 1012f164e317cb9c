/*
 * Assembles a robot from separate sprites and animates it with prepared actions. Treads, body and
 * hat hang on a container that hovering lifts, while face, arms and door hang on the body. Face
 * and arm setters take a frame and a figure position from the tables and convert that position to
 * the body's space. CreateAnims stores each movement as a retained template aimed at its part; the
 * Play methods run clones on the figure, so stopping the figure's actions stops its parts too.
 * m_hovering blocks ground running and corrects the conversion for the lift.
 */
#include "game/bosses/setpieces/NewPARTKivo2D.h"

#include "engine/actions/CompositeActions.h"
#include "engine/actions/EaseActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/nodes/ClippingNode.h"
#include "engine/nodes/Sprite.h"
#include "foundation/utilities/EasyRandom.h"
#include "game/bosses/setpieces/PARTFaceTables.h"
#include "ui/animation/AnimHelper.h"

#include <cmath>
#include <string>
#include <vector>

namespace {

// Added to a lower-left corner, this gives the position of a sprite anchored at its centre.
Scena::Vec2 HalfOf(const Scena::Size& size) { return {size.width * 0.5f, size.height * 0.5f}; }

// Both ends are included: 0 to 3 gives four names. A first above last gives an empty list.
std::vector<std::string> Frames(const std::string& prefix, int first, int last) {
    std::vector<std::string> names;
    for (int i = first; i <= last; ++i) {
        names.push_back(prefix + std::to_string(i) + ".png");
    }
    return names;
}

// For ever: up by `rise` in `seconds`, back in `seconds`, on the part.
Scena::Action* CreateBounce(Scena::Node* part, float rise, float seconds) {
    // Read once, when the action is built, so the part must already be in place. Both moves go to
    // absolute points, so a part that starts displaced comes back to this rest position instead of
    // drifting.
    const Scena::Vec2 rest = part->getPosition();
    return Scena::RepeatForever::create(Scena::TargetedAction::create(
        part, Scena::Sequence::create({Scena::MoveTo::create(seconds, rest + Scena::Vec2(0.0f, rise)),
                                       Scena::MoveTo::create(seconds, rest)})));
}

// Keeps a newly made action alive past the current frame. Each Kept needs a matching Drop.
template <typename A> A* Kept(A* action) {
    action->retain();
    return action;
}

template <typename A> void Drop(A*& action) {
    if (action != nullptr) {
        action->release();
        action = nullptr;
    }
}

} // namespace

NewPARTKivo2D* NewPARTKivo2D::create() { return Scena::createObject<NewPARTKivo2D>(); }

// One Drop for each template made in CreateAnims; a new template needs its line here. After a
// failed init the pointers are still null, which Drop skips.
NewPARTKivo2D::~NewPARTKivo2D() {
    Drop(m_treadFrontBounce);
    Drop(m_treadBackBounce);
    Drop(m_bodyBounce);
    Drop(m_hatBounce);
    Drop(m_treadFrontRoll);
    Drop(m_treadBackRoll);
    Drop(m_transform);
    Drop(m_doorOpen);
    Drop(m_doorClose);
}

// The lift lowers a fixed figure point in body space by the same amount, and adding the
// container's position cancels that. At rest, figure point (50, 100) is (34.497, 83.329) on the
// body; with a lift of 20 the conversion alone gives y = 63.329, and the addition restores 83.329.
Scena::Vec2 NewPARTKivo2D::ConvertToBodySpace(const Scena::Vec2& figurePoint) const {
    Scena::Vec2 point = m_body->convertToNodeSpace(convertToWorldSpace(figurePoint));
    if (m_hovering) {
        point += m_container->getPosition();
    }
    return point;
}

void NewPARTKivo2D::PlaceOnBody(Scena::Sprite* part, const Scena::Vec2& figurePoint) const {
    part->setPosition(ConvertToBodySpace(figurePoint) + HalfOf(part->getContentSize()));
}

// Returns null and adds nothing when the frame is missing; init checks for that and fails.
Scena::Sprite* NewPARTKivo2D::AddToBody(const char* frame, const Scena::Vec2& figurePoint) {
    Scena::Sprite* part = Scena::Sprite::createWithSpriteFrameName(frame);
    if (part != nullptr) {
        m_body->addChild(part);
        PlaceOnBody(part, figurePoint);
    }
    return part;
}

bool NewPARTKivo2D::init() {
    if (!Node::init()) {
        return false;
    }
    // Hovering moves this container, so the figure's own position stays free for whoever places
    // it.
    m_container = Scena::Node::create();
    addChild(m_container);

    m_treadBack = Scena::Sprite::createWithSpriteFrameName("part_tread_back_0.png");
    m_body = Scena::Sprite::createWithSpriteFrameName("part_body.png");
    if (m_treadBack == nullptr || m_body == nullptr) {
        return false;
    }
    // Siblings of equal order draw in the order they are added: back tread, body, front tread,
    // hat. The same holds for the features added to the body below.
    m_container->addChild(m_treadBack);
    m_treadBack->setPosition(HalfOf(m_treadBack->getContentSize()) + Scena::Vec2(0.0f, 1.227f));
    m_container->addChild(m_body);
    m_body->setPosition(HalfOf(m_body->getContentSize()) + Scena::Vec2(15.503f, 16.671f));

    m_doorBackground = AddToBody("part_door_bg.png", {25.316f, 17.672f});
    m_doorLeft = Scena::Sprite::createWithSpriteFrameName("part_door_left.png");
    m_doorRight = Scena::Sprite::createWithSpriteFrameName("part_door_right.png");
    Scena::Sprite* stencil = Scena::Sprite::createWithSpriteFrameName("part_door_bg.png");
    if (m_doorBackground == nullptr || m_doorLeft == nullptr || m_doorRight == nullptr ||
        stencil == nullptr) {
        return false;
    }
    // The stencil is a second sprite of the background's frame, laid exactly over it, so a door
    // panel disappears as it slides past the opening's edge.
    m_doorClip = Scena::ClippingNode::create(stencil);
    m_body->addChild(m_doorClip);
    m_doorClip->setPosition(m_doorBackground->getPosition());
    // The clip's origin is the middle of the opening, so corner-based positions have half the
    // opening taken off. With an opening 40 wide and a left panel 18 wide, x = 9 - 20 = -11, which
    // puts the panel's left edge at -20, the edge of the opening.
    const Scena::Vec2 stencilHalf = HalfOf(stencil->getContentSize());
    m_doorClip->addChild(m_doorLeft);
    m_doorLeft->setPosition(HalfOf(m_doorLeft->getContentSize()) - stencilHalf);
    m_doorClip->addChild(m_doorRight);
    m_doorRight->setPosition(HalfOf(m_doorRight->getContentSize()) +
                             Scena::Vec2(16.619f, 0.268f) - stencilHalf);

    m_eye = PARTEye::create();
    if (m_eye == nullptr) {
        return false;
    }
    m_body->addChild(m_eye);
    // Unlike the sprites, the eye gets no half size added: its own origin lands on this point.
    m_eye->setPosition(ConvertToBodySpace({53.649f, 111.325f}));

    m_leftCheek = AddToBody("part_cheek_l.png", {41.423f, 96.192f});
    m_mouth = AddToBody(g_mouth.at(Neutral0).frame.c_str(), g_mouth.at(Neutral0).position);
    m_brow = AddToBody(g_brow.at(Normal).frame.c_str(), g_brow.at(Normal).position);
    m_rightCheek = AddToBody("part_cheek_r.png", {72.547f, 96.676f});
    m_leftArm = AddToBody(g_leftArm.at(Belly).frame.c_str(), g_leftArm.at(Belly).position);
    m_treadFront = Scena::Sprite::createWithSpriteFrameName("part_tread_front_0.png");
    if (m_leftCheek == nullptr || m_mouth == nullptr || m_brow == nullptr ||
        m_rightCheek == nullptr || m_leftArm == nullptr || m_treadFront == nullptr) {
        return false;
    }
    // Added after the body, so it covers the body and whatever the body carries, whatever the
    // order of the arms there.
    m_container->addChild(m_treadFront);
    m_treadFront->setPosition(HalfOf(m_treadFront->getContentSize()) + Scena::Vec2(59.435f, 0.0f));
    m_rightArm = AddToBody(g_rightArm.at(Belly).frame.c_str(), g_rightArm.at(Belly).position);
    m_hat = Scena::Sprite::createWithSpriteFrameName("part_hat.png");
    m_rightCheekGlow = Scena::Sprite::createWithSpriteFrameName("part_cheek_glow.png");
    m_leftCheekGlow = Scena::Sprite::createWithSpriteFrameName("part_cheek_glow.png");
    if (m_rightArm == nullptr || m_hat == nullptr || m_rightCheekGlow == nullptr ||
        m_leftCheekGlow == nullptr) {
        return false;
    }
    m_container->addChild(m_hat);
    m_hat->setPosition(HalfOf(m_hat->getContentSize()) + Scena::Vec2(64.366f, 131.909f));
    m_body->addChild(m_rightCheekGlow);
    // Cheek and glow are both children of the body, so the position can be copied without
    // converting it.
    m_rightCheekGlow->setPosition(m_rightCheek->getPosition());
    m_body->addChild(m_leftCheekGlow);
    m_leftCheekGlow->setPosition(m_leftCheek->getPosition());

    // Must follow the placing above: the bounces and the door slides read their rest positions
    // from the parts.
    CreateAnims();

    // The size reaches from the figure's origin to the right edge of the front tread and the top
    // of the body; the hat is not counted. With the anchor in the middle, FaceRight and FaceLeft
    // mirror the figure in place.
    setContentSize({m_treadFront->getPositionX() + m_treadFront->getContentSize().width * 0.5f,
                    m_body->getPositionY() + m_body->getContentSize().height * 0.5f});
    setAnchorPoint({0.5f, 0.5f});
    return true;
}

void NewPARTKivo2D::CreateAnims() {
    // One up-and-down takes 0.2 s for the treads, 0.3 s for the body and 0.4 s for the hat, so the
    // parts do not move as one block.
    m_treadFrontBounce = Kept(CreateBounce(m_treadFront, 2.0f, 0.1f));
    m_treadBackBounce = Kept(CreateBounce(m_treadBack, 2.0f, 0.1f));
    m_bodyBounce = Kept(CreateBounce(m_body, 4.0f, 0.15f));
    m_hatBounce = Kept(CreateBounce(m_hat, 4.0f, 0.2f));
    m_treadFrontRoll = Kept(Scena::RepeatForever::create(Scena::TargetedAction::create(
        m_treadFront, AnimHelper::CreateAnimationFromFrameNames(Frames("part_tread_front_", 0, 3),
                                                                1.0f / 12.0f))));
    m_treadBackRoll = Kept(Scena::RepeatForever::create(Scena::TargetedAction::create(
        m_treadBack, AnimHelper::CreateAnimationFromFrameNames(Frames("part_tread_back_", 0, 3),
                                                               1.0f / 12.0f))));
    // Frames 0 to 3 are the rolling cycle; 4 to 6 occur only here. Seven frames at 1/12 s take
    // about 0.58 s on both treads at once, and PlayHoverDetransform plays the same action
    // backwards.
    m_transform = Kept(Scena::Spawn::create(
        {Scena::TargetedAction::create(
             m_treadFront, AnimHelper::CreateAnimationFromFrameNames(
                               Frames("part_tread_front_", 0, 6), 1.0f / 12.0f)),
         Scena::TargetedAction::create(
             m_treadBack, AnimHelper::CreateAnimationFromFrameNames(
                              Frames("part_tread_back_", 0, 6), 1.0f / 12.0f))}));
    // The closed positions. Each panel opens by its own width, and since the moves are absolute,
    // closing from any point of the slide ends exactly here.
    const Scena::Vec2 left = m_doorLeft->getPosition();
    const Scena::Vec2 right = m_doorRight->getPosition();
    const Scena::Vec2 leftOut(m_doorLeft->getContentSize().width, 0.0f);
    const Scena::Vec2 rightOut(m_doorRight->getContentSize().width, 0.0f);
    m_doorOpen = Kept(Scena::Spawn::create(
        {Scena::TargetedAction::create(m_doorLeft, Scena::MoveTo::create(0.15f, left - leftOut)),
         Scena::TargetedAction::create(m_doorRight,
                                       Scena::MoveTo::create(0.15f, right + rightOut))}));
    m_doorClose = Kept(Scena::Spawn::create(
        {Scena::TargetedAction::create(m_doorLeft, Scena::MoveTo::create(0.15f, left)),
         Scena::TargetedAction::create(m_doorRight, Scena::MoveTo::create(0.15f, right))}));
}

void NewPARTKivo2D::SetMouth(Mouth mouth) {
    const PARTMouthData& row = g_mouth.at(mouth);
    // The frame goes first because PlaceOnBody uses the part's current size; the other way round,
    // the old picture's size would shift the new one. The same order holds in the brow and arm
    // setters.
    m_mouth->setSpriteFrame(row.frame);
    PlaceOnBody(m_mouth, row.position);
}

void NewPARTKivo2D::SetBrow(Brow brow) {
    const PARTBrowData& row = g_brow.at(brow);
    m_brow->setSpriteFrame(row.frame);
    PlaceOnBody(m_brow, row.position);
}

void NewPARTKivo2D::SetLeftArm(Arm arm) {
    const PARTArmData& row = g_leftArm.at(arm);
    m_leftArm->setSpriteFrame(row.frame);
    PlaceOnBody(m_leftArm, row.position);
    m_leftArm->setFlippedX(!row.asDrawn);
    // At -1 the arm is drawn behind the body; at 1 it is above the face features, which stay at 0.
    m_leftArm->setLocalZOrder(row.behind ? -1 : 1);
}

void NewPARTKivo2D::SetRightArm(Arm arm) {
    const PARTArmData& row = g_rightArm.at(arm);
    m_rightArm->setSpriteFrame(row.frame);
    PlaceOnBody(m_rightArm, row.position);
    m_rightArm->setFlippedX(!row.asDrawn);
    // In front, the right arm takes 2, so it covers the left arm where the two cross.
    m_rightArm->setLocalZOrder(row.behind ? -1 : 2);
}

void NewPARTKivo2D::SetLeftEye(PARTEye::Eye eye) { m_eye->SetLeftEye(eye); }

void NewPARTKivo2D::SetRightEye(PARTEye::Eye eye) { m_eye->SetRightEye(eye); }

void NewPARTKivo2D::EyeTrack(PlayerSpriteLocator* locator) { m_eye->EyeTrack(locator); }

void NewPARTKivo2D::StopEyeTrack() { m_eye->StopEyeTrack(); }

void NewPARTKivo2D::ResumeEyeTrack() { m_eye->ResumeEyeTrack(); }

void NewPARTKivo2D::RandomizeFeatures() {
    using Zavediduver::EasyRandom;
    // The upper bounds are the last values of the enums, 8 for SmileTeeth, 5 for Flat and 6 for
    // Raise, so a new value is drawn only once its bound is raised.
    SetMouth(static_cast<Mouth>(EasyRandom::RandInt(0, 8)));
    SetBrow(static_cast<Brow>(EasyRandom::RandInt(0, 5)));
    SetLeftArm(static_cast<Arm>(EasyRandom::RandInt(0, 6)));
    SetRightArm(static_cast<Arm>(EasyRandom::RandInt(0, 6)));
    SetLeftEye(static_cast<PARTEye::Eye>(EasyRandom::RandInt(0, 2)));
    SetRightEye(static_cast<PARTEye::Eye>(EasyRandom::RandInt(0, 2)));
}

void NewPARTKivo2D::SetLeftCheekGlow(bool shown) { m_leftCheekGlow->setVisible(shown); }

void NewPARTKivo2D::SetRightCheekGlow(bool shown) { m_rightCheekGlow->setVisible(shown); }

void NewPARTKivo2D::RunBounces() {
    runAction(m_treadFrontBounce->clone());
    runAction(m_treadBackBounce->clone());
    runAction(m_bodyBounce->clone());
    runAction(m_hatBounce->clone());
}

// Does not stop what is already running, so a second call adds a second set of actions; PlayRun
// clears the figure first.
void NewPARTKivo2D::PlayRunGeneric() {
    RunBounces();
    runAction(m_treadFrontRoll->clone());
    runAction(m_treadBackRoll->clone());
}

void NewPARTKivo2D::PlayRun() {
    if (m_hovering) {
        return;
    }
    // Also ends a door slide or a PlayRandomize in progress, since those run on the figure too.
    stopAllActions();
    PlayRunGeneric();
}

// Differs from the engine's stopAllActions, which this class calls directly where hovering must be
// stopped as well.
void NewPARTKivo2D::StopAllActions() {
    if (m_hovering) {
        return;
    }
    stopAllActions();
}

void NewPARTKivo2D::PlayHoverRun() {
    // Set before the treads have finished changing, so a PlayRun during the transformation cannot
    // cancel the callback that starts the hover. The container has not risen yet, so the
    // correction in ConvertToBodySpace adds nothing so far.
    m_hovering = true;
    stopAllActions();
    runAction(Scena::Sequence::create(
        {m_transform->clone(), Scena::CallFunc::create([this] { StartHovering(); })}));
}

// The bob and the hover lines run on the figure, aimed at the container, so that stopping the
// figure's actions stops them too.
void NewPARTKivo2D::StartHovering() {
    RunBounces();
    // The first move rises from 0 to 20; after that the container swings between 10 and 20, two
    // seconds a cycle, and does not return to the ground by itself.
    runAction(Scena::RepeatForever::create(Scena::TargetedAction::create(
        m_container,
        Scena::Sequence::create(
            {Scena::EaseInOut::create(Scena::MoveTo::create(1.0f, Scena::Vec2(0.0f, 20.0f)), 1.5f),
             Scena::EaseInOut::create(Scena::MoveTo::create(1.0f, Scena::Vec2(0.0f, 10.0f)),
                                      1.5f)}))));
    // The delay comes first, so the first pair of lines appears 0.4 s after the hover begins.
    runAction(Scena::RepeatForever::create(
        Scena::Sequence::create({Scena::DelayTime::create(kHoverLineSeconds),
                                 Scena::CallFunc::create([this] { EmitHoverLines(); })})));
}

// Each line removes itself once faded, so a long hover leaves nothing behind.
void NewPARTKivo2D::EmitHoverLines() {
    for (Scena::Sprite* tread : {m_treadFront, m_treadBack}) {
        Scena::Sprite* line = Scena::Sprite::createWithSpriteFrameName("part_hover_line.png");
        if (line == nullptr) {
            continue;
        }
        // A child of the figure, not of the container, so the bob does not carry it along.
        addChild(line);
        line->setPosition(tread->getPosition() +
                          Scena::Vec2(0.0f, 10.0f - tread->getContentSize().height * 0.5f));
        // Runs on the line itself, so lines already out finish fading after the figure's actions
        // are stopped. A line lives 0.6 s and a new pair comes every 0.4 s, so two pairs overlap
        // for a while.
        line->runAction(Scena::Sequence::create(
            {Scena::Spawn::create({Scena::MoveBy::create(0.6f, Scena::Vec2(0.0f, -20.0f)),
                                   Scena::FadeOut::create(0.6f)}),
             Scena::RemoveSelf::create()}));
    }
}

void NewPARTKivo2D::PlayHoverDetransform() {
    // Comes first because the bob would otherwise go on fighting the descent below. It also
    // cancels a hover whose transformation has not finished.
    stopAllActions();
    m_hovering = false;
    runAction(Scena::Spawn::create(
        {m_transform->reverse(),
         Scena::TargetedAction::create(
             m_container,
             Scena::EaseOut::create(Scena::MoveTo::create(0.2f, Scena::Vec2(0.0f, 0.0f)), 3.0f))}));
}

// Plays the tread change alone: m_hovering stays as it is and the container does not rise.
// PlayHoverRun is the call that enters the hovering state.
void NewPARTKivo2D::PlayHoverTransform() { runAction(m_transform->clone()); }

void NewPARTKivo2D::PlayHover() { runAction(m_transform->clone()); }

void NewPARTKivo2D::PlayOpenDoor() { runAction(m_doorOpen->clone()); }

void NewPARTKivo2D::PlayCloseDoor() { runAction(m_doorClose->clone()); }

// The first change comes at once, the next after `seconds`. It goes on until the figure's actions
// are stopped.
void NewPARTKivo2D::PlayRandomize(float seconds) {
    runAction(Scena::RepeatForever::create(
        Scena::Sequence::create({Scena::CallFunc::create([this] { RandomizeFeatures(); }),
                                 Scena::DelayTime::create(seconds)})));
}

// Taking the absolute value first makes repeated calls harmless: a scale of 0.8 or -0.8 both
// become -0.8. The eye is told separately of each turn.
void NewPARTKivo2D::FaceRight() {
    setScaleX(-std::fabs(getScaleX()));
    m_eye->FaceRight();
}

void NewPARTKivo2D::FaceLeft() {
    setScaleX(std::fabs(getScaleX()));
    m_eye->FaceLeft();
}
