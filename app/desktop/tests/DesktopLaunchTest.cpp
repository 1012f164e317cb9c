// The desktop program's launch drawn offscreen: the game's launch over the build's assets
// and a scratch writable folder, 120 frames, then the first frame a player would see.
#include "app/GameApplicationEntry.h"
#include "app/desktop/FloorNameScene.h"
#include "engine/assets/FileUtils.h"
#include "engine/assets/PngWriter.h"
#include "engine/nodes/Label.h"
#include "engine/render/OffscreenRenderer.h"
#include "engine/scenes/WindowView.h"
#include "testsupport/app/AppTestFixture.h"
#include "testsupport/engine/RenderTestFixture.h"

#include <gmock/gmock.h>

namespace AppTesting {
namespace {

const std::filesystem::path kLobby =
    std::filesystem::path(VELMORA_ASSET_ROOT) / "maps" / "p1" / "p1_Lobby.map";

class DesktopLaunch : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        useGeneratedAssets();
    }
};

TEST_F(DesktopLaunch, TheFirstFrameShowsTheFloorsNameOnTheBackdrop) {
    // The renderer and the window view have the same size, so node positions such as a label's box
    // are used below as pixel positions without scaling.
    Scena::OffscreenRenderer offscreen(1024, 576);
    director().setOpenGLView(Scena::WindowView::create("Velmora", Scena::Size(1024, 576)));
    const std::string name = FloorNameScene::ReadFloorName(kLobby);
    EXPECT_EQ(name, "p1_Lobby");
    ASSERT_TRUE(
        CreateGameApplication([&] { return FloorNameScene::create(name, "p1_Lobby.map"); }).run());
    // 120 steps of 1/60 second pass two seconds of game time before the scene is looked at.
    for (int frame = 0; frame < 120; ++frame) {
        director().mainLoop(1.0f / 60.0f);
    }
    Scena::Scene* scene = director().getRunningScene();
    // The cast also gives null when no scene is running, so this stops the test before the draw
    // below dereferences the pointer.
    ASSERT_NE(dynamic_cast<FloorNameScene*>(scene), nullptr);
    const Scena::Image frame = offscreen.draw(*scene);
    const std::string picture =
        (std::filesystem::temp_directory_path() / "velmora-desktop-launch.png").string();
    // An empty string from the writer means success; otherwise its text is shown with the path.
    // The picture stays in the temporary folder after the test.
    EXPECT_EQ(Scena::PngWriter::write(frame, picture), "") << picture;

    const Scena::Color4B backdrop{24, 28, 44, 255};
    // Two opposite corners, each 4 pixels in from the edges: 1023 - 4 = 1019 and 575 - 4 = 571.
    for (const Scena::Vec2& corner : {Scena::Vec2(4, 4), Scena::Vec2(1019, 571)}) {
        EXPECT_TRUE(Scena::Testing::near(Scena::Testing::pixelAt(frame, corner), backdrop));
    }
    // Each label draws its text: some pixels of its box are the text's colour, or nearly.
    for (Scena::Node* child : scene->getChildren()) {
        auto* label = dynamic_cast<Scena::Label*>(child);
        if (label == nullptr) {
            continue;
        }
        SCOPED_TRACE(label->getString());
        const Scena::Rect box = label->getBoundingBox();
        // Counts the box's pixels within 24 of the text colour. More than 50 rules out a label
        // that drew nothing, and less than half the box rules out a solid block: a 100 by 20 box
        // must hold 51 to 999.
        int inked = 0;
        for (float x = box.minX(); x < box.maxX(); x += 1.0f) {
            for (float y = box.minY(); y < box.maxY(); y += 1.0f) {
                inked += Scena::Testing::near(Scena::Testing::pixelAt(frame, {x, y}),
                                              label->getTextColor(), 24)
                             ? 1
                             : 0;
            }
        }
        EXPECT_GT(inked, 50);
        EXPECT_LT(inked, int(box.size.width * box.size.height) / 2);
    }
}

TEST_F(DesktopLaunch, AFileThatIsNotAMapIsRefusedWithItsReason) {
    // Read as a little-endian 32-bit number, the first four bytes, 68 65 6c 6c, make 0x6c6c6568,
    // the 1819043176 in the message below.
    writeFile("not-a-map", "hello");
    try {
        FloorNameScene::ReadFloorName(writable() / "not-a-map");
        FAIL() << "not a map";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "not a map file") << "a size of 1819043176 bytes, from \"hell\"";
    }
    try {
        FloorNameScene::ReadFloorName(writable() / "missing.map");
        FAIL() << "no file";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "could not open map file");
    }
}

} // namespace
} // namespace AppTesting
