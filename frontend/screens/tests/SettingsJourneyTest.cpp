/*
 * Plays through one story across two launches of the application: the music is set to zero, the
 * credits are visited, the application is closed and then started again. The volume is followed
 * from the slider to the audio engine and the settings file, and after the relaunch from the file
 * back to both. Steps build on each other, so the order matters, and the layer pointer must be
 * fetched again after the second launch.
 */
#include "app/AudioEngineEx.h"
#include "app/GameApplication.h"
#include "app/GameApplicationEntry.h"
#include "app/ZUISettings.h"
#include "engine/scenes/Director.h"
#include "engine/widgets/Slider.h"
#include "frontend/screens/credits/ZUICreditsScene.h"
#include "frontend/screens/mainmenu/ZUIMainMenuLayer.h"
#include "frontend/screens/mainmenu/ZUIMainMenuScene.h"
#include "frontend/screens/road/ScreenRegistry.h"
#include "frontend/screens/tests/ScreensTestFixture.h"
#include "frontend/settings/ZUISettingsMenu.h"
#include "testsupport/engine/SliderDrag.h"
#include "ui/buttons/ZUICoreButton.h"

#include <gtest/gtest.h>

namespace ScreensTesting {
namespace {

class SettingsJourney : public ScreensTest {
protected:
    // Returns null when the running scene is not the main menu, so callers assert on the result.
    // The frame after run lets the first scene come up before it is looked at.
    ZUIMainMenuLayer* Launch() {
        CreateGameApplication([] { return ZUIMainMenuScene::create(ZUIMainMenuScene::Menu); });
        EXPECT_TRUE(g_gameApplication->run());
        runFrames(1, kFrame);
        auto* scene = dynamic_cast<ZUIMainMenuScene*>(Running());
        return scene != nullptr ? scene->GetLayer() : nullptr;
    }
    // The process ends: the application object goes, and what it held in memory with it.
    void Quit() {
        DestroyGameApplication();
        director().end();
        runFrames(1, kFrame);
        // The settings are a global that would survive within the test process. Resetting them to
        // defaults means that a zero seen after the relaunch can only have been read from storage.
        GlobalSettings = ZUISettings();
    }
};

// A player turns the music off, looks at the credits, quits and comes back.
TEST_F(SettingsJourney, MusicSetToZeroStaysZeroAfterTheCreditsAndARelaunch) {
    ZUIMainMenuLayer* layer = Launch();
    ASSERT_NE(layer, nullptr);
    TapNode(*layer->GetSettingsButton());
    ZUISettingsMenu* settings = layer->GetSettingsPanel();
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(settings->GetMusicSlider()->getPercent(), 100);
    Scena::Testing::DragSliderTo(*settings->GetMusicSlider(), 0);
    EXPECT_FLOAT_EQ(AudioEngineEx::Get().GetGlobalMusicVolume(), 0.0f) << "silent at once";
    TapNode(*settings->GetBackButton());
    runFrames(1, kFrame);
    EXPECT_EQ(layer->GetSettingsPanel(), nullptr);
    // Checked after the panel has closed. The newline in the search text keeps a longer value that
    // starts with 0 from matching.
    EXPECT_NE(readFile(ZUISettings::FileName).find("MUSIC_VOLUME=0\n"), std::string::npos);

    TapNode(*layer->GetCreditsButton());
    // Long enough for the hop to the credits to finish, so the cast sees the credits scene and not
    // a transition.
    runFor(1.2f, kFrame);
    auto* credits = dynamic_cast<ZUICreditsScene*>(Running());
    ASSERT_NE(credits, nullptr);
    runFor(2.0f, kFrame);
    TapNode(*credits->GetBackButton());
    runFor(0.5f, kFrame);
    ASSERT_EQ(DescribeScreen(*Running()), "ZUIMainMenuScene:MainMenu");
    Quit();

    layer = Launch();
    ASSERT_NE(layer, nullptr);
    EXPECT_FLOAT_EQ(AudioEngineEx::Get().GetGlobalMusicVolume(), 0.0f) << "read at launch";
    TapNode(*layer->GetSettingsButton());
    ASSERT_NE(layer->GetSettingsPanel(), nullptr);
    EXPECT_EQ(layer->GetSettingsPanel()->GetMusicSlider()->getPercent(), 0);
    // The effects slider was never touched. Its 100 shows that the stored zero went to the music
    // alone.
    EXPECT_EQ(layer->GetSettingsPanel()->GetEffectSlider()->getPercent(), 100);
    Quit();
}

} // namespace
} // namespace ScreensTesting
