/*
 * Lays the credits out as one tall column hanging below the origin of `m_content`, then scrolls
 * them by moving that node up. `m_cursor` is the y in the content down to which the text has been
 * laid; it sinks as text is added and in the end sets the scroll distance. The setup order
 * therefore matters: the main text starts the cursor, the thank-you text lowers it, and the side
 * pictures are spread over the height that results. `Play` has an end-of-story run that stops on
 * the thank-you text and an endless loop for the other type.
 */
#include "story/cutscenes/CutsceneCredits.h"

#include "engine/actions/CompositeActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/base/Ref.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"
#include "engine/scenes/Scene.h"
#include "foundation/utilities/EasyRandom.h"
#include "game/bosses/setpieces/NewPARTKivo2D.h"
#include "game/elements/conveyors/DynamicConveyor.h"
#include "game/elements/decor/CatKivo2D.h"
#include "story/cutscenes/CreditsText.h"

#include <cmath>
#include <vector>

namespace {

constexpr const char* kHeadingFont = "fonts/riffic.ttf";
constexpr const char* kNamesFont = "fonts/boogaloo.ttf";
constexpr Scena::Color4B kField{26, 0, 36, 255};
constexpr float kColumnX = 980.0f;
constexpr float kColumnJitter = 50.0f;
constexpr float kFirstPictureY = -1440.0f;
const Scena::Vec2 kCentre{CutsceneCredits::kWidth / 2.0f, CutsceneCredits::kHeight / 2.0f};

Scena::Label* CentredLabel(const std::string& text, const char* font, float size) {
    return Scena::Label::createWithTTF(text, font, size, Scena::Size(),
                                       Scena::TextHAlignment::Center);
}

float HalfHeight(const Scena::Node* node) {
    // A missing node counts as having no height. The size is the unscaled one, so scaling a node
    // doesn't change the layout made from it.
    return node == nullptr ? 0.0f : node->getContentSize().height / 2.0f;
}

// The trap door's base with its four closed quarters tiling a square from its corner.
Scena::Sprite* ClosedTrapDoor() {
    Scena::Sprite* base = Scena::Sprite::createWithSpriteFrameName("fp_trap_door_base.png");
    if (base == nullptr) {
        return nullptr;
    }
    Scena::Sprite* bottomLeft =
        Scena::Sprite::createWithSpriteFrameName("fp_trap_door_bottom_left.png");
    Scena::Sprite* bottomRight =
        Scena::Sprite::createWithSpriteFrameName("fp_trap_door_bottom_right.png");
    Scena::Sprite* topLeft = Scena::Sprite::createWithSpriteFrameName("fp_trap_door_top_left.png");
    Scena::Sprite* topRight =
        Scena::Sprite::createWithSpriteFrameName("fp_trap_door_top_right.png");
    // With any quarter missing the bare base is returned, since a door with a hole would look
    // broken.
    if (bottomLeft == nullptr || bottomRight == nullptr || topLeft == nullptr ||
        topRight == nullptr) {
        return base;
    }
    // The bottom-left quarter's size serves all four, which have to be equal to tile. Quarters of
    // 100 x 80 get the centres (50, 40), (150, 40), (50, 120) and (150, 120).
    const Scena::Size quarter = bottomLeft->getContentSize();
    const Scena::Vec2 corner(quarter.width / 2.0f, quarter.height / 2.0f);
    bottomLeft->setPosition(corner);
    bottomRight->setPosition(corner + Scena::Vec2(quarter.width, 0.0f));
    topLeft->setPosition(corner + Scena::Vec2(0.0f, quarter.height));
    topRight->setPosition(corner + Scena::Vec2(quarter.width, quarter.height));
    for (Scena::Sprite* piece : {bottomLeft, bottomRight, topLeft, topRight}) {
        base->addChild(piece);
    }
    return base;
}

Scena::Sprite* SpikeGrill() {
    Scena::Sprite* grill = Scena::Sprite::createWithSpriteFrameName("spike_grill.png");
    Scena::Sprite* spikes = Scena::Sprite::createWithSpriteFrameName("spike_anim_0001.png");
    if (grill != nullptr && spikes != nullptr) {
        // Centred across the grill, with the spikes' lower edge on the grill's lower edge.
        spikes->setPosition(grill->getContentSize().width / 2.0f, HalfHeight(spikes));
        grill->addChild(spikes);
    }
    return grill;
}

Scena::Sprite* VortexDoor() {
    Scena::Sprite* base = Scena::Sprite::createWithSpriteFrameName("fp_trap_door_base.png");
    if (base == nullptr) {
        return nullptr;
    }
    const Scena::Vec2 centre(base->getContentSize().width / 2.0f, HalfHeight(base));
    // The large vortex is added second and so drawn over the small one; a missing frame is left
    // out and the door still shows.
    for (const char* frame : {"Vortex_Small_1.png", "Vortex_Large_1.png"}) {
        if (Scena::Sprite* vortex = Scena::Sprite::createWithSpriteFrameName(frame)) {
            vortex->setPosition(centre);
            base->addChild(vortex);
        }
    }
    return base;
}

Scena::Sprite* Crosswalk() {
    Scena::Sprite* base = Scena::Sprite::createWithSpriteFrameName("red_green_base.png");
    Scena::Sprite* hand = Scena::Sprite::createWithSpriteFrameName("red_green_hand.png");
    if (base != nullptr && hand != nullptr) {
        // The colour multiplies the picture's own, so red alone remains of it.
        hand->setColor(Scena::Color3B{255, 0, 0});
        hand->setPosition(207.0f, 58.0f);
        base->addChild(hand);
    }
    return base;
}

NewPARTKivo2D* PosingPart() {
    NewPARTKivo2D* part = NewPARTKivo2D::create();
    if (part == nullptr) {
        return nullptr;
    }
    part->SetLeftArm(NewPARTKivo2D::ThumbUp);
    part->SetRightArm(NewPARTKivo2D::Belly);
    part->SetLeftEye(PARTEye::SemiClosed);
    part->SetRightEye(PARTEye::Closed);
    part->SetBrow(NewPARTKivo2D::Normal);
    part->SetMouth(NewPARTKivo2D::SmileTeeth);
    return part;
}

Scena::Node* TurnedConveyor() {
    DynamicConveyor* conveyor = DynamicConveyor::create();
    // Null is passed on as it is: `CreateSideSprite` and the column layout both accept it.
    if (conveyor != nullptr) {
        conveyor->SetDirection(0);
    }
    return conveyor;
}

} // namespace

CutsceneCredits* CutsceneCredits::create(Type type) {
    return Scena::createObject<CutsceneCredits>(type);
}

CutsceneCredits::~CutsceneCredits() = default;

bool CutsceneCredits::init(Type type) {
    if (!Node::init()) {
        return false;
    }
    // Stored before the setup because it chooses the pieces here and the kind of scroll in `Play`.
    m_type = type;
    if (Scena::LayerColor* field = Scena::LayerColor::create(kField, kWidth, kHeight)) {
        addChild(field);
    }
    m_content = Scena::Node::create();
    // The background may be missing, but without the content node there is nothing to lay out or
    // scroll, so creation fails.
    if (m_content == nullptr) {
        return false;
    }
    addChild(m_content);
    if (m_type == EndOfStoryCredits) {
        // This text sits at the content's origin, so it is what the screen shows before scrolling
        // starts. It doesn't touch the cursor; the three calls after it depend on one another's
        // cursor and must keep their order.
        SetupToBeContinued();
        SetupMainText();
        SetupThankYou();
        SetupSideShows();
    } else {
        SetupMainText();
    }
    return true;
}

void CutsceneCredits::SetupMainText() {
    // The logo's top edge is the screen's lower edge while the content sits at the centre.
    Scena::Sprite* logo = Scena::Sprite::createWithSpriteFrameName("splash_logo.png");
    // Also the starting point when the logo is missing. With a logo 400 tall, its centre is at
    // -920 and its lower edge at -1120, and the gap of 300 puts the first heading at -1420.
    m_cursor = -720.0f;
    if (logo != nullptr) {
        logo->setPosition(0.0f, -720.0f - HalfHeight(logo));
        m_content->addChild(logo);
        m_cursor = logo->getPositionY() - HalfHeight(logo);
    }
    m_cursor -= 300.0f;
    for (const CreditsSection& section : CreditsSections()) {
        Scena::Label* heading = CentredLabel(section.heading, kHeadingFont, 100.0f);
        Scena::Label* names = CentredLabel(section.names, kNamesFont, 60.0f);
        // A section that can't be made leaves the cursor alone, so the next one takes its place
        // without a gap.
        if (heading == nullptr || names == nullptr) {
            continue;
        }
        // Set before the height is read below, because the spacing changes it.
        names->setLineSpacing(20.0f);
        heading->setPosition(0.0f, m_cursor);
        // The distance between the two centres when the labels touch. For a heading 120 tall and
        // names 400 tall it is 260: the names go 285 below the heading, leaving 25 between their
        // edges, and the next heading 360 below that, leaving 100 if it is equally tall.
        const float s = HalfHeight(heading) + HalfHeight(names);
        m_cursor -= s + 25.0f;
        names->setPosition(0.0f, m_cursor);
        m_cursor -= s + 100.0f;
        m_content->addChild(heading);
        m_content->addChild(names);
    }
    // Both kinds of scroll start from here, and the loop comes back to this same point.
    m_content->setPosition(kCentre);
}

void CutsceneCredits::SetupToBeContinued() {
    Scena::Label* text = Scena::Label::createWithTTF("To be continued...", kHeadingFont, 200.0f);
    m_questionMark = Scena::Label::createWithTTF("?", kHeadingFont, 300.0f);
    if (text == nullptr || m_questionMark == nullptr) {
        return;
    }
    text->setPosition(0.0f, 0.0f);
    // The mark follows the text directly: half of a 1600-wide text plus half of a 150-wide mark
    // puts its centre at 875.
    m_questionMark->setPosition(text->getPositionX() + text->getContentSize().width / 2.0f +
                                    m_questionMark->getContentSize().width / 2.0f,
                                0.0f);
    // Transparent until `Play` fades it in.
    m_questionMark->setOpacity(0);
    m_content->addChild(text);
    m_content->addChild(m_questionMark);
}

void CutsceneCredits::SetupThankYou() {
    Scena::Label* thanks =
        CentredLabel("Thank you for playing Velmora!\n\n\nSeriously, if you want "
                     "a sequel please\ntell your friends to buy the game :)",
                     kHeadingFont, 100.0f);
    if (thanks == nullptr) {
        return;
    }
    // The cursor ends at the label's centre, not its lower edge, and `Play` relies on this to stop
    // with the text in the middle of the screen.
    m_cursor -= HalfHeight(thanks) + 300.0f;
    thanks->setPosition(0.0f, m_cursor);
    m_content->addChild(thanks);
}

Scena::Node* CutsceneCredits::CreateSideSprite(const std::string& frame,
                                               const std::string& caption) {
    // A frame that can't be found gives null, which the other overload hands back.
    return CreateSideSprite(Scena::Sprite::createWithSpriteFrameName(frame), caption);
}

Scena::Node* CutsceneCredits::CreateSideSprite(Scena::Node* node, const std::string& caption) {
    if (node == nullptr) {
        return nullptr;
    }
    if (Scena::Label* label = CentredLabel(caption, kHeadingFont, 40.0f)) {
        // The caption is a child, so it moves with its picture. Its top edge is 5 below the
        // picture's lower edge: a label 40 tall is centred at -25.
        label->setPosition(node->getContentSize().width / 2.0f, -5.0f - HalfHeight(label));
        node->addChild(label, 1);
    }
    return node;
}

void CutsceneCredits::SetupSideShows() {
    // A picture that fails stays in its column as null and keeps its slot, so the others don't
    // shift.
    std::vector<Scena::Node*> left;
    std::vector<Scena::Node*> right;
    left.push_back(CreateSideSprite("vivav_run_07.png", "Vivav"));
    right.push_back(CreateSideSprite(PosingPart(), "PART"));
    left.push_back(CreateSideSprite("viz_fly.png", "Viz"));
    left.push_back(CreateSideSprite(CatKivo2D::create(), "Oomba Cat"));
    right.push_back(CreateSideSprite(ClosedTrapDoor(), "Gravity Tunnel"));
    right.push_back(CreateSideSprite(SpikeGrill(), "Celebration Grill"));
    right.push_back(CreateSideSprite(VortexDoor(), "Gravity Tunnel S"));
    right.push_back(CreateSideSprite(Crosswalk(), "Crosswalk of Esteem"));
    right.push_back(CreateSideSprite(TurnedConveyor(), "Merry Walkway"));
    left.push_back(
        CreateSideSprite("Dareva_Dance3.png", "Dareva, the sentient\ndancing microphone"));
    left.push_back(CreateSideSprite("Baby_1.png", "Tommy the baby"));
    left.push_back(CreateSideSprite("Teen_1.png", "Sheen the teen"));
    left.push_back(CreateSideSprite("Woman_1.png", "Megan the woman"));
    left.push_back(CreateSideSprite("Man_1.png", "Stan the man"));
    left.push_back(CreateSideSprite("Grandma_1.png", "Olivia the grandma"));
    left.push_back(CreateSideSprite("Girl_1.png", "Pearl the girl"));
    right.push_back(CreateSideSprite("Turtle_1.png", "Flash"));
    right.push_back(CreateSideSprite("Rabbit_2.png", "Chilton"));
    right.push_back(CreateSideSprite("Monkey_1.png", "Zayne"));
    right.push_back(CreateSideSprite("Hamsters_2.png", "Cutner & Wendy"));
    right.push_back(CreateSideSprite("Fish_3.png", "Stick"));
    right.push_back(CreateSideSprite("Chicken_3.png", "Alaking"));

    // The columns run from the screen's lower edge down to the screen above the thank-you text.
    const float span = -1440.0f - m_cursor - 720.0f;
    const auto place = [this, span](const std::vector<Scena::Node*>& column, float x) {
        // Each column divides the span by its own count: for 10000, the 10 on the left stand 1000
        // apart and the 12 on the right about 833. The last picture thus ends one step above the
        // end of the span. Both lists are filled above, so the count isn't zero.
        const float step = span / static_cast<float>(column.size());
        float y = kFirstPictureY;
        for (Scena::Node* picture : column) {
            if (picture != nullptr) {
                picture->setPosition(
                    x + Zavediduver::EasyRandom::RandFloat(-kColumnJitter, kColumnJitter), y);
                m_content->addChild(picture);
            }
            // Outside the null check, so an empty slot still uses up its step. Truncating drops
            // the fraction towards zero: -2273.33 becomes -2273.
            y = std::trunc(y - step);
        }
    };
    place(left, -kColumnX);
    place(right, kColumnX);
}

void CutsceneCredits::Play() {
    if (m_content == nullptr) {
        return;
    }
    if (m_type == EndOfStoryCredits) {
        std::vector<Scena::FiniteTimeAction*> steps{Scena::DelayTime::create(2.0f)};
        if (m_questionMark != nullptr) {
            steps.push_back(Scena::TargetedAction::create(
                m_questionMark, Scena::Spawn::create({Scena::ScaleTo::create(1.0f, 0.7f),
                                                      Scena::RotateBy::create(1.0f, 5.0f),
                                                      Scena::FadeIn::create(1.0f)})));
        } else {
            // Takes the question mark's second, so that scrolling starts after 5 s either way.
            steps.push_back(Scena::DelayTime::create(1.0f));
        }
        steps.push_back(Scena::DelayTime::create(2.0f));
        // Moving up by the cursor's depth brings the thank-you text's centre to the screen's
        // centre, where the content stays. The time is fixed, so longer credits scroll faster.
        steps.push_back(Scena::MoveBy::create(kScrollSeconds, Scena::Vec2(0.0f, -m_cursor)));
        m_content->runAction(Scena::Sequence::create(steps));
        return;
    }
    m_content->runAction(Scena::RepeatForever::create(Scena::Sequence::create(
        {Scena::MoveBy::create(kScrollSeconds, Scena::Vec2(0.0f, 720.0f - m_cursor)),
         Scena::Place::create(kCentre)})));
}
