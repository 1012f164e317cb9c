#pragma once

#include "engine/scenes/Scene.h"
#include "testsupport/app/AppTestFixture.h"

#include <string>
#include <vector>

namespace GameScenesTesting {

// The play HUDs as a scene shows them: the application shell's fresh state with the build's
// generated assets, the user-interface sheet in the frame cache, an empty layout registry
// and notice queue, and a running scene.
class OverlayTest : public AppTesting::AppTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // The files played since the last call, in order.
    std::vector<std::string> playedFiles();

    Scena::Scene* m_scene = nullptr;
};

} // namespace GameScenesTesting
