/*
 * Assembles the title picture from separate sprites and animates its entrance and its exit. init
 * stores a rest position for each main piece; PlayOpening displaces the pieces and brings them
 * back in two stages, a quick flight and a long drift, then shows the blinking prompt. PlayPressed
 * clears the picture away but leaves the splash node itself for its owner to remove. init must
 * have succeeded before either is called.
 */
#include "frontend/screens/mainmenu/ZUIMainMenuSplash.h"

#include "app/AudioEngineEx.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/EaseActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"
#include "ui/widgets/FrameSprite.h"

namespace {

// Lower-left corners in the splash's own units; RestOf adds half of the sprite's size. A sprite
// 400 x 300 with its corner at (100, 50) is placed at (300, 200). Negative values let a piece
// reach past the edge.
const Scena::Vec2 kCatCorner{605.065f, 22.678f};
const Scena::Vec2 kVivavCorner{1453.06f, 145.433f};
const Scena::Vec2 kVizCorner{1940.78f, 223.893f};
const Scena::Vec2 kPartCorner{1129.07f, 278.079f};
const Scena::Vec2 kGroundCorner{-168.75f, -127.74f};
const Scena::Vec2 kLogoCorner{46.603f, 649.001f};
const Scena::Vec2 kScreenCorner{1808.19f, 880.943f};
const Scena::Vec2 kSmallScreenCorner{1096.66f, 1051.86f};
const Scena::Vec2 kLeftCameraCorner{24.602f, 1225.34f};
const Scena::Vec2 kRightCameraCorner{2328.78f, 1236.42f};

const char* const kPromptText = "Where's the any key?";
const char* const kPromptFont = "fonts/riffic.ttf";
constexpr float kPromptSize = 60.0f;
constexpr Scena::Color4B kPromptColor{232, 94, 60, 255};
const Scena::Vec2 kPromptPosition{904.0f, 645.0f};

// The node that groups the screens is given no content size here, so its exit uses a fixed
// distance where the part and the logo use their own size.
constexpr float kScreensRise = 720.0f;

Scena::Vec2 HalfOf(const Scena::Node& node) {
    return {node.getContentSize().width / 2.0f, node.getContentSize().height / 2.0f};
}

// A centre-anchored piece's position for its lower-left corner.
Scena::Vec2 RestOf(const Scena::Node& node, const Scena::Vec2& corner) {
    return HalfOf(node) + corner;
}

// The ease makes the piece arrive slowly, which softens the change to the drift that follows.
Scena::FiniteTimeAction* FlyIn(const Scena::Vec2& target) {
    return Scena::EaseOut::create(Scena::MoveTo::create(ZUIMainMenuSplash::kFlyInSeconds, target),
                                  3.0f);
}

// The 25 s drift: the move to rest together with the piece's own change.
Scena::FiniteTimeAction* Drift(const Scena::Vec2& rest, Scena::FiniteTimeAction* change) {
    return Scena::EaseOut::create(
        Scena::Spawn::create(
            {Scena::MoveTo::create(ZUIMainMenuSplash::kDriftSeconds, rest), change}),
        1.5f);
}

Scena::FiniteTimeAction* ExitMove(const Scena::Vec2& by) {
    return Scena::EaseOut::create(Scena::MoveBy::create(ZUIMainMenuSplash::kExitSeconds, by), 2.0f);
}

} // namespace

ZUIMainMenuSplash* ZUIMainMenuSplash::create() {
    return Scena::createObject<ZUIMainMenuSplash>();
}

bool ZUIMainMenuSplash::init() {
    if (!Node::init()) {
        return false;
    }
    // Loaded ahead so that the sound is ready when PlayPressed asks for it.
    AudioEngineEx::Preload(kCoinSound);

    m_cat = CreateFrameSprite("splash_cat.png");
    m_viz = CreateFrameSprite("splash_viz.png");
    m_ground = CreateFrameSprite("splash_ground.png");
    m_vivav = CreateFrameSprite("splash_vivav.png");
    m_logo = CreateFrameSprite("splash_logo.png");
    m_part = CreateFrameSprite("splash_part.png");
    Scena::Sprite* leftCamera = CreateFrameSprite("splash_camera_left.png");
    Scena::Sprite* rightCamera = CreateFrameSprite("splash_camera_right.png");
    Scena::Sprite* screen = CreateFrameSprite("splash_screen.png");
    Scena::Sprite* smallScreen = CreateFrameSprite("splash_screen_small.png");
    m_screens = Scena::Node::create();
    m_prompt = Scena::Label::createWithTTF(kPromptText, kPromptFont, kPromptSize);
    // A single missing frame makes init fail; no piece is optional, and the code below uses them
    // all without tests.
    if (m_cat == nullptr || m_viz == nullptr || m_ground == nullptr || m_vivav == nullptr ||
        m_logo == nullptr || m_part == nullptr || leftCamera == nullptr || rightCamera == nullptr ||
        screen == nullptr || smallScreen == nullptr || m_screens == nullptr ||
        m_prompt == nullptr) {
        return false;
    }

    // The screens and cameras share a parent so that one action moves and scales the four
    // together.
    m_screens->addChild(screen);
    m_screens->addChild(smallScreen);
    m_screens->addChild(leftCamera);
    m_screens->addChild(rightCamera);
    screen->setPosition(RestOf(*screen, kScreenCorner));
    smallScreen->setPosition(RestOf(*smallScreen, kSmallScreenCorner));
    leftCamera->setPosition(RestOf(*leftCamera, kLeftCameraCorner));
    rightCamera->setPosition(RestOf(*rightCamera, kRightCameraCorner));

    // The rest positions are kept as members because the opening computes its start and flight
    // targets from them.
    m_catRest = RestOf(*m_cat, kCatCorner);
    m_vivavRest = RestOf(*m_vivav, kVivavCorner);
    m_vizRest = RestOf(*m_viz, kVizCorner);
    m_partRest = RestOf(*m_part, kPartCorner);
    m_groundRest = RestOf(*m_ground, kGroundCorner);
    m_logoRest = RestOf(*m_logo, kLogoCorner);

    m_prompt->setTextColor(kPromptColor);
    m_prompt->setPosition(kPromptPosition);
    m_prompt->setVisible(false);

    // Children of equal order are drawn as they were added, so the screens lie at the back and the
    // prompt in front.
    addChild(m_screens);
    addChild(m_part);
    addChild(m_ground);
    addChild(m_cat);
    addChild(m_viz);
    addChild(m_vivav);
    addChild(m_logo);
    addChild(m_prompt);
    // The picture is complete at this point, so the splash can be shown without PlayOpening.
    m_cat->setPosition(m_catRest);
    m_vivav->setPosition(m_vivavRest);
    m_viz->setPosition(m_vizRest);
    m_part->setPosition(m_partRest);
    m_ground->setPosition(m_groundRest);
    m_logo->setPosition(m_logoRest);
    return true;
}

// Each piece starts away from its rest position, flies to a point near it and drifts the remaining
// distance. The vivav sprite starts 100 above, flies to 20 below and then rises those 20 units
// during the drift.
void ZUIMainMenuSplash::PlayOpening() {
    const float partHeight = m_part->getContentSize().height;
    const float logoWidth = m_logo->getContentSize().width;
    const float groundHeight = m_ground->getContentSize().height;
    m_cat->setPosition(m_catRest + Scena::Vec2(-100.0f, 0.0f));
    m_vivav->setPosition(m_vivavRest + Scena::Vec2(0.0f, 100.0f));
    m_viz->setPosition(m_vizRest + Scena::Vec2(750.0f, 150.0f));
    // The part and the ground start one full height below their rest and the logo one full width
    // to the left, so the offsets follow the size of the art.
    m_part->setPosition(m_partRest.x, m_partRest.y - partHeight);
    m_logo->setPosition(m_logoRest.x - logoWidth, m_logoRest.y);
    m_ground->setPosition(m_groundRest.x, m_groundRest.y - groundHeight);
    m_screens->setPositionY(-200.0f);
    // These are the starting scales for the drift, which takes the ground from 1.1 and the part
    // and logo from 0.9 to 1. The screens go from their normal scale to 0.95.
    m_ground->setScale(1.1f);
    m_part->setScale(0.9f);
    m_logo->setScale(0.9f);

    m_vivav->runAction(Scena::Sequence::create(
        {FlyIn(m_vivavRest + Scena::Vec2(0.0f, -20.0f)),
         Drift(m_vivavRest, Scena::RotateTo::create(kDriftSeconds, -5.0f))}));
    m_viz->runAction(
        Scena::Sequence::create({FlyIn(m_vizRest + Scena::Vec2(15.0f, -15.0f)),
                                 Drift(m_vizRest, Scena::RotateTo::create(kDriftSeconds, 5.0f))}));
    m_part->runAction(
        Scena::Sequence::create({FlyIn(m_partRest + Scena::Vec2(0.0f, -30.0f)),
                                 Drift(m_partRest, Scena::ScaleTo::create(kDriftSeconds, 1.0f))}));
    m_ground->runAction(Scena::Sequence::create(
        {FlyIn(m_groundRest + Scena::Vec2(0.0f, -30.0f)),
         Drift(m_groundRest, Scena::ScaleTo::create(kDriftSeconds, 1.0f))}));
    m_logo->runAction(
        Scena::Sequence::create({FlyIn(m_logoRest + Scena::Vec2(-20.0f, 0.0f)),
                                 Drift(m_logoRest, Scena::ScaleTo::create(kDriftSeconds, 1.0f))}));
    m_screens->runAction(Scena::Sequence::create(
        {FlyIn({0.0f, -20.0f}),
         Drift({0.0f, 0.0f}, Scena::ScaleTo::create(kDriftSeconds, 0.95f))}));
    // The cat neither turns nor changes scale, so it does without Drift and uses a stronger ease
    // of 3 in place of 1.5.
    m_cat->runAction(Scena::Sequence::create(
        {FlyIn(m_catRest + Scena::Vec2(-10.0f, 0.0f)),
         Scena::EaseOut::create(Scena::MoveTo::create(kDriftSeconds, m_catRest), 3.0f)}));

    Scena::Label* prompt = m_prompt;
    // A RepeatForever has no end and cannot be a step of a sequence, so the last step is a call
    // that starts it. The sequence runs on the prompt itself, so the captured pointer is not used
    // after the prompt is gone.
    m_prompt->runAction(Scena::Sequence::create(
        {Scena::DelayTime::create(kPromptDelay), Scena::Show::create(),
         Scena::CallFunc::create([prompt] {
             prompt->runAction(Scena::RepeatForever::create(Scena::Blink::create(1.0f, 1)));
         })}));
}

// Four sprites fade where they are, while the part and the screens leave upwards and the logo to
// the left.
void ZUIMainMenuSplash::PlayPressed() {
    for (Scena::Sprite* piece : {m_vivav, m_viz, m_ground, m_cat}) {
        piece->runAction(Scena::FadeOut::create(kExitSeconds));
    }
    m_part->runAction(ExitMove({0.0f, m_part->getContentSize().height}));
    // A logo 900 wide moves 1000 to the left: its own width and 100 more.
    m_logo->runAction(ExitMove({-(100.0f + m_logo->getContentSize().width), 0.0f}));
    m_screens->runAction(ExitMove({0.0f, kScreensRise}));
    // Removal also ends the prompt's blinking or its pending appearance. The pointer is cleared so
    // that another call skips this step.
    if (m_prompt != nullptr) {
        m_prompt->removeFromParentAndCleanup(true);
        m_prompt = nullptr;
    }
    AudioEngineEx::Get().PlayEffect(kCoinSound, 1.0f, 1.0f);
}
