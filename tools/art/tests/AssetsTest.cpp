#include "app/GameApplication.h"
#include "core/level/elements/ElementDictionaries.h"
#include "engine/assets/FileUtils.h"
#include "engine/assets/FontMeasurer.h"
#include "engine/assets/SpriteFrame.h"
#include "engine/assets/SpriteFrameCache.h"
#include "engine/assets/Texture2D.h"
#include "engine/assets/TextureCache.h"
#include "engine/nodes/Label.h"
#include "engine/render/FrameQuad.h"
#include "testsupport/engine/SceneTestFixture.h"
#include "tools/art/tests/AssetLists.h"

#include <filesystem>
#include <fstream>
#include <gmock/gmock.h>
#include <iterator>

namespace Scena::Testing {
namespace {

using Velmora::Assets::PictureGroup;
using Velmora::Assets::ReadPictureGroups;

// The sheets the application adds to the frame cache at launch, in that order.
const std::vector<std::string> kLaunchSheets(GameApplication::SpriteSheets.begin(),
                                             GameApplication::SpriteSheets.end());

std::vector<uint8_t> FileBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
}

// The generated asset root of this build, as the game and the tools see it.
class Assets : public SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        m_oldRoot = FileUtils::getInstance().getAssetRoot();
        FileUtils::getInstance().setAssetRoot(VELMORA_ASSET_ROOT);
        m_groups = ReadPictureGroups("tools/art/frames.txt");
    }
    void TearDown() override {
        SpriteFrameCache::getInstance().removeSpriteFrames();
        FontMeasurer::clearCache();
        FileUtils::getInstance().setAssetRoot(m_oldRoot);
        SceneTest::TearDown();
    }

    void LoadLaunchSheets() {
        for (const std::string& sheet : kLaunchSheets) {
            ASSERT_TRUE(SpriteFrameCache::getInstance().addSpriteFramesWithFile(sheet)) << sheet;
        }
    }

    std::vector<PictureGroup> m_groups;
    std::string m_oldRoot;
};

TEST_F(Assets, TheNamesFileListsTheLaunchSheetsInLaunchOrder) {
    std::vector<std::string> sheets;
    for (const PictureGroup& group : m_groups) {
        if (group.sheet) {
            sheets.push_back(group.path);
        }
    }
    EXPECT_EQ(sheets, kLaunchSheets);
}

TEST_F(Assets, EveryFrameOfTheNamesFileIsInItsSheetWithItsSizeInsideItsAtlas) {
    for (const PictureGroup& group : m_groups) {
        if (!group.sheet) {
            continue;
        }
        SpriteFrameCache& cache = SpriteFrameCache::getInstance();
        cache.removeSpriteFrames();
        ASSERT_TRUE(cache.addSpriteFramesWithFile(group.path)) << group.path;
        EXPECT_EQ(cache.size(), group.pictures.size()) << group.path << " holds other frames";
        for (const auto& picture : group.pictures) {
            const SpriteFrame* frame = cache.getSpriteFrameByName(picture.name);
            ASSERT_NE(frame, nullptr) << picture.name << " is missing from " << group.path;
            const Size size = frame->getOriginalSize();
            EXPECT_EQ(size.width, float(picture.width)) << picture.name;
            EXPECT_EQ(size.height, float(picture.height)) << picture.name;
            const Texture2D* atlas = TextureCache::getInstance().addImage(frame->getTextureName());
            ASSERT_FALSE(atlas->isPlaceholder())
                << group.path << " has no atlas at " << frame->getTextureName() << ": "
                << atlas->getError();
            const Rect rect = frame->getRect();
            EXPECT_LE(rect.maxX(), atlas->getContentSize().width) << picture.name;
            EXPECT_LE(rect.maxY(), atlas->getContentSize().height) << picture.name;
        }
    }
}

// The largest texture side that every GL ES 2 driver of the target machines takes, and what
// the launch sheets may hold decoded together.
constexpr float kLargestSheetSide = 4096.0f;
constexpr double kSheetBudgetBytes = 128'000'000.0;

TEST_F(Assets, TheSheetsFitTheLargestTextureSideAndTheMemoryBudgetTogether) {
    double bytes = 0.0;
    for (const PictureGroup& group : m_groups) {
        if (!group.sheet) {
            continue;
        }
        SpriteFrameCache& cache = SpriteFrameCache::getInstance();
        cache.removeSpriteFrames();
        ASSERT_TRUE(cache.addSpriteFramesWithFile(group.path)) << group.path;
        const SpriteFrame* frame = cache.getSpriteFrameByName(group.pictures.front().name);
        ASSERT_NE(frame, nullptr) << group.path;
        const Size atlas =
            TextureCache::getInstance().addImage(frame->getTextureName())->getContentSize();
        EXPECT_LE(atlas.width, kLargestSheetSide) << group.path;
        EXPECT_LE(atlas.height, kLargestSheetSide) << group.path;
        bytes += double(atlas.width) * double(atlas.height) * 4.0;
    }
    EXPECT_LE(bytes, kSheetBudgetBytes) << "the sheets decode to " << bytes / 1e6 << " MB";
}

// Trimmed and turned frames still draw their picture inside the box of their full size.
TEST_F(Assets, EveryPackedFrameDrawsInsideItsFullBox) {
    LoadLaunchSheets();
    for (const PictureGroup& group : m_groups) {
        for (const auto& picture :
             group.sheet ? group.pictures : std::vector<Velmora::Assets::PictureEntry>()) {
            const SpriteFrame* frame =
                SpriteFrameCache::getInstance().getSpriteFrameByName(picture.name);
            ASSERT_NE(frame, nullptr) << picture.name;
            const Size full(float(picture.width), float(picture.height));
            const FrameQuad quad =
                FrameQuad::of(*frame, Size(4096.0f, 4096.0f),
                              Rect(0.0f, 0.0f, full.width, full.height), false, false);
            for (const Vec2& corner : quad.corners) {
                EXPECT_GE(corner.x, 0.0f) << picture.name;
                EXPECT_GE(corner.y, 0.0f) << picture.name;
                EXPECT_LE(corner.x, full.width) << picture.name;
                EXPECT_LE(corner.y, full.height) << picture.name;
            }
        }
    }
}

TEST_F(Assets, EveryFrameTheElementDictionariesNameIsInALaunchSheet) {
    LoadLaunchSheets();
    auto expectFrames = [](const auto& dict) {
        for (const auto& [kind, properties] : dict) {
            if (!properties.spriteFrameName.empty()) {
                EXPECT_TRUE(
                    SpriteFrameCache::getInstance().hasSpriteFrame(properties.spriteFrameName))
                    << "kind " << kind << " shows " << properties.spriteFrameName;
            }
        }
    };
    expectFrames(Zaro::GetTileElementDict());
    expectFrames(Zaro::GetFreeElementDict());
}

TEST_F(Assets, EverySinglePictureIsAPngOfItsSize) {
    for (const PictureGroup& group : m_groups) {
        for (const auto& picture :
             group.sheet ? std::vector<Velmora::Assets::PictureEntry>() : group.pictures) {
            const std::string path = group.path + picture.name;
            const Texture2D* decoded = TextureCache::getInstance().addImage(path);
            ASSERT_FALSE(decoded->isPlaceholder()) << path << ": " << decoded->getError();
            EXPECT_EQ(decoded->getContentSize(), Size(float(picture.width), float(picture.height)))
                << path;
        }
    }
}

TEST_F(Assets, EveryFontNameLoadsInALabelThroughFreeType) {
    for (const std::string font :
         {"fonts/riffic.ttf", "fonts/boogaloo.ttf", "fonts/din_alternate.ttf", "fonts/loaded.ttf",
          "fonts/texasled.ttf"}) {
        Label* wide = Label::createWithTTF("WWWW", font, 40.0f);
        Label* narrow = Label::createWithTTF("iiii", font, 40.0f);
        ASSERT_NE(wide, nullptr) << font;
        ASSERT_NE(narrow, nullptr) << font;
        // Fixed metrics give every character the same advance.
        EXPECT_GT(wide->getContentSize().width, narrow->getContentSize().width) << font;
    }
    EXPECT_THAT(m_log, ::testing::Not(::testing::Contains(::testing::HasSubstr("fixed metrics"))));
    EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(VELMORA_ASSET_ROOT) /
                                        "fonts/LICENSE-DejaVu.txt"));
}

TEST_F(Assets, TheCommittedContactSheetIsWhatTheGeneratorWrites) {
    const std::vector<uint8_t> committed = FileBytes("docs/contact-sheets/vivav.png");
    ASSERT_FALSE(committed.empty());
    EXPECT_TRUE(committed == FileBytes(std::filesystem::path(VELMORA_CONTACT_ROOT) / "vivav.png"))
        << "docs/contact-sheets/vivav.png differs from the generated one; copy it from the build";
}

} // namespace
} // namespace Scena::Testing
