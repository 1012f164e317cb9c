/*
 * Runs the arcade page in a test while recorders take the place of its scene creators. A recorder
 * appends the request's line to m_created and the plain scene it returns to m_made, so equal
 * indexes in the two vectors belong to the same call. Open puts the page on the director, and
 * Panel, Carousel and Button look it up again from the running scene at each call instead of
 * keeping pointers. Drag sends its touches through the director's dispatcher.
 */
#include "frontend/screens/tests/ArcadeTestFixture.h"

#include "app/ZUISettings.h"
#include "engine/input/EventDispatcher.h"
#include "engine/scenes/Director.h"
#include "frontend/screens/arcade/ZUIArcadePanel.h"
#include "frontend/screens/arcade/ZUIRotateButtonMenu.h"
#include "frontend/screens/arcade/ZUISkewedExpandableButton.h"
#include "frontend/screens/mainmenu/ZUIMainMenuLayer.h"
#include "frontend/screens/mainmenu/ZUIMainMenuScene.h"
#include "frontend/screens/road/ZUISceneCreator.h"

#include <cmath>

namespace ScreensTesting {

void ArcadeTest::SetUp() {
    ScreensTest::SetUp();
    m_created.clear();
    m_made.clear();
    const auto made = [this](const std::string& line) -> Scena::Scene* {
        m_created.push_back(line);
        Scena::Scene* scene = Scena::Scene::create();
        m_made.push_back(scene);
        return scene;
    };
    g_arcadeSceneCreators = {[made](const std::string& map, const std::string& leaderboard) {
                                 return made("ascendo " + map + " / " + leaderboard);
                             },
                             [made] { return made("dance"); },
                             [made](unsigned long time, unsigned int deaths, unsigned int floor) {
                                 return made("speed run " + std::to_string(time) + " " +
                                             std::to_string(deaths) + " " + std::to_string(floor));
                             }};
}

void ArcadeTest::TearDown() {
    // The director ends while the recorders are still installed. They capture this fixture by
    // pointer, so the global has to let go of them before the fixture is destroyed.
    director().end();
    g_arcadeSceneCreators = ArcadeSceneCreators::Real();
    ScreensTest::TearDown();
}

ZUIArcadePanel* ArcadeTest::Open(uint32_t storedIndex) {
    GlobalSettings.lastArcadeIndex = storedIndex;
    Scena::Scene* scene = ZUISceneCreator::CreateArcadeScene();
    EXPECT_NE(scene, nullptr);
    if (scene == nullptr) {
        return nullptr;
    }
    director().runWithScene(scene);
    runFrames(1, kFrame);
    return Panel();
}

void ArcadeTest::LetTheColumnOpen() {
    runFor(0.6f, kFrame);
}

ZUIArcadePanel* ArcadeTest::Panel() const {
    auto* menu = dynamic_cast<ZUIMainMenuScene*>(Running());
    return menu != nullptr ? menu->GetLayer()->GetArcadePanel() : nullptr;
}

// Needs the main-menu scene to be running, since Panel returns null under any other scene. Button
// depends on this too.
ZUIRotateButtonMenu* ArcadeTest::Carousel() const {
    return Panel()->GetRotateMenu();
}

ZUISkewedExpandableButton* ArcadeTest::Button(std::size_t mode) const {
    return Carousel()->GetButtons().at(mode);
}

float ArcadeTest::CarouselScale() const {
    const Scena::AffineTransform world = Carousel()->getNodeToWorldTransform();
    // The length of the transformed y axis, so a rotation does not change it: c = 0.3 and d = 0.4
    // give 0.5.
    return std::hypot(world.c, world.d);
}

void ArcadeTest::Drag(const Scena::Vec2& from, float units) {
    Scena::EventDispatcher& input = director().getEventDispatcher();
    input.touchBegan(1, from);
    // At a scale of 0.5, 100 units become 50 world units, sent as ten moves of 5.
    const float step = units * CarouselScale() / 10.0f;
    Scena::Vec2 at = from;
    for (int i = 0; i < 10; ++i) {
        at.y += step;
        input.touchMoved(1, at);
        runFrames(1, kFrame);
    }
    input.touchEnded(1, at);
}

int ArcadeTest::ExpandedButton() const {
    int expanded = -1;
    const auto& buttons = Carousel()->GetButtons();
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        if (buttons[i]->IsExpanded()) {
            EXPECT_EQ(expanded, -1) << "one button at most is expanded";
            expanded = static_cast<int>(i);
        }
    }
    return expanded;
}

} // namespace ScreensTesting
