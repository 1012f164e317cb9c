/*
 * Checks the overlay that either lets the player pick touch or joystick controls, or shows the
 * keyboard and mouse controls. The touch setting and a platform code passed in by the test choose
 * between the two variants. Picking a button stores the choice in the global settings, runs the
 * matching callback and folds the picker into two small buttons with a triangle marking the chosen
 * one. The settings file is written when the overlay leaves the scene, so the tests remove it
 * before they read the file. Folding is animated and needs frames stepped by hand.
 */
#include "ui/controls/ZUIControlOverlay.h"

#include "app/ZUISettings.h"
#include "engine/input/EventDispatcher.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"
#include "engine/widgets/Button.h"
#include "ui/platform/PlatformSpecific.h"
#include "ui/tests/UITestFixture.h"

#include <gmock/gmock.h>
#include <stdexcept>
#include <string>
#include <vector>

namespace UITesting {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

// The labels among the overlay's children, in the order they were added.
std::vector<std::string> Texts(const Scena::Node& overlay) {
    std::vector<std::string> texts;
    for (const Scena::Node* child : overlay.getChildren()) {
        if (const auto* label = dynamic_cast<const Scena::Label*>(child)) {
            texts.push_back(label->getString());
        }
    }
    return texts;
}

// Looks at direct children and compares the whole text, line breaks included. Gives null when no
// label matches.
const Scena::Label* LabelOf(const Scena::Node& overlay, const std::string& text) {
    for (const Scena::Node* child : overlay.getChildren()) {
        if (const auto* label = dynamic_cast<const Scena::Label*>(child)) {
            if (label->getString() == text) {
                return label;
            }
        }
    }
    return nullptr;
}

class ZUIControlOverlayTest : public UITest {
protected:
    // As the play scene adds it: z-order 10, scale 0.4.
    ZUIControlOverlay* Place(Zaro::PlayerSystemPlatform platform) {
        // The platform is handed over instead of being asked of the running system, so both
        // variants can be tested on any machine.
        ZUIControlOverlay* overlay = Scena::createWith<ZUIControlOverlay>(
            [platform](ZUIControlOverlay& o) { return o.InitForPlatform(platform); });
        // Positions inside the overlay are in its own, larger units: 1280 of them cover 512 on
        // screen, half of its width of 1024.
        overlay->setScale(0.4f);
        overlay->SetOnJoystickSelectedCallback([this] { m_journal.push_back("joystick"); });
        overlay->SetOnTouchSelectedCallback([this] { m_journal.push_back("touch"); });
        m_scene->addChild(overlay, 10);
        return overlay;
    }
    // The world point of a node's centre.
    static Scena::Vec2 CentreOf(const Scena::Node& node) {
        const Scena::Size& size = node.getContentSize();
        return node.convertToWorldSpace({size.width / 2, size.height / 2});
    }

    std::vector<std::string> m_journal;
};

TEST_F(ZUIControlOverlayTest, TheTouchSettingAndThePlatformCodeChooseTheVariant) {
    enum class Variant { Picker, Information, Throws };
    struct Row {
        bool touchControls;
        int platform;
        Variant variant;
    };
    std::vector<Row> rows;
    for (int platform = 0; platform <= 7; ++platform) {
        // With touch controls on, the platform code does not matter. Even code 7, which throws
        // when they are off, gets the picker.
        rows.push_back({true, platform, Variant::Picker});
    }
    // Indexed by platform code, with touch controls off: 0, 1, 3 and 6 give the information
    // screen, 2, 4 and 5 the picker, and 7 is refused.
    const Variant byCode[] = {Variant::Information, Variant::Information, Variant::Picker,
                              Variant::Information, Variant::Picker,      Variant::Picker,
                              Variant::Information, Variant::Throws};
    for (int platform = 0; platform <= 7; ++platform) {
        rows.push_back({false, platform, byCode[platform]});
    }
    for (const Row& row : rows) {
        SCOPED_TRACE("touch controls " + std::string(row.touchControls ? "on" : "off") +
                     ", platform " + std::to_string(row.platform));
        // Set again for each row, because the picker turns the setting on and would otherwise
        // change the variant of the rows after it.
        GlobalSettings.enableTouchControls = row.touchControls;
        const auto platform = static_cast<Zaro::PlayerSystemPlatform>(row.platform);
        if (row.variant == Variant::Throws) {
            try {
                Place(platform);
                ADD_FAILURE() << "no throw";
            } catch (const std::runtime_error& error) {
                EXPECT_STREQ(error.what(), "Unsupported control platform");
            }
            // There is no overlay to look at after the exception.
            continue;
        }
        ZUIControlOverlay* overlay = Place(platform);
        if (row.variant == Variant::Picker) {
            EXPECT_THAT(Texts(*overlay),
                        ElementsAre("PICK YOUR CONTROL", "OR", "Switch anytime in-game!",
                                    "Touch\nBetter for larger screens",
                                    "Joystick\nGood for all devices"));
            EXPECT_TRUE(GlobalSettings.enableTouchControls) << "the picker turns it on";
        } else {
            EXPECT_THAT(Texts(*overlay),
                        ElementsAre("QUIT", "RESTART\n(Single-player only)", "PAUSE", "CONTROLS",
                                    "OR", "Use whichever you prefer, anytime", "KEYBOARD",
                                    "MOUSE"));
            EXPECT_FALSE(GlobalSettings.enableTouchControls);
        }
        // Both variants report the same anchor, although the tests fold just the picker.
        EXPECT_EQ(overlay->GetFoldAnchor(), Scena::Vec2(150, 1120));
        overlay->removeFromParent();
    }
    EXPECT_EQ(PlatformSpecific::IsMobile(), PlatformSpecific::GetSystemPlatform() == 5)
        << "the mobile build shows the picker, the desktop build the information screen";
}

TEST_F(ZUIControlOverlayTest, ThePickerLaysOutItsButtonsAndCaptions) {
    ZUIControlOverlay* overlay = Place(5);
    const Scena::Button& touch = *overlay->GetTouchButton();
    const Scena::Button& joystick = *overlay->GetJoystickButton();
    EXPECT_EQ(touch.getShownFrame(), "control_touch.png");
    // The buttons are 220 by 150 and positioned by their centre, so half of that is added to the
    // lower-left corner: 676.877 + 110 = 786.877 across and 588.771 + 75 = 663.771 up.
    EXPECT_NEAR(touch.getPositionX(), 676.877f + 110, 1e-3) << "lower-left corner placed";
    EXPECT_NEAR(touch.getPositionY(), 588.771f + 75, 1e-3);
    EXPECT_NEAR(joystick.getPositionX(), 1575.49f + 110, 1e-3);
    EXPECT_TRUE(touch.isPressedActionEnabled());
    EXPECT_EQ(LabelOf(*overlay, "PICK YOUR CONTROL")->getPosition(), Scena::Vec2(1280, 1200));
    EXPECT_EQ(LabelOf(*overlay, "OR")->getPosition(), Scena::Vec2(1280, 683.647f));
    EXPECT_EQ(LabelOf(*overlay, "PICK YOUR CONTROL")->getShadowOffset(), Scena::Size(10, -10));
    const Scena::Label& caption = *LabelOf(*overlay, "Touch\nBetter for larger screens");
    EXPECT_EQ(caption.getHorizontalAlignment(), Scena::TextHAlignment::Center);
    EXPECT_EQ(caption.getShadowOffset(), Scena::Size(5, -5));
    EXPECT_EQ(caption.getPositionX(), touch.getPositionX());
    // The caption's top edge is its centre plus half its height. It has to be 10 below the
    // button's lower edge, at 588.771 - 10 = 578.771, however tall the two lines of text come out.
    EXPECT_NEAR(caption.getPositionY() + caption.getContentSize().height / 2 + 10,
                touch.getPositionY() - 75, 1e-3)
        << "ten units under the button";
}

TEST_F(ZUIControlOverlayTest, PickingTheJoystickFoldsThePickerAndPickingTouchLaterMovesTheMark) {
    ZUIControlOverlay* overlay = Place(5);
    Scena::Button& touch = *overlay->GetTouchButton();
    Scena::Button& joystick = *overlay->GetJoystickButton();
    // One tap does it all at once: the setting, the callback, the folded state and the removal of
    // the labels. Just the movement of the buttons takes time.
    input().tap(1, CentreOf(joystick));
    EXPECT_TRUE(GlobalSettings.enableJoystick);
    EXPECT_THAT(m_journal, ElementsAre("joystick"));
    EXPECT_TRUE(overlay->IsMinimized());
    EXPECT_TRUE(Texts(*overlay).empty()) << "the picker's words are gone";
    // Seven frames make 0.35 s, which is long enough for the fold to end.
    runFrames(7, 0.05f);
    // The folded buttons stand on either side of the fold anchor (150, 1120). At scale 0.4 a
    // button is 88 wide, so with a gap of 5 on each side of the anchor the touch button ends at
    // 150 - 44 - 5 = 101 and the joystick at 199.
    EXPECT_NEAR(touch.getPositionX(), 150 - 0.4f * 220 / 2 - 5, 1e-3);
    EXPECT_NEAR(joystick.getPositionX(), 150 + 0.4f * 220 / 2 + 5, 1e-3);
    EXPECT_NEAR(joystick.getPositionY(), 1120, 1e-3);
    EXPECT_FLOAT_EQ(joystick.getScale(), 0.4f);
    const Scena::Sprite& triangle = *overlay->GetSelectorTriangle();
    EXPECT_EQ(triangle.getRotation(), 37.5f);
    EXPECT_FLOAT_EQ(triangle.getScale(), 0.7f);
    EXPECT_NEAR(triangle.getPositionX(), joystick.getPositionX(), 1e-3);
    // The scaled button is 60 high, so its top edge is at 1120 + 30 = 1150.
    EXPECT_NEAR(triangle.getPositionY(), 1120 + 0.4f * 150 / 2, 1e-3) << "on its top edge";

    // No frame is stepped after this tap, so the triangle has to jump to the other button at once.
    // A second fold would show in the scale or the position of the buttons.
    input().tap(1, CentreOf(touch));
    EXPECT_FALSE(GlobalSettings.enableJoystick);
    EXPECT_THAT(m_journal, ElementsAre("joystick", "touch"));
    EXPECT_NEAR(triangle.getPositionX(), touch.getPositionX(), 1e-3);
    EXPECT_FLOAT_EQ(touch.getScale(), 0.4f) << "folded once only";
}

TEST_F(ZUIControlOverlayTest, APressThatLeavesAButtonOrIsCancelledPicksNothing) {
    ZUIControlOverlay* overlay = Place(5);
    Scena::Button& joystick = *overlay->GetJoystickButton();
    // The first press is dragged away and released elsewhere. The second stays on the button but
    // is cancelled, and that must not count as a release.
    input().touchBegan(1, CentreOf(joystick));
    input().touchMoved(1, {1000, 50});
    input().touchEnded(1, {1000, 50});
    input().touchBegan(2, CentreOf(joystick));
    EXPECT_FLOAT_EQ(joystick.getScale(), 1.1f) << "zoomed while pressed";
    input().touchCancelled(2, CentreOf(joystick));
    EXPECT_FLOAT_EQ(joystick.getScale(), 1.0f);
    EXPECT_TRUE(m_journal.empty());
    EXPECT_FALSE(overlay->IsMinimized());
    EXPECT_FALSE(GlobalSettings.enableJoystick);
}

TEST_F(ZUIControlOverlayTest, TheChoiceReachesTheSettingsFileWhenTheOverlayLeaves) {
    ZUIControlOverlay* overlay = Place(5);
    input().tap(1, CentreOf(*overlay->GetJoystickButton()));
    // The helper also returns an empty string for a missing file, so this holds whether or not the
    // file exists yet.
    EXPECT_EQ(readWritableFile("settings.ini"), "") << "not written while it is up";
    m_scene->removeChild(overlay);
    const std::string written = readWritableFile("settings.ini");
    // The line breaks around the entry make sure that the whole line matches, not a part of a
    // longer key or value.
    EXPECT_THAT(written, HasSubstr("\nFIRST_PLAY=false\n"));
    // The player never chose this: the picker turned touch controls on when it was set up.
    EXPECT_THAT(written, HasSubstr("\nENABLE_TOUCH_CONTROLS=true\n"));
    EXPECT_THAT(written, HasSubstr("\nENABLE_JOYSTICK=true\n"));
}

// The scene folds the picker as a floor starts; a tap where a button sweeps by is the map's.
TEST_F(ZUIControlOverlayTest, ATapWhileThePickerFoldsIsATapOnWhatLiesBelow) {
    std::vector<std::string> below;
    auto* map = Scena::EventListenerTouchAllAtOnce::create();
    map->onTouchesEnded = [&below](const std::vector<Scena::Touch*>&) { below.push_back("tap"); };
    // Tied to the scene itself, the listener lies behind the overlay and hears a tap that no
    // button takes.
    m_scene->getEventDispatcher().addEventListenerWithSceneGraphPriority(map, m_scene);
    ZUIControlOverlay* overlay = Place(5);
    Scena::Button& joystick = *overlay->GetJoystickButton();
    overlay->Minimize();
    // After 0.15 s the buttons are still on their way. The joystick's centre is computed after
    // these frames, so the tap really hits the moving button.
    runFrames(3, 0.05f);
    input().tap(1, CentreOf(joystick));
    EXPECT_TRUE(m_journal.empty());
    EXPECT_FALSE(GlobalSettings.enableJoystick);
    EXPECT_THAT(below, ElementsAre("tap"));

    // Together with the three frames before this makes 0.35 s, the same time after which the fold
    // is complete in the test above.
    runFrames(4, 0.05f);
    input().tap(1, CentreOf(joystick));
    EXPECT_THAT(m_journal, ElementsAre("joystick")) << "folded, the button picks again";
}

TEST_F(ZUIControlOverlayTest, FoldingTwiceFoldsOnce) {
    ZUIControlOverlay* overlay = Place(5);
    const std::size_t picker = overlay->getChildrenCount();
    overlay->Minimize();
    const Scena::Sprite* triangle = overlay->GetSelectorTriangle();
    overlay->Minimize();
    EXPECT_EQ(overlay->GetSelectorTriangle(), triangle);
    // The five labels are among the six children that go, and the triangle is the one that comes.
    // A second fold that was not ignored would change the count or replace the triangle.
    EXPECT_EQ(overlay->getChildrenCount(), picker - 6 + 1) << "six gone, one triangle";
    EXPECT_TRUE(m_journal.empty()) << "folding by the scene picks nothing";
}

TEST_F(ZUIControlOverlayTest, TheInformationScreenShowsTheShortcutKeysAndGoesAtAnyRelease) {
    // Code 0 leads to the information screen as long as touch controls are off, which is how the
    // fixture's defaults leave them.
    ZUIControlOverlay* overlay = Place(0);
    std::vector<const Scena::Sprite*> keys;
    for (const Scena::Node* child : overlay->getChildren()) {
        if (const auto* sprite = dynamic_cast<const Scena::Sprite*>(child)) {
            keys.push_back(sprite);
        }
    }
    // The sprites are found in the order they were added, which is not their order on screen: Q
    // comes first here but is the lowest of the three keys in the column.
    ASSERT_EQ(keys.size(), 5u) << "Q, Esc, R, arrows, mouse";
    EXPECT_EQ(keys[1]->getPosition(), Scena::Vec2(100, 1340)) << "Esc";
    // A key is 150 high with a gap of 15, so each row lies 165 below the last: Esc at 1340, R at
    // 1175, Q at 1010.
    EXPECT_EQ(keys[2]->getPosition(), Scena::Vec2(100, 1340 - 150 - 15)) << "R under Esc";
    EXPECT_EQ(keys[0]->getPosition(), Scena::Vec2(100, 1340 - 2 * (150 + 15))) << "Q under R";
    const Scena::Label& pause = *LabelOf(*overlay, "PAUSE");
    // The caption starts 30 to the right of its key. The key's right edge is at 100 + 110 = 210,
    // so the text begins at 240, whatever its width.
    EXPECT_NEAR(pause.getPositionX(), 100 + (220 + pause.getContentSize().width) / 2 + 30, 1e-3);
    EXPECT_EQ(pause.getPositionY(), 1340);
    EXPECT_EQ(pause.getFontSize(), 70);
    EXPECT_EQ(LabelOf(*overlay, "RESTART\n(Single-player only)")->getFontSize(), 50);
    EXPECT_NEAR(keys[3]->getPositionX(), 576.877f + 110, 1e-3) << "arrow keys";

    // The overlay removes itself on the key's release. The extra reference keeps it alive so that
    // its parent can still be checked, and release() gives it back afterwards.
    overlay->retain();
    input().keyPressed(Scena::KeyCode::A);
    EXPECT_EQ(overlay->getParent(), m_scene) << "a press keeps it";
    EXPECT_EQ(readWritableFile("settings.ini"), "");
    input().keyReleased(Scena::KeyCode::A);
    EXPECT_EQ(overlay->getParent(), nullptr);
    EXPECT_FALSE(GlobalSettings.firstPlay) << "leaving clears the first play";
    EXPECT_THAT(readWritableFile("settings.ini"), HasSubstr("\nFIRST_PLAY=false\n"));
    overlay->release();

    // The first overlay has cleared the flag, so it has to be set again for the second half to
    // prove anything.
    GlobalSettings.firstPlay = true;
    overlay = Place(3);
    overlay->retain();
    // The point is not on a particular control, since a touch anywhere is meant to close this
    // screen.
    input().tap(1, {700, 50});
    EXPECT_EQ(overlay->getParent(), nullptr) << "so does a touch";
    EXPECT_FALSE(GlobalSettings.firstPlay);
    overlay->release();
}

} // namespace
} // namespace UITesting
