/*
 * Drives three different push buttons through one table of touch gestures and checks the outcome
 * they must share. A maker function builds a button, hooks its callback to a counter owned by the
 * test, and returns lambdas that hide the concrete class. The tests then feed touches through the
 * fixture's input, run a few frames so the look can settle, and read the counter and the lambdas.
 * Each button is removed before the next is made, because they all sit at the same point and would
 * otherwise compete for the same touches.
 */
#include "engine/nodes/DrawNode.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"
#include "ui/buttons/ZUIButtonWidget.h"
#include "ui/buttons/ZUICoreButton.h"
#include "ui/buttons/ZUISkewedRectButton.h"
#include "ui/tests/UITestFixture.h"

#include <functional>
#include <gmock/gmock.h>
#include <string>
#include <vector>

namespace UITesting {
namespace {

// One of the toolkit's three push buttons, placed at kCentre in the running scene, seen
// through what every one of them shares: a callback that counts, a pressed flag, and whether
// it shows its normal look with the face back at rest.
struct ButtonUnderTest {
    std::string name;
    // A plain pointer to a button already added to the scene. The two lambdas below capture that
    // button too, so call them before the node is removed from its parent.
    Scena::Node* node = nullptr;
    std::function<bool()> isPressed;
    std::function<bool()> looksNormal;
};

const Scena::Vec2 kCentre{400.0f, 300.0f};
// This lies 500 units right of and 200 above kCentre. The drag cases rely on none of the buttons
// reaching that far, so a much larger button would need another point here.
const Scena::Vec2 kOutside{900.0f, 500.0f};

// Calling front() on an empty list is undefined, so an empty face yields transparent black. That
// can't equal an opaque style colour, and a face without triangles therefore fails the comparison.
Scena::Color4B FirstVertexColour(const Scena::DrawNode& node) {
    return node.getTriangles().empty() ? Scena::Color4B{0, 0, 0, 0}
                                       : node.getTriangles().front().color;
}

// Vertices carry alpha while the style colour has only three channels. Filling in 255 means the
// comparison also demands a fully opaque face.
Scena::Color4B Bytes(const Scena::Color3B& colour) {
    return {colour.r, colour.g, colour.b, 255};
}

// The callback holds clicks by reference, so the counter must stay alive for as long as the button
// can still be touched. The other two makers have the same precondition.
ButtonUnderTest MakeCoreButton(Scena::Scene& scene, int& clicks) {
    const ZUICoreButtonProperties& style = g_coreButtons.at(ZUICoreButtonType::Standard);
    ZUICoreButton* button = ZUICoreButton::create(style, "icon_back.png");
    button->setPosition(kCentre);
    button->SetCallback([&clicks] { ++clicks; });
    scene.addChild(button);
    return {"core button", button, [button] { return button->IsPressed(); },
            [button, style] {
                // Normal needs all three at once: both tints restored and the face back at (80,
                // 80). The comparison is exact, so a face still on its way back counts as not
                // normal.
                return button->GetFace()->getColor() == style.faceNormal &&
                       button->GetIcon()->getColor() == style.iconNormal &&
                       button->GetFace()->getPosition() == Scena::Vec2(80, 80);
            }};
}

ButtonUnderTest MakeWidgetButton(Scena::Scene& scene, int& clicks) {
    Scena::Label* label = Scena::Label::createWithTTF("EUROPE", "fonts/boogaloo.ttf", 40);
    ZUIButtonWidget* button = ZUIButtonWidget::create(label, {255, 255, 255, 255});
    button->SetWidth(200);
    button->setPosition(kCentre);
    button->SetCallback([&clicks] { ++clicks; });
    scene.addChild(button);
    // Not active, so its normal look hides the face.
    return {"widget button", button, [button] { return button->IsPressed(); },
            [button] { return button->GetFace()->getTriangles().empty(); }};
}

ButtonUnderTest MakeSkewedButton(Scena::Scene& scene, int& clicks) {
    const ZUISkewedRectButtonProperties& style =
        g_skewedButtons.at(ZUISkewedRectButtonTypes::MapEntry);
    ZUISkewedRectButton* button = ZUISkewedRectButton::create(style);
    button->setPosition(kCentre);
    button->SetCallback([&clicks] { ++clicks; });
    scene.addChild(button);
    // The rest position is half the content size, taken once before any touch. A face shifted by a
    // press then differs from it.
    const Scena::Vec2 rest(button->getContentSize().width / 2, button->getContentSize().height / 2);
    return {"skewed button", button, [button] { return button->IsPressed(); },
            [button, style, rest] {
                return FirstVertexColour(*button->GetFace()) == Bytes(style.face) &&
                       button->GetFace()->getPosition() == rest;
            }};
}

class ButtonGestures : public UITest {};

// Plays each gesture on a fresh button of each kind, 21 runs in all, so no state left by one
// gesture can help or spoil the next.
TEST_F(ButtonGestures, EveryButtonRunsItsCallbackOnlyForAReleaseOnItAndEndsInItsNormalLook) {
    enum class Phase { Began, Moved, Ended, Cancelled };
    struct Step {
        Phase phase;
        Scena::Vec2 at;
        // Steps belong to finger 1 unless they say otherwise; only the two-finger gesture names
        // finger 2.
        int finger = 1;
    };
    struct Gesture {
        const char* name;
        std::vector<Step> steps;
        int clicks;
    };
    // The last number is the expected click count. In the drag off and back on, no move returns to
    // the centre: the release position alone must count. In the touch that begins beside the
    // button, a release on it must not click, since no press started there. With two fingers, the
    // end of finger 2 must not finish the press of finger 1, whose own release then gives the one
    // click.
    const std::vector<Gesture> gestures = {
        {"a tap", {{Phase::Began, kCentre}, {Phase::Ended, kCentre}}, 1},
        {"a press dragged off and released outside",
         {{Phase::Began, kCentre}, {Phase::Moved, kOutside}, {Phase::Ended, kOutside}},
         0},
        {"a press dragged off and back on",
         {{Phase::Began, kCentre}, {Phase::Moved, kOutside}, {Phase::Ended, kCentre}},
         1},
        {"a touch that begins beside it", {{Phase::Began, kOutside}, {Phase::Ended, kCentre}}, 0},
        {"a press the system cancels", {{Phase::Began, kCentre}, {Phase::Cancelled, kCentre}}, 0},
        {"a second finger beside it during a press",
         {{Phase::Began, kCentre},
          {Phase::Began, kOutside, 2},
          {Phase::Ended, kOutside, 2},
          {Phase::Ended, kCentre}},
         1},
        {"a tap after a cancelled press",
         {{Phase::Began, kCentre},
          {Phase::Cancelled, kCentre},
          {Phase::Began, kCentre},
          {Phase::Ended, kCentre}},
         1},
    };
    using Maker = ButtonUnderTest (*)(Scena::Scene&, int&);
    for (Maker make : {Maker(MakeCoreButton), Maker(MakeWidgetButton), Maker(MakeSkewedButton)}) {
        for (const Gesture& gesture : gestures) {
            int clicks = 0;
            ButtonUnderTest button = make(*m_scene, clicks);
            SCOPED_TRACE(button.name + ": " + gesture.name);
            for (const Step& step : gesture.steps) {
                switch (step.phase) {
                case Phase::Began:
                    input().touchBegan(step.finger, step.at);
                    break;
                case Phase::Moved:
                    input().touchMoved(step.finger, step.at);
                    break;
                case Phase::Ended:
                    input().touchEnded(step.finger, step.at);
                    break;
                case Phase::Cancelled:
                    input().touchCancelled(step.finger, step.at);
                    break;
                }
            }
            // Three frames of 0.05 s give the face 0.15 s to travel back. Checking the look
            // straight after the last touch could catch it halfway.
            runFrames(3, 0.05f);
            EXPECT_EQ(clicks, gesture.clicks);
            EXPECT_FALSE(button.isPressed());
            EXPECT_TRUE(button.looksNormal());
            // Takes the button away before clicks goes out of scope and before another button is
            // placed on the same spot.
            button.node->removeFromParent();
        }
    }
}

// Covers the middle of a press, which the gesture table can't see because it checks only after the
// last step. The look must stay clicked when the finger slides off, even though a release there
// would not click.
TEST_F(ButtonGestures, APressShowsTheClickedLookUntilItEnds) {
    using Maker = ButtonUnderTest (*)(Scena::Scene&, int&);
    for (Maker make : {Maker(MakeCoreButton), Maker(MakeWidgetButton), Maker(MakeSkewedButton)}) {
        int clicks = 0;
        ButtonUnderTest button = make(*m_scene, clicks);
        SCOPED_TRACE(button.name);
        input().touchBegan(1, kCentre);
        runFrames(3, 0.05f);
        EXPECT_TRUE(button.isPressed());
        EXPECT_FALSE(button.looksNormal());
        input().touchMoved(1, kOutside);
        runFrames(3, 0.05f);
        EXPECT_FALSE(button.looksNormal()) << "still pressed while the finger is off it";
        // Ends the touch while the button still exists, so finger 1 is free to begin again on the
        // next one.
        input().touchEnded(1, kOutside);
        button.node->removeFromParent();
    }
}

} // namespace
} // namespace UITesting
