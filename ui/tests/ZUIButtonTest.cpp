/*
 * Checks the text button from the outside: how large its face becomes, when a touch runs its
 * callback and which colour it shows in a given state. The fixture puts a button at (400, 300) in
 * the running scene, and the tests send mouse and touch events to that point through the event
 * dispatcher. For colours the scene is drawn offscreen and one pixel of the face is compared with
 * a small tolerance.
 */
#include "ui/buttons/ZUIButton.h"

#include "engine/nodes/Label.h"
#include "testsupport/engine/RenderTestFixture.h"
#include "ui/tests/UITestFixture.h"

#include <gtest/gtest.h>

namespace UITesting {
namespace {

using Scena::Testing::near;
using Scena::Testing::pixelAt;

class ZUIButtonTest : public UIRenderTest {
protected:
    ZUIButton* Place(const char* text, float minimumWidth, float minimumHeight) {
        ZUIButton* button =
            ZUIButton::create(text, "fonts/loaded.ttf", 32, minimumWidth, minimumHeight);
        if (button != nullptr) {
            button->setPosition({400, 300});
            m_scene->addChild(button);
        }
        return button;
    }
};

TEST_F(ZUIButtonTest, TheFaceFitsTheTextOrTheMinimumSize) {
    struct Row {
        const char* name;
        float minimumWidth;
        float minimumHeight;
        bool widthFromText;
        bool heightFromText;
    };
    const Row rows[] = {
        {"no minimum", 0, 0, true, true},
        {"wide minimum", 500, 0, false, true},
        {"tall minimum", 0, 200, true, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        ZUIButton* button = Place("Start", row.minimumWidth, row.minimumHeight);
        ASSERT_NE(button, nullptr);
        // The expected size comes from the label as it was really laid out, so the test does not
        // depend on the metrics of the font.
        const Scena::Size text = button->GetLabel()->getContentSize();
        const Scena::Size size = button->getContentSize();
        // The two axes are decided apart from each other. With a minimum of 500 by 0 the width is
        // exactly 500, with no margin added, while the height is still the text's plus a margin
        // above and below.
        EXPECT_FLOAT_EQ(size.width,
                        row.widthFromText ? text.width + 2 * ZUIButton::kMargin : row.minimumWidth);
        EXPECT_FLOAT_EQ(size.height, row.heightFromText ? text.height + 2 * ZUIButton::kMargin
                                                        : row.minimumHeight);
        EXPECT_EQ(button->GetLabel()->getPosition(), Scena::Vec2(size.width / 2, size.height / 2));
        // The next row's button goes to the same point, so this one has to leave first.
        button->removeFromParent();
    }
}

TEST_F(ZUIButtonTest, AReleaseOnTheEnabledButtonRunsItsActionOnly) {
    ZUIButton* button = Place("Ready", 0, 0);
    ASSERT_NE(button, nullptr);
    int presses = 0;
    button->SetCallback([&] { ++presses; });
    input().touchBegan(1, {400, 300});
    input().touchEnded(1, {400, 300});
    EXPECT_EQ(presses, 1);
    input().touchBegan(1, {400, 300});
    // The press began on the button, so this shows that the place of the release decides.
    input().touchEnded(1, {900, 500});
    EXPECT_EQ(presses, 1) << "released off the button";
    button->Disable();
    EXPECT_FALSE(button->IsEnabled());
    input().touchBegan(1, {400, 300});
    input().touchEnded(1, {400, 300});
    EXPECT_EQ(presses, 1) << "disabled";
    button->Enable();
    input().touchBegan(1, {400, 300});
    input().touchEnded(1, {400, 300});
    EXPECT_EQ(presses, 2);
}

// Dark at rest, orange under the mouse, yellow while held, grey while disabled: probed at the
// face's corner, away from the text.
TEST_F(ZUIButtonTest, EachStateHasItsFace) {
    ZUIButton* button = Place("Start", 200, 80);
    ASSERT_NE(button, nullptr);
    // Draw() gives one pixel for a design unit, so the world position of the button's inner point
    // (6, 6) can be used directly as the pixel to probe.
    const Scena::Vec2 corner = button->convertToWorldSpace({6, 6});
    runFrames(1, 1.0f / 60.0f);
    EXPECT_TRUE(near(pixelAt(Draw(), corner), {51, 51, 51, 255}, 4));
    input().mouseMove({400, 300});
    EXPECT_TRUE(near(pixelAt(Draw(), corner), {255, 128, 0, 255}, 4));
    input().touchBegan(1, {400, 300});
    EXPECT_TRUE(near(pixelAt(Draw(), corner), {255, 255, 0, 255}, 4));
    input().touchEnded(1, {400, 300});
    // The mouse still rests on the button here, so the grey face also shows that being disabled
    // wins over the hover colour.
    button->Disable();
    EXPECT_TRUE(near(pixelAt(Draw(), corner), {153, 153, 153, 255}, 4));
}

} // namespace
} // namespace UITesting
