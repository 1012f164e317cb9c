/*
 * Draws test scenes into one offscreen surface shared by the whole process and judges the pixels
 * that come back. SetUp shrinks the screen and loads the sample sheet, offscreen() makes the
 * surface on first use, and TearDown drops this test's textures while keeping the surface. The
 * free functions then read a single pixel, compare colours within a tolerance, or hold a whole
 * frame against a stored picture.
 */
#include "testsupport/engine/RenderTestFixture.h"

#include "engine/assets/FileUtils.h"
#include "engine/assets/PictureDecoder.h"
#include "engine/assets/PngWriter.h"
#include "engine/assets/SpriteFrameCache.h"
#include "engine/assets/TextureCache.h"
#include "engine/render/sample/SampleAssets.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdlib.h>

namespace Scena::Testing {

namespace {

// A function-local static is empty until a test first draws, so tests that draw nothing never pay
// for a context.
std::unique_ptr<OffscreenRenderer>& surface() {
    static std::unique_ptr<OffscreenRenderer> offscreen;
    return offscreen;
}

// Lets the surface go before the process ends, while SDL still runs.
class SurfaceRelease : public ::testing::Environment {
public:
    // Mesa's software rasteriser draws on the test's own thread: its worker threads, still
    // winding down at exit, can trip the leak checker's pass over all threads.
    void SetUp() override { ::setenv("LP_NUM_THREADS", "0", 0); }
    void TearDown() override { surface().reset(); }
};

// The variable exists only to run the registration before main starts the tests. GoogleTest owns
// the environment and deletes it.
[[maybe_unused]] const auto* const g_surfaceRelease =
    ::testing::AddGlobalTestEnvironment(new SurfaceRelease);

std::string describe(const Color4B& c) {
    char text[32];
    std::snprintf(text, sizeof(text), "(%d, %d, %d, %d)", c.r, c.g, c.b, c.a);
    return text;
}

} // namespace

// The base comes first: it empties the caches and sets the default screen, so it would undo the
// size and the sheet set below. The asset root must also stand before the sheet is written and
// loaded.
void RenderTest::SetUp() {
    SceneTest::SetUp();
    director().setFrameSize(Size(kSide, kSide));
    director().setDesignResolutionSize(kSide, kSide, ResolutionPolicy::NoBorder);
    m_assets = std::make_unique<ScratchAssetRoot>("scena-render");
    ASSERT_EQ(Sample::SampleAssets::write(m_assets->path()), "");
    ASSERT_TRUE(
        SpriteFrameCache::getInstance().addSpriteFramesWithFile(Sample::SampleAssets::kSheet));
}

void RenderTest::TearDown() {
    m_assets.reset();
    // What the renderer still holds of this test's pictures goes before the count of objects.
    director().end();
    // Order matters: the ended scene and the cache must let go of their textures before the
    // renderer is asked to free those no longer used. The base TearDown counts live objects last.
    TextureCache::getInstance().removeAllTextures();
    if (surface()) {
        surface()->renderer().releaseUnusedTextures();
    }
    SceneTest::TearDown();
}

OffscreenRenderer& RenderTest::offscreen() {
    if (!surface()) {
        surface() = std::make_unique<OffscreenRenderer>(kSide, kSide);
    }
    // Runs on every call, and draw() comes through here, so a clear colour set earlier is
    // overwritten with opaque black. For another background, keep the returned reference, set the
    // colour and draw through it.
    surface()->renderer().setClearColor(Color4B{0, 0, 0, 255});
    return *surface();
}

void releaseOffscreen() {
    surface().reset();
}

std::string testNameOf(const std::string& name) {
    std::string out = name;
    for (char& c : out) {
        // The cast matters because isalnum is undefined for negative char values. Different names
        // can come out alike: "a b" and "a-b" both give "a_b".
        if (!std::isalnum(static_cast<unsigned char>(c))) {
            c = '_';
        }
    }
    return out;
}

Color4B pixelAt(const Image& image, const Vec2& world) {
    const int x = int(std::floor(world.x));
    // World y grows upward while image rows run downward: in a frame 256 high, world y 0.5 is row
    // 255 and 255.5 is row 0. Floor, unlike truncation, sends -0.5 to -1, so points just outside
    // are not taken for the edge pixel.
    const int y = image.height - 1 - int(std::floor(world.y));
    if (x < 0 || y < 0 || x >= image.width || y >= image.height) {
        // Outside the frame the answer has alpha 0, which near() tells apart from the opaque black
        // background.
        return Color4B{0, 0, 0, 0};
    }
    const uint8_t* p = image.pixel(x, y);
    return Color4B{p[0], p[1], p[2], p[3]};
}

::testing::AssertionResult near(const Color4B& actual, const Color4B& expected, int tolerance) {
    const int channels[][2] = {{actual.r, expected.r},
                               {actual.g, expected.g},
                               {actual.b, expected.b},
                               {actual.a, expected.a}};
    for (const auto& channel : channels) {
        if (std::abs(channel[0] - channel[1]) > tolerance) {
            return ::testing::AssertionFailure()
                   << describe(actual) << " where " << describe(expected) << " (within "
                   << tolerance << ") was expected";
        }
    }
    return ::testing::AssertionSuccess();
}

int maxDifference(const Image& a, const Image& b, std::size_t* where) {
    int worst = 0;
    // Stops at the end of the shorter picture, so the sizes have to be compared beforehand, as
    // matchesGolden does. `where` receives a byte index, the first one with the largest
    // difference, and stays untouched when the frames are equal.
    for (std::size_t i = 0; i < a.pixels.size() && i < b.pixels.size(); ++i) {
        const int difference = std::abs(int(a.pixels[i]) - int(b.pixels[i]));
        if (difference > worst) {
            worst = difference;
            if (where != nullptr) {
                *where = i;
            }
        }
    }
    return worst;
}

::testing::AssertionResult matchesGolden(const Image& image, const std::string& name,
                                         int tolerance) {
    // The path is relative, so the tests must run from the folder that contains engine/.
    const std::string path = "engine/render/tests/golden/" + name + ".png";
    const char* update = std::getenv("VELMORA_UPDATE_GOLDEN");
    // Only the exact value "1" switches to writing; the test then passes without any comparison.
    if (update != nullptr && std::string(update) == "1") {
        const std::string error = PngWriter::write(image, path);
        if (!error.empty()) {
            return ::testing::AssertionFailure() << error;
        }
        return ::testing::AssertionSuccess();
    }
    std::ifstream in(path, std::ios::binary);
    const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                                     std::istreambuf_iterator<char>());
    const DecodedPicture golden = PictureDecoder::decode(bytes);
    const std::string actualPath =
        (std::filesystem::temp_directory_path() / (name + ".actual.png")).string();
    if (!golden.error.empty()) {
        PngWriter::write(image, actualPath);
        return ::testing::AssertionFailure()
               << path << ": " << golden.error << " (frame drawn: " << actualPath << ")";
    }
    if (golden.image.width != image.width || golden.image.height != image.height) {
        return ::testing::AssertionFailure() << path << " has another size";
    }
    std::size_t worstAt = 0;
    const int worst = maxDifference(image, golden.image, &worstAt);
    if (worst > tolerance) {
        PngWriter::write(image, actualPath);
        // Four bytes make a pixel: with a width of 256, byte 1030 belongs to pixel 257, reported
        // as (1, 1).
        const std::size_t pixel = worstAt / 4;
        return ::testing::AssertionFailure()
               << path << " differs by " << worst << " at pixel (" << pixel % image.width << ", "
               << pixel / image.width << "); frame drawn: " << actualPath;
    }
    return ::testing::AssertionSuccess();
}

} // namespace Scena::Testing
