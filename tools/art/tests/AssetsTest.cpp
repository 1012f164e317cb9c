#include "app/GameApplication.h"
#include "core/level/elements/ElementDictionaries.h"
#include "engine/assets/FileUtils.h"
#include "engine/assets/FontMeasurer.h"
#include "engine/assets/PictureDecoder.h"
#include "engine/assets/SpriteFrame.h"
#include "engine/assets/SpriteFrameCache.h"
#include "engine/assets/Texture2D.h"
#include "engine/assets/TextureCache.h"
#include "engine/base/Color.h"
#include "engine/nodes/Label.h"
#include "engine/render/FrameQuad.h"
#include "testsupport/engine/SceneTestFixture.h"
#include "tools/art/tests/AssetLists.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <gmock/gmock.h>
#include <iterator>
#include <map>
#include <set>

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

// A frame's picture at its full size, rows from the top, read back from its sheet as the
// renderer places it (trimmed, turned) and un-premultiplied.
Image FramePicture(const SpriteFrame& frame) {
    static std::map<std::string, Image> atlases;
    auto found = atlases.find(frame.getTextureName());
    if (found == atlases.end()) {
        const std::vector<uint8_t> bytes =
            FileBytes(std::filesystem::path(VELMORA_ASSET_ROOT) / frame.getTextureName());
        found = atlases.emplace(frame.getTextureName(), PictureDecoder::decode(bytes).image).first;
    }
    const Image& atlas = found->second;
    const Rect rect = frame.getRect();
    const bool turned = frame.isRotated();
    const int width = int(turned ? rect.size.height : rect.size.width);
    const int height = int(turned ? rect.size.width : rect.size.height);
    const Size full = frame.getOriginalSize();
    const int left = int(full.width / 2 + frame.getOffset().x - width / 2.0f);
    const int top = int(full.height / 2 - frame.getOffset().y - height / 2.0f);
    Image picture(int(full.width), int(full.height));
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Turned clockwise: picture column x is sheet row x, picture row y sheet column
            // (height - 1 - y).
            const int sx = int(rect.origin.x) + (turned ? height - 1 - y : x);
            const int sy = int(rect.origin.y) + (turned ? x : y);
            const uint8_t* from = atlas.pixel(sx, sy);
            uint8_t* to = picture.pixel(left + x, top + y);
            for (int c = 0; c < 3; ++c) {
                to[c] = from[3] == 0 ? 0 : uint8_t(std::min(255, from[c] * 255 / from[3]));
            }
            to[3] = from[3];
        }
    }
    return picture;
}

// The smallest box holding the picture's pixels of at least `alpha`: x0, y0, x1, y1 (rows from
// the top, ends excluded).
std::array<int, 4> OpaqueBox(const Image& picture, uint8_t alpha = 128) {
    std::array<int, 4> box{picture.width, picture.height, 0, 0};
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            if (picture.pixel(x, y)[3] >= alpha) {
                box = {std::min(box[0], x), std::min(box[1], y), std::max(box[2], x + 1),
                       std::max(box[3], y + 1)};
            }
        }
    }
    return box;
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

    // Every frame of the launch sheets with its entry in the names file.
    std::vector<std::pair<Velmora::Assets::PictureEntry, const SpriteFrame*>> SheetFrames() {
        LoadLaunchSheets();
        std::vector<std::pair<Velmora::Assets::PictureEntry, const SpriteFrame*>> frames;
        for (const PictureGroup& group : m_groups) {
            for (const auto& picture :
                 group.sheet ? group.pictures : std::vector<Velmora::Assets::PictureEntry>()) {
                frames.emplace_back(
                    picture, SpriteFrameCache::getInstance().getSpriteFrameByName(picture.name));
            }
        }
        return frames;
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
    for (const auto& [picture, frame] : SheetFrames()) {
        ASSERT_NE(frame, nullptr) << picture.name;
        const Size full(float(picture.width), float(picture.height));
        const FrameQuad quad =
            FrameQuad::of(*frame, Size(4096.0f, 4096.0f), Rect(0.0f, 0.0f, full.width, full.height),
                          false, false);
        for (const Vec2& corner : quad.corners) {
            EXPECT_GE(corner.x, 0.0f) << picture.name;
            EXPECT_GE(corner.y, 0.0f) << picture.name;
            EXPECT_LE(corner.x, full.width) << picture.name;
            EXPECT_LE(corner.y, full.height) << picture.name;
        }
    }
}

// Every name shows a picture of its own: no two frames of the sheets are the same pixels,
// even where one animation ends on the pose the next starts from.
TEST_F(Assets, FramesOfDifferentNamesAreDifferentPictures) {
    std::map<std::string, std::vector<std::string>> namesByPixels;
    for (const auto& [picture, frame] : SheetFrames()) {
        ASSERT_NE(frame, nullptr) << picture.name;
        const Image image = FramePicture(*frame);
        std::string key = std::to_string(image.width) + "x" + std::to_string(image.height);
        key.append(image.pixels.begin(), image.pixels.end());
        namesByPixels[key].push_back(picture.name);
    }
    for (auto& [pixels, names] : namesByPixels) {
        std::sort(names.begin(), names.end());
        EXPECT_EQ(names.size(), 1u) << "one picture under " << ::testing::PrintToString(names);
    }
}

// Frames the game places in a node of a known size: a door in its doorway, a grill over its
// floor cell. Their drawn part fills that box (asset pixels, within a few).
TEST_F(Assets, FramesThatFillTheirNodeCoverItsBox) {
    struct Row {
        const char* frame;
        int width, height;
    };
    const Row rows[] = {
        {"door_side.png", 160, 480},   // a 64 x 192 doorway at the assets' 0.4 scale
        {"spike_grill.png", 160, 160}, // the floor cell whose tile it replaces
    };
    LoadLaunchSheets();
    constexpr int kSlack = 6;
    for (const Row& row : rows) {
        const SpriteFrame* frame = SpriteFrameCache::getInstance().getSpriteFrameByName(row.frame);
        ASSERT_NE(frame, nullptr) << row.frame;
        ASSERT_EQ(frame->getOriginalSize(), Size(float(row.width), float(row.height))) << row.frame;
        const std::array<int, 4> box = OpaqueBox(FramePicture(*frame));
        EXPECT_LE(box[0], kSlack) << row.frame;
        EXPECT_LE(box[1], kSlack) << row.frame;
        EXPECT_GE(box[2], row.width - kSlack) << row.frame;
        EXPECT_GE(box[3], row.height - kSlack) << row.frame;
    }
}

// Hats that sit round the head (their attach points put the frame over it) leave the face
// clear: the box from the eyes to the chin, in frame pixels from the top left, of the
// character's standing frame under the hat's front picture.
TEST_F(Assets, HatsRoundTheHeadLeaveTheFaceClear) {
    struct Row {
        const char* frame;
        int x0, y0, x1, y1;
    };
    const Row rows[] = {
        {"hat_knight_helmet_front.png", 58, 48, 102, 82},
        {"hat_football_helmet_front.png", 31, 58, 75, 92},
        {"hat_sombrero_front.png", 74, 80, 120, 110},
        {"hat_gator_front.png", 38, 32, 92, 68},
    };
    LoadLaunchSheets();
    for (const Row& row : rows) {
        const SpriteFrame* frame = SpriteFrameCache::getInstance().getSpriteFrameByName(row.frame);
        ASSERT_NE(frame, nullptr) << row.frame;
        const Image picture = FramePicture(*frame);
        int covered = 0;
        for (int y = row.y0; y < row.y1; ++y) {
            for (int x = row.x0; x < row.x1; ++x) {
                covered += picture.pixel(x, y)[3] >= 128;
            }
        }
        const int area = (row.x1 - row.x0) * (row.y1 - row.y0);
        EXPECT_LE(covered, area / 20) << row.frame << " covers " << covered << " of " << area;
    }
}

// A lever at rest shows which way it is thrown: the whole knob lies inside every frame.
TEST_F(Assets, TheLeverKnobIsInsideEveryFrame) {
    LoadLaunchSheets();
    for (int i = 1; i <= 6; ++i) {
        const std::string name = "lever_000" + std::to_string(i) + ".png";
        const SpriteFrame* frame = SpriteFrameCache::getInstance().getSpriteFrameByName(name);
        ASSERT_NE(frame, nullptr) << name;
        const Image picture = FramePicture(*frame);
        int knob = 0;
        for (int y = 0; y < picture.height; ++y) {
            for (int x = 0; x < picture.width; ++x) {
                const uint8_t* p = picture.pixel(x, y);
                const bool red = p[0] > 200 && p[1] < 110;
                const bool green = p[1] > 180 && p[0] < 120;
                knob += p[3] > 200 && (red || green);
            }
        }
        // A whole knob inside its outline is about 250 pixels; a knob cut by the frame's edge
        // shows a sliver.
        EXPECT_GE(knob, 200) << name;
    }
}

// The game tints these parts; drawn in light values, the tint is the colour shown.
TEST_F(Assets, TintedFramesAreLightSoTheirTintIsTheColour) {
    struct Row {
        const char* frame;
        Color3B off, on;
    };
    const Row rows[] = {
        {"checkpoint_outline.png", {219, 143, 33}, {255, 255, 255}},
        {"checkpoint_base.png", {255, 214, 148}, {255, 214, 148}},
        {"checkpoint_t.png", {250, 173, 31}, {255, 255, 255}},
        {"checkpoint_triangle.png", {244, 177, 69}, {252, 192, 96}},
        {"checkpoint_light.png", {255, 222, 23}, {255, 222, 23}},
    };
    LoadLaunchSheets();
    for (const Row& row : rows) {
        const SpriteFrame* frame = SpriteFrameCache::getInstance().getSpriteFrameByName(row.frame);
        ASSERT_NE(frame, nullptr) << row.frame;
        const Image picture = FramePicture(*frame);
        double sum[3] = {0, 0, 0}, weight = 0;
        for (int y = 0; y < picture.height; ++y) {
            for (int x = 0; x < picture.width; ++x) {
                const uint8_t* p = picture.pixel(x, y);
                for (int c = 0; c < 3; ++c) {
                    sum[c] += p[c] * double(p[3]);
                }
                weight += p[3];
            }
        }
        ASSERT_GT(weight, 0.0) << row.frame;
        for (const Color3B& tint : {row.off, row.on}) {
            const uint8_t wanted[3] = {tint.r, tint.g, tint.b};
            for (int c = 0; c < 3; ++c) {
                const double shown = sum[c] / weight * wanted[c] / 255.0;
                EXPECT_NEAR(shown, wanted[c], 24.0) << row.frame << " channel " << c;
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
