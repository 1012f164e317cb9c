/*
 * Gives tests a running scene with the layout registry, notice queue and sound log emptied first,
 * and reduces that log to file names.
 */
#include "game/scenes/tests/OverlayTestFixture.h"

#include "core/session/client/InGameMessageQueue.h"
#include "engine/assets/SpriteFrameCache.h"
#include "ui/layout/RLM.h"

namespace GameScenesTesting {

void OverlayTest::SetUp() {
    AppTest::SetUp();
    useGeneratedAssets();
    ASSERT_TRUE(Scena::SpriteFrameCache::getInstance().addSpriteFramesWithFile("2D/ui_new.plist"));
    RLM::ClearLayoutable();
    Zaro::g_inGameMessageQueue.clear();
    m_scene = runScene();
    takeSounds();
}

void OverlayTest::TearDown() {
    Zaro::g_inGameMessageQueue.clear();
    AppTest::TearDown();
    RLM::ClearLayoutable();
}

std::vector<std::string> OverlayTest::playedFiles() {
    std::vector<std::string> files;
    for (const std::string& line : takeSounds()) {
        if (line.rfind("play ", 0) == 0) {
            // In "play a.wav 1" the second space is at 10, so 10 - 5 = 5 characters, "a.wav", are
            // kept; with no second space, substr stops at the line's end.
            files.push_back(line.substr(5, line.find(' ', 5) - 5));
        }
    }
    return files;
}

} // namespace GameScenesTesting
