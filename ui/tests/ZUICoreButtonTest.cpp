/*
 * Checks the round-trip of an icon button whose face sits above a shadow: layout, hover colours,
 * the press with its sound and movement, and which touches it claims. The button is built from a
 * style in the shared table of core buttons, and the tests compare its colours with that style or
 * with fixed values. Clicks are counted by the callback, while a second listener behind the nodes
 * counts the touches that the button let pass. Movement is followed by stepping frames by hand.
 */
#include "ui/buttons/ZUICoreButton.h"

#include "engine/input/EventDispatcher.h"
#include "engine/nodes/Sprite.h"
#include "ui/tests/UITestFixture.h"

#include <gmock/gmock.h>

namespace UITesting {
namespace {

using ::testing::ElementsAre;

const Scena::Vec2 kCentre{400.0f, 300.0f};
const Scena::Vec2 kOutside{900.0f, 500.0f};

class ZUICoreButtonTest : public UITest {
protected:
    ZUICoreButton* Place(ZUICoreButtonType type) {
        // The lookup with at() throws for a type without a style, so a missing table entry fails
        // the test instead of giving an empty style.
        ZUICoreButton* button = ZUICoreButton::create(g_coreButtons.at(type), "icon_back.png");
        button->setPosition(kCentre);
        button->SetCallback([this] { ++m_clicks; });
        m_scene->addChild(button);
        return button;
    }
    // A listener behind every node: what it hears, no button claimed.
    void ListenBehind() {
        auto* behind = Scena::EventListenerTouchOneByOne::create();
        behind->onTouchBegan = [this](Scena::Touch*) {
            ++m_reachedBehind;
            // Returning false leaves the touch unclaimed, so the listener observes without taking
            // part.
            return false;
        };
        input().addEventListenerWithFixedPriority(behind, 1);
    }

    int m_clicks = 0;
    int m_reachedBehind = 0;
};

TEST_F(ZUICoreButtonTest, TheFaceSitsOnItsShadowWithTheIconOnIt) {
    ZUICoreButton* button = Place(ZUICoreButtonType::Standard);
    EXPECT_EQ(button->getContentSize(), Scena::Size(160, 160));
    EXPECT_EQ(button->getAnchorPoint(), Scena::Vec2(0.5f, 0.5f));
    EXPECT_EQ(button->GetFace()->getPosition(), Scena::Vec2(80, 80));
    // The shadow is shifted by (10, -10) from the face, and a press moves the face by the same
    // amount.
    EXPECT_EQ(button->GetShadow()->getPosition(), Scena::Vec2(90, 70))
        << "right of and below the face";
    EXPECT_EQ(button->GetIcon()->getParent(), button->GetFace());
    EXPECT_EQ(button->GetIcon()->getPosition(), Scena::Vec2(80, 80));
    // Siblings with the same z-order are drawn in the order they were added, so the shadow has to
    // come first.
    EXPECT_THAT(button->getChildren(), ElementsAre(button->GetShadow(), button->GetFace()))
        << "the face draws above the shadow";
    EXPECT_EQ(button->GetShadow()->getColor(), (Scena::Color3B{168, 120, 53}));
}

TEST_F(ZUICoreButtonTest, EachStyleHasItsOwnHoverColours) {
    struct Row {
        const char* name;
        ZUICoreButtonType type;
        Scena::Color3B faceHover, iconHover;
    };
    const Row rows[] = {
        {"standard: the face turns yellow, the icon stays",
         ZUICoreButtonType::Standard,
         {255, 243, 90},
         {224, 102, 70}},
        {"monitor: the face stays grey, the icon turns yellow",
         ZUICoreButtonType::Monitor,
         {176, 176, 176},
         {255, 248, 15}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        ZUICoreButton* button = Place(row.type);
        const ZUICoreButtonProperties& style = g_coreButtons.at(row.type);
        input().mouseMove(kCentre);
        EXPECT_TRUE(button->IsHovered());
        EXPECT_EQ(button->GetFace()->getColor(), row.faceHover);
        EXPECT_EQ(button->GetIcon()->getColor(), row.iconHover);
        // Leaving has to bring back the colours of the style's table entry, not just end the hover
        // state.
        input().mouseMove(kOutside);
        EXPECT_FALSE(button->IsHovered());
        EXPECT_EQ(button->GetFace()->getColor(), style.faceNormal);
        EXPECT_EQ(button->GetIcon()->getColor(), style.iconNormal);
        EXPECT_TRUE(playedSounds().empty()) << "hovering is silent";
        // The next style is placed at the same point and must get the mouse alone.
        button->removeFromParent();
    }
}

TEST_F(ZUICoreButtonTest, APressMovesTheFaceOntoItsShadowWithTheSound) {
    ZUICoreButton* button = Place(ZUICoreButtonType::Standard);
    EXPECT_THAT(audio().getLog(),
                testing::Contains(testing::HasSubstr("preload sound/ui/button/press.mp3")));
    // Called to empty the record, so that the check after the press sees nothing from before it.
    playedSounds();
    input().touchBegan(1, kCentre);
    EXPECT_THAT(playedSounds(), ElementsAre("sound/ui/button/press.mp3"));
    EXPECT_EQ(button->GetFace()->getColor(), (Scena::Color3B{163, 163, 163}));
    EXPECT_EQ(button->GetIcon()->getColor(), (Scena::Color3B{45, 45, 45}));
    // The face travels from (80, 80) to (90, 70) in 0.03 s, so after 0.015 s it has covered 5 of
    // the 10 units on each axis.
    runFrames(1, 0.015f);
    EXPECT_EQ(button->GetFace()->getPosition(), Scena::Vec2(85, 75)) << "half way at 0.015 s";
    runFrames(1, 0.015f);
    EXPECT_EQ(button->GetFace()->getPosition(), Scena::Vec2(90, 70));
    input().touchEnded(1, kCentre);
    // The way back takes as long as the way down, and a single frame of 0.03 s covers all of it.
    runFrames(1, 0.03f);
    EXPECT_EQ(button->GetFace()->getPosition(), Scena::Vec2(80, 80));
    EXPECT_EQ(m_clicks, 1);
}

TEST_F(ZUICoreButtonTest, ADisabledButtonIgnoresThePointerButAPressItHeldStillCounts) {
    ListenBehind();
    ZUICoreButton* button = Place(ZUICoreButtonType::Standard);
    const ZUICoreButtonProperties& style = g_coreButtons.at(ZUICoreButtonType::Standard);
    // Disable() stops the input but leaves the colours alone. The disabled look is a separate
    // call, made at the end of this test.
    button->Disable();
    EXPECT_EQ(button->GetFace()->getColor(), style.faceNormal) << "disabling keeps the look";
    input().mouseMove(kCentre);
    EXPECT_FALSE(button->IsHovered());
    input().tap(1, kCentre);
    EXPECT_EQ(m_clicks, 0);
    EXPECT_EQ(m_reachedBehind, 1) << "the touch went on to what lies behind";

    button->Enable();
    input().touchBegan(1, kCentre);
    // The touch was claimed when it began, so its end still goes to the button and counts as a
    // click. It was swallowed too, so the count behind stays at 1.
    button->Disable();
    input().touchEnded(1, kCentre);
    EXPECT_EQ(m_clicks, 1) << "claimed while enabled";
    EXPECT_EQ(m_reachedBehind, 1);

    button->SetButtonFaceDisabled();
    EXPECT_EQ(button->GetFace()->getColor(), style.faceDisabled);
    EXPECT_EQ(button->GetIcon()->getColor(), style.iconDisabled);
}

TEST_F(ZUICoreButtonTest,
       TheMouseChangesNothingWhileAPressLastsAndAButtonWithoutCallbackOnlyRestores) {
    ZUICoreButton* button = Place(ZUICoreButtonType::Standard);
    // Replaces the counting callback set by Place(). The release then has nothing to call and must
    // still restore the face.
    button->SetCallback(nullptr);
    input().touchBegan(1, kCentre);
    // The pointer is on the button, but during a press the mouse is ignored, so the pressed colour
    // stays and no hover begins.
    input().mouseMove(kCentre);
    EXPECT_FALSE(button->IsHovered());
    EXPECT_EQ(button->GetFace()->getColor(), (Scena::Color3B{163, 163, 163}));
    input().touchEnded(1, kCentre);
    EXPECT_FALSE(button->IsPressed());
    EXPECT_EQ(button->GetFace()->getColor(), (Scena::Color3B{243, 243, 243}));
    input().mouseMove(kCentre);
    EXPECT_TRUE(button->IsHovered()) << "the mouse counts again once the press is over";
}

TEST_F(ZUICoreButtonTest, ItSwallowsTheTouchesItClaims) {
    ListenBehind();
    Place(ZUICoreButtonType::Standard);
    input().tap(1, kCentre);
    // This touch shows that the listener does hear what the button leaves alone. Without it, a
    // listener that never worked would look the same as a swallowed touch.
    input().tap(2, kOutside);
    EXPECT_EQ(m_reachedBehind, 1) << "only the touch beside it";
}

} // namespace
} // namespace UITesting
