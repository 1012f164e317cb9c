/*
 * Drives the PART figure from two sources: state numbers sent by scripts, and the motion of the
 * scripted unit. A state reaches PlayStateAnimation, which either starts one figure operation or
 * looks up a complete face and sets its six features. Independently, update copies the unit's
 * position and z-order to the sprite each time the mirror has news, and turns, runs or stops the
 * figure by velocity. Both paths act on the same figure, which init creates, so nothing may touch
 * it before init has succeeded.
 */
#include "game/bosses/setpieces/PARTKivo2D.h"

#include "core/elements/secondary/SecondarySteerableUnit.h"
#include "core/elements/secondary/SteerableIME.h"
#include "engine/base/Ref.h"
#include "game/bosses/setpieces/NewPARTKivo2D.h"
#include "game/elements/factory/ElementPlayerSprites.h"
#include "game/scenes/nodes/KivoNode1Mediator.h"

#include <cmath>

namespace {

using Arm = NewPARTKivo2D::Arm;
using Brow = NewPARTKivo2D::Brow;
using Mouth = NewPARTKivo2D::Mouth;
using Eye = PARTEye::Eye;

// Rows are filled by position, so the member order matters: swapping the two arms or the two eyes
// would still compile and silently mirror the pose.
struct Face {
    Arm leftArm;
    Arm rightArm;
    Eye leftEye;
    Eye rightEye;
    Brow brow;
    Mouth mouth;
};

// The faces the scripts ask for by state number.
const Face* FaceOf(unsigned int state) {
    struct Row {
        unsigned int state;
        Face face;
    };
    // Static, so the pointer handed out below stays valid after the return. States 6 and 15 hold
    // the same face.
    static const Row rows[] = {
        {6,
         {NewPARTKivo2D::Belly, NewPARTKivo2D::Belly, PARTEye::Bulb, PARTEye::Bulb,
          NewPARTKivo2D::Normal, NewPARTKivo2D::Neutral1}},
        {8,
         {NewPARTKivo2D::Waist, NewPARTKivo2D::Raise, PARTEye::Bulb, PARTEye::Bulb,
          NewPARTKivo2D::Normal, NewPARTKivo2D::SmallSmile1}},
        {9,
         {NewPARTKivo2D::Raise, NewPARTKivo2D::Waist, PARTEye::Bulb, PARTEye::Bulb,
          NewPARTKivo2D::Normal, NewPARTKivo2D::SmallSmile1}},
        {10,
         {NewPARTKivo2D::Belly, NewPARTKivo2D::Raise, PARTEye::Bulb, PARTEye::Bulb,
          NewPARTKivo2D::Normal, NewPARTKivo2D::O}},
        {11,
         {NewPARTKivo2D::Raise, NewPARTKivo2D::Belly, PARTEye::Bulb, PARTEye::Bulb,
          NewPARTKivo2D::Normal, NewPARTKivo2D::O}},
        {12,
         {NewPARTKivo2D::Waist, NewPARTKivo2D::Waist, PARTEye::SemiClosed, PARTEye::SemiClosed,
          NewPARTKivo2D::DoubleWavy, NewPARTKivo2D::V}},
        {13,
         {NewPARTKivo2D::Raise, NewPARTKivo2D::Raise, PARTEye::Bulb, PARTEye::Bulb,
          NewPARTKivo2D::Happy, NewPARTKivo2D::O}},
        {14,
         {NewPARTKivo2D::Belly, NewPARTKivo2D::Think, PARTEye::Bulb, PARTEye::Bulb,
          NewPARTKivo2D::Normal, NewPARTKivo2D::SmallSmile0}},
        {15,
         {NewPARTKivo2D::Belly, NewPARTKivo2D::Belly, PARTEye::Bulb, PARTEye::Bulb,
          NewPARTKivo2D::Normal, NewPARTKivo2D::Neutral1}},
        {16,
         {NewPARTKivo2D::ThumbUp, NewPARTKivo2D::ThumbUp, PARTEye::SemiClosed, PARTEye::SemiClosed,
          NewPARTKivo2D::Wavy, NewPARTKivo2D::SmileTeeth}},
        {17,
         {NewPARTKivo2D::Long, NewPARTKivo2D::Long, PARTEye::Bulb, PARTEye::Bulb,
          NewPARTKivo2D::Happy, NewPARTKivo2D::O}},
        {18,
         {NewPARTKivo2D::Waist, NewPARTKivo2D::Waist, PARTEye::Bulb, PARTEye::Bulb,
          NewPARTKivo2D::Normal, NewPARTKivo2D::Neutral0}},
        {19,
         {NewPARTKivo2D::Waist, NewPARTKivo2D::Waist, PARTEye::Bulb, PARTEye::Bulb,
          NewPARTKivo2D::Normal, NewPARTKivo2D::Neutral1}},
        {20,
         {NewPARTKivo2D::Belly, NewPARTKivo2D::Belly, PARTEye::Closed, PARTEye::Closed,
          NewPARTKivo2D::Normal, NewPARTKivo2D::Neutral1}},
        {21,
         {NewPARTKivo2D::Belly, NewPARTKivo2D::Belly, PARTEye::Bulb, PARTEye::Closed,
          NewPARTKivo2D::Wavy, NewPARTKivo2D::SmileTeeth}},
        {22,
         {NewPARTKivo2D::Waist, NewPARTKivo2D::Waist, PARTEye::SemiClosed, PARTEye::SemiClosed,
          NewPARTKivo2D::Angry, NewPARTKivo2D::Sad}},
        {29,
         {NewPARTKivo2D::ThumbUp, NewPARTKivo2D::Belly, PARTEye::SemiClosed, PARTEye::Closed,
          NewPARTKivo2D::Normal, NewPARTKivo2D::SmileTeeth}},
        {30,
         {NewPARTKivo2D::Belly, NewPARTKivo2D::Belly, PARTEye::SemiClosed, PARTEye::SemiClosed,
          NewPARTKivo2D::Normal, NewPARTKivo2D::Neutral1}},
        {31,
         {NewPARTKivo2D::Belly, NewPARTKivo2D::Belly, PARTEye::SemiClosed, PARTEye::SemiClosed,
          NewPARTKivo2D::Normal, NewPARTKivo2D::SmileTeeth}},
        {32,
         {NewPARTKivo2D::Long, NewPARTKivo2D::Long, PARTEye::Bulb, PARTEye::Bulb,
          NewPARTKivo2D::Angry, NewPARTKivo2D::O}},
        {33,
         {NewPARTKivo2D::Long, NewPARTKivo2D::Long, PARTEye::SemiClosed, PARTEye::SemiClosed,
          NewPARTKivo2D::Wavy, NewPARTKivo2D::O}},
        {34,
         {NewPARTKivo2D::Belly, NewPARTKivo2D::Belly, PARTEye::Bulb, PARTEye::Bulb,
          NewPARTKivo2D::Flat, NewPARTKivo2D::Neutral1}},
        {35,
         {NewPARTKivo2D::Waist, NewPARTKivo2D::Raise, PARTEye::Bulb, PARTEye::Bulb,
          NewPARTKivo2D::Happy, NewPARTKivo2D::SmileTeeth}},
    };
    for (const Row& row : rows) {
        if (row.state == state) {
            return &row.face;
        }
    }
    // Null means the number has no face, for example 4 or 5, and the caller then leaves the figure
    // as it is.
    return nullptr;
}

// The eyes ask the level's player sprites.
class ElementSpriteLocator final : public PlayerSpriteLocator {
public:
    // Keeps only a reference, so the player sprites must live as long as the locator.
    explicit ElementSpriteLocator(ElementPlayerSprites& players) : m_players(players) {}
    Scena::Node* GetClosestSteerable(const Scena::Vec2& world) override {
        return m_players.GetClosestCharacterNode(world);
    }

private:
    ElementPlayerSprites& m_players;
};

} // namespace

void PARTVisualMediator::PlayStateAnimation(unsigned int, unsigned int to) {
    // Higher bits are dropped: 0x0108 gives state 8, the same face as plain 8.
    const unsigned int state = to & 0xffu;
    switch (state) {
    case 3:
        // This run is not recorded in PARTKivo2D's m_running, so a unit that is standing still
        // does not stop it in update.
        m_figure->PlayRun();
        return;
    case 7:
        m_figure->PlayRandomize(0.333f);
        return;
    case 23:
        m_figure->PlayHoverRun();
        return;
    case 24:
        m_figure->PlayHoverDetransform();
        return;
    case 25:
        m_figure->PlayOpenDoor();
        return;
    case 26:
        m_figure->PlayCloseDoor();
        return;
    case 27:
        m_figure->ResumeEyeTrack();
        return;
    case 28:
        m_figure->StopEyeTrack();
        return;
    // Only numbers without an operation reach the face lookup; the cases above return first. A new
    // operation must therefore use a number that has no row in FaceOf, or that row is never used.
    default:
        break;
    }
    if (const Face* face = FaceOf(state)) {
        m_figure->SetLeftArm(face->leftArm);
        m_figure->SetRightArm(face->rightArm);
        m_figure->SetLeftEye(face->leftEye);
        m_figure->SetRightEye(face->rightEye);
        m_figure->SetBrow(face->brow);
        m_figure->SetMouth(face->mouth);
    }
}

PARTKivo2D* PARTKivo2D::create(Zaro::SteerableIME* element, Zaro::ZOrderManager& zOrders) {
    return Scena::createConstructed<PARTKivo2D>(element, zOrders);
}

PARTKivo2D::PARTKivo2D(Zaro::SteerableIME* element, Zaro::ZOrderManager& zOrders)
    : m_mirror(zOrders), m_element(element) {
    // Without an element, or with one that has no scripted unit, the mirror gets no steerable
    // here. Otherwise it receives a pointer into the unit, not a copy.
    if (element != nullptr && element->GetSecondaryUnit() != nullptr) {
        m_mirror.SetSteerable(&element->GetSecondaryUnit()->GetUnit().steerable);
    }
}

PARTKivo2D::~PARTKivo2D() = default;

bool PARTKivo2D::init() {
    if (!Sprite::init()) {
        return false;
    }
    // Comes before the mediators, since the visual mediator stores this pointer for good.
    m_figure = NewPARTKivo2D::create();
    if (m_figure == nullptr) {
        return false;
    }
    const Scena::Size size = m_figure->getContentSize();
    addChild(m_figure);
    // The figure is centred in a sprite of its own size, while the anchor lies a quarter of the
    // way up. For a 100 by 200 figure, the centre is (50, 100) and the anchor point (50, 50).
    m_figure->setPosition(size.width * 0.5f, size.height * 0.5f);
    setContentSize(size);
    setAnchorPoint({0.5f, 0.25f});
    scheduleUpdate();
    m_visual = std::make_unique<PARTVisualMediator>(this, m_figure);
    // The order is fixed by the arguments: the node mediator takes the visual one, and the
    // element's view below takes the node mediator.
    m_mediator = std::make_unique<KivoNode1Mediator>(this, m_visual.get());
    if (m_element != nullptr) {
        m_element2D = std::make_unique<Zaro::SteerableIME2D>(m_element, *m_mediator);
    }
    return true;
}

Zaro::SpriteMediator* PARTKivo2D::GetMediator() const {
    // The sprite keeps ownership, so the pointer is good only while the sprite lives.
    return m_mediator.get();
}

void PARTKivo2D::EyeTrack(ElementPlayerSprites& players) {
    // The sprite owns the locator because the eyes only borrow it; a temporary one would leave
    // them with a dangling pointer.
    m_players = std::make_unique<ElementSpriteLocator>(players);
    m_figure->EyeTrack(m_players.get());
}

void PARTKivo2D::update(float seconds) {
    // Done before the early return below, so the element's view is updated every frame even when
    // the mirror has nothing new.
    if (m_element2D != nullptr) {
        m_element2D->Update();
    }
    if (!m_mirror.ShouldUpdate()) {
        return;
    }
    m_mirror.Update(seconds);
    const GeometryLib::FPoint v = m_mirror.GetVelocity();
    // Between the two thresholds the last facing is kept, so a unit moving straight up or down
    // does not turn. The facing test avoids repeating a turn already made.
    if (v.x >= kMotionThreshold && m_figure->IsFacingLeft()) {
        m_figure->FaceRight();
    } else if (v.x < -kMotionThreshold && m_figure->IsFacingRight()) {
        m_figure->FaceLeft();
    }
    // Uses the whole velocity, unlike the facing: (0, -5) has speed 5 and runs without turning.
    // m_running makes PlayRun and StopAllActions fire once per change, not on each frame, and a
    // pose set while standing is not cancelled.
    const float speed = std::sqrt(v.x * v.x + v.y * v.y);
    if (speed > kMotionThreshold && !m_running) {
        m_figure->PlayRun();
        m_running = true;
    } else if (speed < kMotionThreshold && m_running) {
        m_figure->StopAllActions();
        m_running = false;
    }
    setPosition(m_mirror.GetPosition().x, m_mirror.GetPosition().y);
    setLocalZOrder(m_mirror.GetZOrder());
}
