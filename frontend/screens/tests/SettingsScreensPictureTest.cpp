/*
 * Draws the settings panel, the resolution selector, the trophy view and the credits offscreen in
 * a 16:9 and a 4:3 window, and checks single pixels instead of comparing whole pictures. Nodes
 * give their positions in world units, the helper At turns these into pixels, and the checks ask
 * for a colour, a brightness or a difference from the ground. Nodes that are not scenes are first
 * placed on a plain scene in the menu colour. Each pass of a window loop sets the size before
 * creating anything and ends the director before the next one.
 */
#include "app/ZUISettings.h"
#include "engine/nodes/DrawNode.h"
#include "engine/nodes/Label.h"
#include "engine/scenes/Director.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Slider.h"
#include "frontend/medals/LimitedLivesTogglePanel.h"
#include "frontend/medals/TrophyKivo2D.h"
#include "frontend/screens/credits/ZUICreditsScene.h"
#include "frontend/screens/mainmenu/ZUIMainMenuLayer.h"
#include "frontend/screens/mainmenu/ZUIMainMenuScene.h"
#include "frontend/screens/tests/ScreensTestFixture.h"
#include "frontend/settings/ZUIResolutionSelector.h"
#include "frontend/settings/ZUISettingsMenu.h"
#include "ui/buttons/ZUICoreButton.h"
#include "ui/layout/RLM.h"

#include <gtest/gtest.h>
#include <string>

namespace ScreensTesting {
namespace {

using Scena::Vec2;

struct Window {
    const char* name;
    int width;
    int height;
};

constexpr Window kWindows[] = {{"16x9", 1024, 576}, {"4x3", 1024, 768}};

class SettingsScreensPicture : public ScreensTest {
protected:
    // The pixel under a world point: the world is 576 units high whatever the window.
    Scena::Color4B At(const Scena::Image& frame, const Vec2& world) {
        // In the 1024 x 768 window the factor is 768 / 576 = 1.333, so the world point (5, 5)
        // becomes 6.67 and reads pixel (6, 6). The point must lie in the visible area, because
        // nothing is clamped here.
        const float pixels = static_cast<float>(m_height) / director().getVisibleSize().height;
        const Vec2 point = (world - director().getVisibleOrigin()) * pixels;
        return ColourAt(frame, static_cast<int>(point.x), static_cast<int>(point.y));
    }
    // The sum runs from 0 to 765. A limit written as 3 * 90 therefore means an average of 90 per
    // channel, while a plain 30 or 60 is the sum itself.
    static int Brightness(const Scena::Color4B& colour) { return colour.r + colour.g + colour.b; }
    // A plain scene of the menus' colour holding the node at the visible centre.
    Scena::Scene* ShowOnMenuColour(Scena::Node* node) {
        Scena::Scene* scene = Scena::Scene::create();
        Scena::LayerColor* back = Scena::LayerColor::create({241, 198, 153, 255});
        // The ground is added before the node, so the node is drawn over it.
        scene->addChild(back);
        const Scena::Size visible = director().getVisibleSize();
        node->setPosition(director().getVisibleOrigin() +
                          Vec2(visible.width / 2, visible.height / 2));
        scene->addChild(node);
        director().runWithScene(scene);
        runFrames(1, kFrame);
        return scene;
    }
    // The next window size needs a director without a running scene, since the loop starts its
    // scene with runWithScene again.
    void Leave() {
        director().end();
        runFrames(1, kFrame);
    }
};

TEST_F(SettingsScreensPicture, TheSettingsPanelDrawsItsLabelsAndSliders) {
    for (const Window& window : kWindows) {
        SCOPED_TRACE(window.name);
        UseWindow(window.width, window.height);
        // Set before the menu is created. With 40 for the effects and the music left at its
        // default, the point at 0.8 of the width is sampled on two sliders with different values.
        GlobalSettings.effectVolume = 40;
        ZUIMainMenuScene* scene = ZUIMainMenuScene::create(ZUIMainMenuScene::Menu);
        ASSERT_NE(scene, nullptr);
        director().runWithScene(scene);
        runFrames(1, kFrame);
        TapNode(*scene->GetLayer()->GetSettingsButton());
        runFor(0.5f, kFrame);
        ZUISettingsMenu* menu = scene->GetLayer()->GetSettingsPanel();
        ASSERT_NE(menu, nullptr);
        const Scena::Image frame = DrawAndKeep(std::string("settings-") + window.name);
        for (Scena::Slider* slider : {menu->GetEffectSlider(), menu->GetMusicSlider()}) {
            const Scena::Size& size = slider->getContentSize();
            const Vec2 bar = slider->convertToWorldSpace(Vec2(size.width * 0.8f, size.height / 2));
            // Three heights up from the slider's lower edge is two heights above its top, so this
            // pixel shows the panel behind the bar.
            const Vec2 above =
                slider->convertToWorldSpace(Vec2(size.width * 0.8f, size.height * 3));
            EXPECT_NE(At(frame, bar), At(frame, above)) << "the bar is drawn";
            EXPECT_GE(bar.x, 0.0f);
            EXPECT_LT(bar.x, director().getVisibleSize().width) << "on the screen";
        }
        // The label's text is dark grey on the light menu.
        const Scena::Label* label = menu->GetEffectsLabel();
        // Starts at the brightest possible sum so that the first sample already lowers it.
        int darkest = 255 * 3;
        const Scena::Size& size = label->getContentSize();
        // Samples along the middle of the label every 4 units and keeps the darkest. A single
        // point could fall in a gap between letters, while a line of them should cross a stroke
        // somewhere.
        for (float x = 0; x < size.width; x += 4) {
            darkest = std::min(
                darkest,
                Brightness(At(frame, label->convertToWorldSpace(Vec2(x, size.height / 2)))));
        }
        EXPECT_LT(darkest, 3 * 90) << "the label's letters";
        Leave();
    }
}

TEST_F(SettingsScreensPicture, TheResolutionSelectorDrawsBothRowsWithTheirArrows) {
    for (const Window& window : kWindows) {
        SCOPED_TRACE(window.name);
        UseWindow(window.width, window.height);
        GlobalSettings.windowMode = 0;
        GlobalSettings.resIndex = 1;
        ZUIResolutionSelector* selector = ZUIResolutionSelector::create();
        ASSERT_NE(selector, nullptr);
        selector->setScale(RLM::GetStandardAssetScale());
        ShowOnMenuColour(selector);
        const Scena::Image frame = DrawAndKeep(std::string("resolution-selector-") + window.name);
        // Must stay the same colour as the ground in ShowOnMenuColour. If the two drifted apart,
        // every arrow check would pass even with no arrow drawn.
        const Scena::Color4B menu{241, 198, 153, 255};
        for (Scena::Button* arrow :
             {selector->GetResolutionLeftArrow(), selector->GetResolutionRightArrow(),
              selector->GetWindowModeLeftArrow(), selector->GetWindowModeRightArrow()}) {
            // The arrow's position is in its parent's space, and the selector is scaled and
            // centred, so the parent has to convert it.
            const Vec2 centre = arrow->getParent()->convertToWorldSpace(arrow->getPosition());
            EXPECT_NE(At(frame, centre), menu) << "an arrow at " << centre.x << ", " << centre.y;
        }
        Leave();
    }
}

TEST_F(SettingsScreensPicture, TheTrophyViewDimsTheScreenAroundTheTrophy) {
    for (const Window& window : kWindows) {
        SCOPED_TRACE(window.name);
        UseWindow(window.width, window.height);
        LimitedLivesTogglePanel* panel = LimitedLivesTogglePanel::create();
        ASSERT_NE(panel, nullptr);
        ShowOnMenuColour(panel);
        panel->SetLivesRecord(1);
        panel->ShowLivesRemainingMessage(2);
        const Scena::Image idle = DrawAndKeep(std::string("limited-lives-panel-") + window.name);
        // Below the text, inside the strip's lower edge.
        const Scena::DrawNode* stripNode = panel->GetMessageStrip();
        // The strip's position is its middle, so minus half the height is the lower edge and 3
        // more units is just inside it. For a height of 60 the offset would be 3 - 30 = -27.
        const Vec2 strip = panel->convertToWorldSpace(
            stripNode->getPosition() + Vec2(0, 3 - stripNode->getContentSize().height / 2));
        const Scena::Color4B orange = At(idle, strip);
        // Red alone would not tell the strip from the menu ground, whose red is 241. The limit on
        // blue does that, as the ground has 153 there.
        EXPECT_GT(orange.r, 200);
        EXPECT_LT(orange.b, 60) << "the orange strip";

        panel->ShowTrophies();
        // Gives the dimming and the trophy half a second to appear before the picture is taken.
        runFor(0.5f, kFrame);
        const Scena::Image shown = DrawAndKeep(std::string("trophy-view-") + window.name);
        // Undimmed, the ground sums to 241 + 198 + 153 = 592, far above the limit of 120. The
        // opposite corner is checked as well, so the dimming has to span the whole window in both
        // shapes.
        EXPECT_LT(Brightness(At(shown, {5, 5})), 3 * 40) << "the dimmed screen";
        const Scena::Size visible = director().getVisibleSize();
        EXPECT_LT(Brightness(At(shown, {visible.width - 5, visible.height - 5})), 3 * 40);
        const TrophyKivo2D* trophy = panel->GetTrophy();
        const Vec2 centre = trophy->convertToWorldSpace(
            Vec2(trophy->getContentSize().width / 2, trophy->getContentSize().height / 2));
        // The limit of 180 lies above the 120 allowed for the dimmed corners, so a trophy hidden
        // under the dimming would fail.
        EXPECT_GT(Brightness(At(shown, centre)), 3 * 60) << "the trophy over the dimming";
        Leave();
    }
}

TEST_F(SettingsScreensPicture, TheCreditsKeepTheirColumnsAtTheScreensEdges) {
    for (const Window& window : kWindows) {
        SCOPED_TRACE(window.name);
        UseWindow(window.width, window.height);
        ZUICreditsScene* scene = ZUICreditsScene::create(5);
        ASSERT_NE(scene, nullptr);
        director().runWithScene(scene);
        runFrames(1, kFrame);
        DrawAndKeep(std::string("credits-") + window.name);
        // The pictures cover their discs; without them the discs show.
        for (Scena::Button* button : scene->GetLinkButtons()) {
            button->setVisible(false);
        }
        const Scena::Image discs = DrawAndKeep(std::string("credits-discs-") + window.name);
        for (Scena::Button* button : scene->GetLinkButtons()) {
            // The button's own position is used as a world point without conversion, which holds
            // as long as the link buttons sit in the scene's unscaled, unshifted space.
            const Vec2 at = button->getPosition();
            // Towards the screen's middle, where no other disc lies.
            const float inwards = at.x < director().getVisibleSize().width / 2 ? 1.0f : -1.0f;
            EXPECT_LT(Brightness(At(discs, at)), 30) << "a black disc at its centre";
            // Dark at 40 units and lighter at 50 pins the disc's edge between the two, so a disc
            // that changes size noticeably fails one of the checks.
            EXPECT_LT(Brightness(At(discs, at + Vec2(40 * inwards, 0))), 30) << "inside its edge";
            EXPECT_GT(Brightness(At(discs, at + Vec2(50 * inwards, 0))), 60) << "the roll beyond";
            EXPECT_GT(button->getPositionX(), 0.0f);
            EXPECT_LT(button->getPositionX(), director().getVisibleSize().width);
        }
        const ZUICoreButton* back = scene->GetBackButton();
        // The button's height enters at a factor of 0.2 with a fixed 30 units on top. With a
        // content height of 200, the position would be 40 + 30 = 70 units below the top, whatever
        // the window's shape.
        EXPECT_NEAR(back->getPositionY() + back->getContentSize().height * 0.2f + 30,
                    director().getVisibleSize().height, 0.01f)
            << "the back button in the top-left corner";
        Leave();
    }
}

} // namespace
} // namespace ScreensTesting
