#pragma once

#include "engine/assets/Image.h"
#include "engine/audio/AudioBackend.h"
#include "engine/input/EventDispatcher.h"
#include "testsupport/engine/SceneTestFixture.h"

#include <memory>
#include <string>
#include <vector>

namespace UITesting {

// The toolkit's widgets as the game builds them: the scene layer's test world (one running
// scene on the default 1024 x 576 screen, frames stepped by hand) with the generated assets
// as the asset root and the user-interface sheet "2D/ui_new.plist" in the frame cache, the
// recording audio back end under the audio facade, a scratch writable folder named after the
// test, and the process-wide state the toolkit reads (the resolution registry, the settings)
// back at its defaults.
class UITest : public Scena::Testing::SceneTest {
protected:
    void SetUp() override;
    void TearDown() override;

    Scena::EventDispatcher& input() { return director().getEventDispatcher(); }
    Scena::RecordingAudioBackend& audio();
    // The files played since the last call, in order.
    std::vector<std::string> playedSounds();
    // A file of the writable folder; empty when it is missing.
    std::string readWritableFile(const std::string& name) const;

    Scena::Scene* m_scene = nullptr;

private:
    std::string m_oldAssetRoot;
    std::unique_ptr<Scena::Testing::ScratchFolder> m_writable;
};

// The same world drawn offscreen at 1024 x 576 pixels, one design unit a pixel.
class UIRenderTest : public UITest {
protected:
    void TearDown() override;

    // The running scene drawn and read back.
    Scena::Image Draw();
};

} // namespace UITesting
