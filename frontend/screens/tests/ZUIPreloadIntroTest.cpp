/*
 * Plays the launch intro from its first frame to the splash screen and checks it at chosen moments
 * on a simulated clock. RunUntil advances the frames and records scene changes, while the test
 * body computes the expected moments from distances, speeds and action lengths. Elapsed time,
 * scene names and the clip count build up in the fixture, so the checks have to stay in time
 * order.
 */
#include "frontend/screens/mainmenu/ZUIPreloadIntro.h"

#include "app/GameApplicationEntry.h"
#include "engine/actions/Action.h"
#include "engine/nodes/Sprite.h"
#include "engine/scenes/Director.h"
#include "engine/scenes/Transition.h"
#include "frontend/screens/mainmenu/ZUIMainMenuLayer.h"
#include "frontend/screens/mainmenu/ZUIMainMenuScene.h"
#include "frontend/screens/mainmenu/ZUIPreloadIntroPimpl.h"
#include "frontend/screens/tests/ScreensTestFixture.h"
#include "game/bosses/setpieces/NewPARTKivo2D.h"
#include "game/characters/Vivav2D.h"
#include "game/characters/Vivav2DConstants.h"
#include "testsupport/engine/RenderTestFixture.h"
#include "ui/widgets/DrawNodeEx.h"

#include <algorithm>
#include <gmock/gmock.h>
#include <string>
#include <vector>

namespace ScreensTesting {
namespace {

class ZUIPreloadIntroTest : public ScreensTest {
protected:
    // Runs frames until `seconds` have passed since the launch, noting each new running
    // scene as the director shows it.
    void RunUntil(float seconds) {
        // Half a frame of slack stops the loop on the frame nearest to the target. A target that
        // has already passed runs no frames, so calls need ascending times.
        while (m_elapsed + kFrame / 2.0f < seconds) {
            runFrames(1, kFrame);
            m_elapsed += kFrame;
            // The engine's transitions all name themselves after their base.
            const std::string shown = dynamic_cast<Scena::TransitionFadeUp*>(Running()) != nullptr
                                          ? "TransitionFadeUp"
                                          : Running()->getTypeName();
            // Only a change of name is stored, so a scene shown for many frames gives one entry.
            if (m_hops.empty() || m_hops.back() != shown) {
                m_hops.push_back(shown);
            }
        }
    }
    // The spike clips played so far.
    int SpikeClips() {
        // The total carries over between calls, because the closing check still expects the 1
        // counted earlier.
        for (const std::string& line : takeSounds()) {
            for (const std::string& clip : Vivav2DConstants::m_spikeSfxClips) {
                if (line.starts_with("play " + clip)) {
                    ++m_spikeClips;
                }
            }
        }
        return m_spikeClips;
    }

    std::vector<std::string> m_hops;
    float m_elapsed = 0.0f;
    int m_spikeClips = 0;
};

TEST_F(ZUIPreloadIntroTest, VivavRunsToTheGrillJumpsAndTheSplashFollowsThroughAnUpwardFade) {
    // Launched as the desktop program launches it: the intro is the application's first scene.
    CreateGameApplication([] { return ZUIPreloadIntro::create(); });
    ASSERT_TRUE(g_gameApplication->run());
    // A frame of zero length leaves m_elapsed at 0 in step with the script, so the checks below
    // see the starting layout.
    runFrames(1, 0.0f);
    auto* intro = dynamic_cast<ZUIPreloadIntro*>(Running());
    ASSERT_NE(intro, nullptr);
    m_hops.push_back(Running()->getTypeName());

    const ZUIPreloadIntroPimpl& pimpl = intro->GetPimpl();
    ASSERT_NE(pimpl.vivav, nullptr);
    EXPECT_EQ(pimpl.character.characterType, 0);
    // Hat and colour are checked against bounds rather than fixed values: hat 31 passes and 32
    // fails, and the colour must index the prefix table.
    EXPECT_LE(static_cast<int>(pimpl.character.hat), 31);
    EXPECT_LT(pimpl.character.colour, Vivav2DConstants::m_colorIndexToPrefix.size());
    // In stage units: with the stage at x 512 and scale 0.4, -1280 lands on screen x 512 - 1280 *
    // 0.4 = 0.
    EXPECT_EQ(pimpl.vivav->getPosition(), Scena::Vec2(-1280, 0)) << "the left screen edge";
    EXPECT_EQ(pimpl.vivav->getLocalZOrder(), 1);
    EXPECT_EQ(intro->GetStage()->getScale(), 0.4f);
    EXPECT_EQ(intro->GetStage()->getPosition(), Scena::Vec2(512, 192));
    EXPECT_EQ(intro->GetPart()->getPosition(), Scena::Vec2(400, 0));
    EXPECT_EQ(intro->GetPart()->getScale(), 1.125f);
    EXPECT_EQ(intro->GetCurtain()->getOpacity(), 0);

    // Input before the hand-over changes nothing.
    Tap({512, 288});
    PressKey();

    // About 1.707 s. The time comes from the full 1280 units although the run ends at -80, so 1200
    // units are covered at an average of about 703 per second.
    const float run = 1280.0f / 750.0f;
    RunUntil(run - 0.05f);
    EXPECT_LT(pimpl.vivav->getPosition().x, -80.0f);
    // The added half frame cancels the slack in RunUntil, so this stops on the first frame at or
    // after the arrival.
    RunUntil(run + kFrame / 2.0f);
    // The step onto the grill (80 units in 0.1067 s) may have begun within the frame.
    EXPECT_NEAR(pimpl.vivav->getPosition().x, -80.0f, 13.0f);
    EXPECT_EQ(pimpl.vivav->getPosition().y, 0.0f);
    ASSERT_NE(intro->GetSpikes(), nullptr) << "the grill fires as Vivav arrives";
    // Half the height difference lines up the lower edges of two centred sprites: heights 300 and
    // 100 give y 100, and both then end at -50.
    EXPECT_EQ(intro->GetSpikes()->getPosition(),
              Scena::Vec2(0.0f, (intro->GetSpikes()->getContentSize().height -
                                 intro->GetGrill()->getContentSize().height) *
                                    0.5f));
    // Late enough for the 0.1067 s step to have ended, and well before the clip expected about
    // 0.773 s after the arrival.
    RunUntil(run + 0.3f);
    const Scena::Image frame = DrawAndKeep("intro-at-the-grill");
    EXPECT_TRUE(Scena::Testing::near(ColourAt(frame, 20, 20), {241, 198, 153, 255}))
        << "the beige screen";
    EXPECT_FALSE(Scena::Testing::near(ColourAt(frame, 512, 185), {241, 198, 153, 255}, 20))
        << "the grill at the stage's origin";
    EXPECT_EQ(pimpl.vivav->getPosition(), Scena::Vec2(0, 0)) << "on the grill";
    EXPECT_EQ(SpikeClips(), 0);

    RunUntil(run + 0.1067f + 0.6667f + 0.05f);
    EXPECT_EQ(SpikeClips(), 1);
    // Created just to read its length, since the hand-over time depends on it.
    Scena::FiniteTimeAction* kicks = pimpl.vivav->CreateButtHoldLegKicks();
    ASSERT_NE(kicks, nullptr);
    // The longer of the two counts: kicks of 0.3 s give 0.49, kicks of 0.8 s give 0.8.
    const float jump = std::max(0.49f, kicks->getDuration());
    // With a jump of 0.49 s this comes to about 3.37 s after the launch.
    const float handOver = run + 0.10666667f + 0.6666667f + jump + 0.4f;
    RunUntil(handOver - 0.05f);
    EXPECT_EQ(Running(), intro) << "the intro runs its whole script";
    EXPECT_GT(intro->GetCurtain()->getDisplayedOpacity(), 128) << "turning white";
    RunUntil(handOver + 0.05f);
    auto* fade = dynamic_cast<Scena::TransitionFadeUp*>(Running());
    ASSERT_NE(fade, nullptr);
    EXPECT_EQ(fade->getDuration(), 0.25f);
    // During the fade the running scene is the transition itself, so the menu has to be fetched
    // from it.
    auto* menu = dynamic_cast<ZUIMainMenuScene*>(fade->getIncomingScene());
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->GetIntroType(), ZUIMainMenuScene::Splash);
    // The 0.25 s fade is over by now, which lets the menu appear as the third hop.
    RunUntil(handOver + 0.4f);
    EXPECT_EQ(SpikeClips(), 1) << "one spike clip, once";
    EXPECT_THAT(m_hops,
                ::testing::ElementsAre("ZUIPreloadIntro", "TransitionFadeUp", "ZUIMainMenuScene"));
    EXPECT_EQ(menu->GetLayer()->GetScreen(), ZUIMainMenuLayer::Screen::Splash)
        << "the input before the hand-over did not dismiss the splash";
    EXPECT_NE(menu->GetLayer()->GetSplash(), nullptr);
}

} // namespace
} // namespace ScreensTesting
