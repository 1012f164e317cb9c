/*
 * Opens the settings menu in a scene and checks how its sliders, back button and removal act on
 * the stored settings, the audio engine and the settings file. Dragging a slider changes
 * GlobalSettings and the engine volume at once, but the file is written only later, on a back
 * press or when the menu leaves the scene. Tests set the stored volumes before Open, since the
 * sliders take their start from them. The layout test also fixes which controls are not built, so
 * their getters return null.
 */
#include "frontend/settings/ZUISettingsMenu.h"

#include "app/AudioEngineEx.h"
#include "app/ZUISettings.h"
#include "engine/nodes/Label.h"
#include "engine/widgets/Slider.h"
#include "frontend/tests/FrontendTestFixture.h"
#include "testsupport/engine/SliderDrag.h"
#include "ui/buttons/ZUICoreButton.h"
#include "ui/layout/RLM.h"

#include <gmock/gmock.h>
#include <string>

namespace FrontendTesting {
namespace {

using Scena::Vec2;

class ZUISettingsMenuTest : public FrontendTest {
protected:
    // Returns null after a reported failure, so each test asserts the pointer before using it.
    ZUISettingsMenu* Open() {
        auto* menu = Scena::createObject<ZUISettingsMenu>();
        EXPECT_NE(menu, nullptr);
        if (menu != nullptr) {
            menu->setScale(RLM::GetAssetScale());
            menu->setPosition(512, 288);
            m_scene->addChild(menu);
        }
        return menu;
    }
    // Reads the button's position at the time of the call, so it still hits after the button has
    // been moved. The button must have a parent.
    void Tap(const ZUICoreButton& button) {
        input().tap(0, button.getParent()->convertToWorldSpace(button.getPosition()));
    }
};

TEST_F(ZUISettingsMenuTest, TheSlidersStartAtTheStoredVolumesAndSetThemAtOnce) {
    GlobalSettings.effectVolume = 40;
    GlobalSettings.musicVolume = 70;
    ZUISettingsMenu* menu = Open();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->GetEffectSlider()->getPercent(), 40);
    EXPECT_EQ(menu->GetMusicSlider()->getPercent(), 70);

    Scena::Testing::DragSliderTo(*menu->GetEffectSlider(), 0);
    EXPECT_EQ(menu->GetEffectSlider()->getPercent(), 0);
    EXPECT_EQ(GlobalSettings.effectVolume, 0);
    EXPECT_FLOAT_EQ(AudioEngineEx::Get().GetGlobalEffectVolume(), 0.0f);
    // The engine still reports full music volume although 70 is stored: opening the menu does not
    // apply the stored volumes, only moving a slider does.
    EXPECT_FLOAT_EQ(AudioEngineEx::Get().GetGlobalMusicVolume(), 1.0f) << "music untouched";

    Scena::Testing::DragSliderTo(*menu->GetMusicSlider(), 0);
    EXPECT_EQ(GlobalSettings.musicVolume, 0);
    EXPECT_FLOAT_EQ(AudioEngineEx::Get().GetGlobalMusicVolume(), 0.0f);
    EXPECT_EQ(readWritableFile(ZUISettings::FileName), "") << "nothing written while sliding";
}

TEST_F(ZUISettingsMenuTest, ItsControlsLieInTheFrameByTheirLowerLeftCorners) {
    ZUISettingsMenu* menu = Open();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(ZUISettingsMenu::m_size, Scena::Size(2560, 1440));
    struct Row {
        const char* name;
        Scena::Node* node;
        Vec2 lowerLeft;
    };
    // Corners are measured from the lower left of the 2560 x 1440 frame, whereas the nodes are
    // positioned from its middle.
    const Row rows[] = {
        {"effects label", menu->GetEffectsLabel(), {633, 540}},
        {"effect slider", menu->GetEffectSlider(), {763.701f, 433.626f}},
        {"music label", menu->GetMusicLabel(), {633, 260}},
        {"music slider", menu->GetMusicSlider(), {763.701f, 162.296f}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        ASSERT_NE(row.node, nullptr);
        const Scena::Size& size = row.node->getContentSize();
        // Moves the origin to the middle of the frame, then goes from the node's corner to its
        // centre. A label 300 wide with its corner at 633 is expected at 633 - 1280 + 150 = -497.
        // The tolerance absorbs float rounding.
        EXPECT_NEAR(row.node->getPositionX(), row.lowerLeft.x - 1280 + size.width / 2, 0.01f);
        EXPECT_NEAR(row.node->getPositionY(), row.lowerLeft.y - 720 + size.height / 2, 0.01f);
    }
    EXPECT_EQ(menu->GetEffectsLabel()->getString(), "Effects Volume");
    EXPECT_EQ(menu->GetMusicLabel()->getString(), "Music Volume");
    EXPECT_EQ(menu->GetTouchCheckbox(), nullptr) << "the touch check box is never built";
    EXPECT_EQ(menu->GetTouchLabel(), nullptr);
    EXPECT_EQ(menu->GetResolutionSelector(), nullptr);
}

TEST_F(ZUISettingsMenuTest, EachBackPressWritesTheFileAndRunsTheCallback) {
    ZUISettingsMenu* menu = Open();
    ASSERT_NE(menu, nullptr);
    int backs = 0;
    // The callback refers to a local counter, so it must not run after this test has returned.
    menu->SetBackCallback([&backs] { ++backs; });
    menu->SetBackButtonPosition({-1000, 500});
    EXPECT_EQ(menu->GetBackButton()->getPosition(), Vec2(-1000, 500));
    Scena::Testing::DragSliderTo(*menu->GetMusicSlider(), 0);

    Tap(*menu->GetBackButton());
    EXPECT_EQ(backs, 1);
    // The newline is part of the match, so the whole value is compared and not just its leading
    // digits.
    EXPECT_THAT(readWritableFile(ZUISettings::FileName), ::testing::HasSubstr("MUSIC_VOLUME=0\n"));
    // A new value between the presses proves the second write; without it the text from the first
    // would still match.
    Scena::Testing::DragSliderTo(*menu->GetMusicSlider(), 100);
    Tap(*menu->GetBackButton());
    EXPECT_EQ(backs, 2);
    EXPECT_THAT(readWritableFile(ZUISettings::FileName),
                ::testing::HasSubstr("MUSIC_VOLUME=100\n"));
}

TEST_F(ZUISettingsMenuTest, LeavingTheSceneWritesTheFile) {
    ZUISettingsMenu* menu = Open();
    ASSERT_NE(menu, nullptr);
    // With no back button to press, the write checked below can come only from the removal.
    menu->RemoveBackButton();
    Scena::Testing::DragSliderTo(*menu->GetEffectSlider(), 0);
    menu->removeFromParentAndCleanup(true);
    EXPECT_THAT(readWritableFile(ZUISettings::FileName), ::testing::HasSubstr("EFFECT_VOLUME=0\n"));
}

TEST_F(ZUISettingsMenuTest, RemovingTheBackButtonTwiceIsHarmless) {
    ZUISettingsMenu* menu = Open();
    ASSERT_NE(menu, nullptr);
    ZUICoreButton* back = menu->GetBackButton();
    ASSERT_NE(back, nullptr);
    menu->RemoveBackButton();
    EXPECT_EQ(menu->GetBackButton(), nullptr);
    EXPECT_EQ(back->getParent(), nullptr) << "detached";
    // The button is already null here, so the second call must leave the menu as it is, which the
    // child count below confirms.
    menu->RemoveBackButton();
    EXPECT_EQ(menu->GetBackButton(), nullptr);
    EXPECT_EQ(menu->getChildrenCount(), 4u) << "two labels and two sliders";
}

TEST_F(ZUISettingsMenuTest, TouchControlCallbacksOnAMenuWithoutItsCheckBoxRunNothing) {
    ZUISettingsMenu* menu = Open();
    ASSERT_NE(menu, nullptr);
    const std::size_t children = menu->getChildrenCount();
    int ran = 0;
    // Both callbacks raise the same counter, so a single check covers switching on and off.
    menu->SetTouchCheckboxCallback([&ran] { ++ran; }, [&ran] { ++ran; });
    // Taps over every part of the menu reach no check box.
    for (Scena::Node* child : menu->getChildren()) {
        // The children include the sliders and the back button, so these taps do operate them; no
        // back callback has been set.
        input().tap(0, menu->convertToWorldSpace(child->getPosition()));
    }
    // The point (-647, -20) has the same left edge as both labels and lies above the effects
    // label, a spot the loop over the children does not aim at.
    input().tap(0, menu->convertToWorldSpace(Vec2(633 - 1280, 700 - 720)));
    EXPECT_EQ(ran, 0);
    EXPECT_EQ(menu->getChildrenCount(), children);
    EXPECT_FALSE(GlobalSettings.enableTouchControls);
}

} // namespace
} // namespace FrontendTesting
