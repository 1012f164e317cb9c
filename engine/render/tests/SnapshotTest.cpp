/*
 * Runs a scripted headless session whose snapshot lines write frames to disk, then decodes the
 * written file and checks its colour. The scene changes colour after the wanted frame, so a
 * snapshot taken too late would show.
 */
#include "engine/assets/PictureDecoder.h"
#include "testsupport/engine/RenderTestFixture.h"
#include "engine/runner/HeadlessRunner.h"
#include "engine/scenes/Scene.h"

#include <filesystem>
#include <fstream>
#include <gmock/gmock.h>
#include <memory>

namespace Scena::Testing {
namespace {

using ::testing::HasSubstr;

using Snapshots = RenderTest;

TEST_F(Snapshots, TheRunnersSnapshotLineWritesTheFrameAsDrawnThen) {
    const std::filesystem::path file = m_assets->path() / "frame.png";
    HeadlessRunner runner;
    // The runner gets its drawing from the fixture's renderer, and needs it before run meets the
    // first snapshot line.
    runner.setSnapshotWriter(offscreen().snapshotWriter());
    // The layer turns from red to blue in frame 2 (its update's fourth call, after the first
    // frame and frames 0 and 1); the snapshot of frame 1 shows red.
    runner.loadScript("1 snapshot " + file.string() + "\n3 snapshot /no/such/folder/x.png\n");
    const std::string transcript = runner.run(
        [] {
            Scene* scene = Scene::create();
            LayerColor* layer = LayerColor::create(Color4B{200, 0, 0, 255});
            scene->addChild(layer);
            // The count is shared with the scheduled callback, which runs long after this builder
            // has returned; a local int would be gone by then.
            auto calls = std::make_shared<int>(0);
            scene->schedule(
                [layer, calls](float) {
                    if (++*calls >= 4) {
                        layer->setColor(Color3B{0, 0, 200});
                    }
                },
                0.0f, "turn blue");
            return scene;
        },
        4);
    EXPECT_THAT(transcript, HasSubstr("frame 1 snapshot " + file.string() + "\n"));
    // A snapshot that cannot be written becomes a line in the transcript and does not end the run.
    // With 4 frames, numbered 0 to 3, this is the last one.
    EXPECT_THAT(transcript,
                HasSubstr("frame 3 snapshot /no/such/folder/x.png failed: cannot write"));

    std::ifstream in(file, std::ios::binary);
    const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                                     std::istreambuf_iterator<char>());
    const DecodedPicture picture = PictureDecoder::decode(bytes);
    // An empty error means the file was decoded; otherwise there is no picture worth probing, so
    // the test stops.
    ASSERT_EQ(picture.error, "");
    EXPECT_EQ(picture.image.width, kSide);
    EXPECT_TRUE(near(pixelAt(picture.image, Vec2(128, 128)), Color4B{200, 0, 0, 255}));
}

} // namespace
} // namespace Scena::Testing
