// Where a picture's pixels live: in the GPU once uploaded, read again from the file where a
// later context needs them, and handed to the GPU at preload time while a renderer lives.
#include "engine/assets/Texture2D.h"
#include "engine/assets/TextureCache.h"
#include "engine/nodes/Sprite.h"
#include "engine/render/sample/SampleAssets.h"
#include "testsupport/engine/RenderTestFixture.h"

#include <filesystem>
#include <gmock/gmock.h>

namespace Scena::Testing {
namespace {

class TexturePixels : public RenderTest {
protected:
    // A running scene with one frame of the sample sheet in its middle.
    Scene* sceneShowing(const char* frame) {
        Scene* root = runScene();
        Sprite* sprite = Sprite::createWithSpriteFrameName(frame);
        // An assertion cannot be used in a function that returns a value, so the null check below
        // keeps a missing frame from crashing the test.
        EXPECT_NE(sprite, nullptr) << frame;
        if (sprite != nullptr) {
            sprite->setPosition(128, 128);
            root->addChild(sprite);
        }
        return root;
    }
};

// Both the key in the texture cache and the path below the assets folder, so one constant finds
// the texture and the file.
constexpr const char* kSheetPicture = "sample/sheet.png";

Color4B opaque(const Color3B& colour) {
    return Color4B{colour.r, colour.g, colour.b, 255};
}

TEST_F(TexturePixels, AnUploadedPictureLetsItsPixelsGoAndANewContextReadsThemAgain) {
    Scene* root = sceneShowing("swatch.png");
    const Image first = draw(*root);
    EXPECT_TRUE(near(pixelAt(first, Vec2(128, 128)), opaque(Sample::SampleAssets::kSwatch)));
    const Texture2D* texture = TextureCache::getInstance().getTextureForKey(kSheetPicture);
    ASSERT_NE(texture, nullptr);
    // Holds only after a draw, since that is what uploads the picture.
    EXPECT_FALSE(texture->hasPixels()) << "the GPU holds them";
    EXPECT_EQ(texture->getContentSize(), Size(128, 80));

    // The texture has no pixels left in memory now, so the next draw, in a new context, has to go
    // back to the file.
    releaseOffscreen();
    const Image again = draw(*root);
    EXPECT_TRUE(near(pixelAt(again, Vec2(128, 128)), opaque(Sample::SampleAssets::kSwatch)))
        << "the new context read the file again";
    // An empty log shows that the second reading met no error.
    EXPECT_TRUE(m_log.empty());
}

TEST_F(TexturePixels, APictureGoneFromItsFileDrawsAsThePlaceholderInANewContext) {
    Scene* root = sceneShowing("swatch.png");
    draw(*root);
    // The first draw has already read the file, so its absence matters only to the context made
    // after the release.
    std::filesystem::remove(m_assets->path() / kSheetPicture);
    releaseOffscreen();
    const Image again = draw(*root);
    EXPECT_THAT(m_log, ::testing::ElementsAre("picture sample/sheet.png: file not found"));
    // The wide tolerance of 40 makes this negative check stricter: even a colour merely close to
    // the swatch fails.
    EXPECT_FALSE(near(pixelAt(again, Vec2(128, 128)), opaque(Sample::SampleAssets::kSwatch), 40))
        << "no stale pixels";
}

TEST_F(TexturePixels, PreloadedPicturesGoToTheGpuAsTheyJoinTheCache) {
    // Called for its effect: a renderer must exist before the preload for the pictures to be
    // uploaded at once.
    offscreen();
    TextureCache& cache = TextureCache::getInstance();
    cache.preloadImages({kSheetPicture});
    const Texture2D* texture = cache.getTextureForKey(kSheetPicture);
    ASSERT_NE(texture, nullptr);
    EXPECT_FALSE(texture->isPlaceholder());
    // Nothing has been drawn yet, so the preload itself must have handed the pixels over.
    EXPECT_FALSE(texture->hasPixels()) << "uploaded at once";

    // Another frame of the same sheet, drawn to show that the early upload holds the right pixels.
    Scene* root = sceneShowing("panel.png");
    const Image frame = draw(*root);
    EXPECT_TRUE(near(pixelAt(frame, Vec2(128, 128)), opaque(Sample::SampleAssets::kPanel)));
}

} // namespace
} // namespace Scena::Testing
