#include "core/elements/InteractiveMapComponents.h"
#include "core/level/format/MapComponents.h"
#include "core/session/local/SinglePlayerKeepers.h"
#include "core/session/local/SinglePlayerZaro.h"
#include "foundation/utilities/SteppedClock.h"
#include "testsupport/view/TestInGameScene.h"
#include "testsupport/view/TestPrinters.h"
#include "core/session/local/InputScript.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

namespace Zaro {
namespace {

using GeometryLib::FPoint;
using Testing::RecordingSpriteMediator;

std::string FileText(const char* path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

bool Played(const RecordingSpriteMediator& node, const std::string& call) {
    return std::find(node.calls.begin(), node.calls.end(), call) != node.calls.end();
}

// The shipped demo floor and its input file, played through the in-game scene over the real
// local session (a server thread and a client in this process) at 60 frames a second, in
// lockstep on a stepped clock as the play tool runs it: taps land on the screen where the map
// point is, the dialogue key goes through the dialogue window, and the element presentations
// follow the client's states. The player dies once, pulls the lever, walks through the door,
// picks up the coin and reaches the exit.
TEST(InGameSceneThreaded, TheDemoFloorIsPlayedToItsExitThroughTheScene) {
    std::istringstream inputFile(FileText("assets/inputs/demo.inputs"));
    const std::vector<ScriptedInput> inputs = InputScript::Read(inputFile);
    ASSERT_FALSE(inputs.empty());

    Zavediduver::SteppedClock clock(60);
    SinglePlayerZaro session(clock);
    session.SetSeed(39);
    AddDeathAndTimerKeepers(session);
    Testing::TestInGameScene scene(session, FileText("assets/maps/demo.map"));
    scene.PresentElements();
    scene.Init();
    int exits = 0;
    scene.SetExitCallback([&exits] { ++exits; });

    const MapComponents& map = session.GetMapComponents();
    ASSERT_EQ(scene.elements.created.size(), map.mapElements.size());
    for (std::size_t i = 0; i < map.mapElements.size(); ++i) {
        EXPECT_EQ(scene.elements.created[i].shown, map.mapElements[i].get()) << i;
    }
    ASSERT_EQ(scene.traps.created.size(), session.GetInteractiveMapComponents().traps.size());

    session.StartServer();
    session.WaitForServer();
    constexpr float kFrame = 1.0f / 60.0f;
    auto next = inputs.begin();
    FPoint hooked;
    std::size_t hooks = 0;
    for (uint32_t frame = 0; exits == 0 && frame < 60 * 40; ++frame) {
        const auto tick = static_cast<uint32_t>(static_cast<float>(frame) * kFrame / 0.03f);
        for (; next != inputs.end() && next->tick <= tick; ++next) {
            if (next->input.kind == InputID::MoveTo) {
                scene.TapMapPoint(next->input.point);
            } else {
                scene.KeyDown(next->input.kind);
            }
        }
        scene.RunFrame(kFrame);
        session.WaitForServer();
        clock.Step();
        // The camera hook runs exactly when the camera point moved by 0.2 or more.
        const FPoint camera = scene.GetMapCamera()->GetPosition();
        const bool far =
            std::abs(camera.x - hooked.x) >= 0.2f || std::abs(camera.y - hooked.y) >= 0.2f;
        EXPECT_EQ(scene.cameraMoves.size() > hooks, far) << "frame " << frame;
        if (scene.cameraMoves.size() > hooks) {
            hooks = scene.cameraMoves.size();
            hooked = camera;
        }
    }
    session.Stop();

    ASSERT_EQ(exits, 1);
    EXPECT_EQ(next, inputs.end());
    EXPECT_EQ(session.GetScore().deathCount, 1u);
    EXPECT_EQ(session.GetScore().money, 10);

    // What the element presentations played on the way, by the records' kinds.
    const auto nodeOf = [&](uint32_t kind) -> const RecordingSpriteMediator& {
        for (const auto& created : scene.elements.created) {
            if (created.shown->mapElementID == kind) {
                return *created.node;
            }
        }
        throw std::out_of_range("no node of the kind");
    };
    EXPECT_TRUE(Played(nodeOf(20006), "PlayStateAnimation 1 0")) << "the lever is pulled";
    EXPECT_TRUE(Played(nodeOf(20009), "PlayStateAnimation 1 0")) << "the door opens";
    EXPECT_TRUE(Played(nodeOf(30178), "PlayStateAnimation 0 3")) << "the coin is picked up";
    EXPECT_TRUE(Played(*scene.traps.created[0].node, "PlayStateAnimation 3 0"))
        << "the kill tile starts";
    EXPECT_EQ(scene.dialogWindow.pages,
              (std::vector<std::vector<std::string>>{{"Welcome to the demo floor."},
                                                     {"The way on is through the gap."}}));
    // The camera passed into the second region and clipped the view to it.
    const auto second =
        std::find_if(scene.cameraMoves.begin(), scene.cameraMoves.end(), [&](const auto& move) {
            return move.regions.front() == map.cameraRegions.regions[1];
        });
    EXPECT_NE(second, scene.cameraMoves.end());
}

} // namespace
} // namespace Zaro
