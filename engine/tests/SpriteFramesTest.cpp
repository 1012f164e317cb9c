/*
 * Checks the way from asset files to sprites: sheets and manifests fill the shared
 * SpriteFrameCache, sprites take their size from frames or pictures, and FileUtils decides which
 * names may be read. The picture tests work in a scratch root with files they write themselves,
 * while the sheet tests feed text straight to the parser. The texture tests replace the loader, so
 * they need no files and control when replies arrive. The caches and FileUtils are shared objects,
 * so state set in one step is still there in the next.
 */
#include "engine/assets/FileUtils.h"
#include "engine/assets/PngWriter.h"
#include "engine/assets/PropertyList.h"
#include "engine/assets/SpriteFrame.h"
#include "engine/assets/SpriteFrameCache.h"
#include "engine/assets/Texture2D.h"
#include "engine/assets/TextureCache.h"
#include "engine/nodes/DrawList.h"
#include "engine/nodes/Sprite.h"
#include "testsupport/engine/SceneTestFixture.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <gmock/gmock.h>
#include <memory>

namespace Scena::Testing {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

// The same data under two sets of keys: the first frame uses `frame`, `offset`, `rotated` and
// `sourceSize`, the second `textureRect`, `spriteOffset`, `textureRotated` and `spriteSourceSize`.
// The escaped ampersand in the second name has to come out as a plain one.
constexpr const char* kSheet = R"(<?xml version="1.0" encoding="UTF-8"?>
<!DOCTYPE plist PUBLIC "-//Apple//DTD PLIST 1.0//EN" "http://www.apple.com/DTDs/PropertyList-1.0.dtd">
<plist version="1.0">
    <dict>
        <key>frames</key>
        <dict>
            <key>door_1.png</key>
            <dict>
                <key>frame</key>
                <string>{{2,4},{100,50}}</string>
                <key>offset</key>
                <string>{-1.5,2}</string>
                <key>rotated</key>
                <true/>
                <key>sourceColorRect</key>
                <string>{{0,0},{50,100}}</string>
                <key>sourceSize</key>
                <string>{60,110}</string>
            </dict>
            <key>door &amp; frame.png</key>
            <dict>
                <key>textureRect</key>
                <string>{{10,20},{30,40}}</string>
                <key>spriteOffset</key>
                <string>{0,0}</string>
                <key>textureRotated</key>
                <false/>
                <key>spriteSourceSize</key>
                <string>{32,44}</string>
            </dict>
        </dict>
        <key>metadata</key>
        <dict>
            <key>format</key>
            <integer>2</integer>
            <key>textureFileName</key>
            <string>doors.png</string>
        </dict>
    </dict>
</plist>
)";

using SpriteFrames = SceneTest;

TEST_F(SpriteFrames, ASheetFillsTheCacheInEitherLayout) {
    SpriteFrameCache& cache = SpriteFrameCache::getInstance();
    // The second argument is the path of the list itself. Its folder is put before the picture
    // name in the metadata, which turns `doors.png` into `2D/doors.png`.
    ASSERT_TRUE(cache.addSpriteFramesWithContents(kSheet, "2D/doors.plist"));
    EXPECT_EQ(cache.size(), 2u);

    SpriteFrame* door = cache.getSpriteFrameByName("door_1.png");
    ASSERT_NE(door, nullptr);
    // The rectangle is kept as written in the list, 100 by 50, although the frame is rotated;
    // width and height are not swapped.
    EXPECT_EQ(door->getRect(), Rect(2, 4, 100, 50));
    EXPECT_EQ(door->getOriginalSize(), Size(60, 110));
    EXPECT_EQ(door->getOffset(), Vec2(-1.5f, 2));
    EXPECT_TRUE(door->isRotated());
    EXPECT_EQ(door->getTextureName(), "2D/doors.png") << "the picture sits next to its list";

    SpriteFrame* other = cache.getSpriteFrameByName("door & frame.png");
    ASSERT_NE(other, nullptr);
    EXPECT_EQ(other->getRect(), Rect(10, 20, 30, 40));
    EXPECT_EQ(other->getOriginalSize(), Size(32, 44));
    EXPECT_FALSE(other->isRotated());

    Sprite* sprite = Sprite::createWithSpriteFrameName("door_1.png");
    ASSERT_NE(sprite, nullptr);
    // The sprite takes the original size, 60 by 110, and not the 100 by 50 that the picture covers
    // in the sheet.
    EXPECT_EQ(sprite->getContentSize(), Size(60, 110));
    // The same object as in the cache, not a copy of it.
    EXPECT_EQ(sprite->getSpriteFrame(), door);
}

TEST_F(SpriteFrames, MalformedSheetsAddNothing) {
    const std::string good = kSheet;
    // Rows go from no text at all, through well-formed lists with wrong content, to input meant to
    // exhaust a recursive parser. Each must be refused as a whole.
    const std::pair<const char*, std::string> rows[] = {
        {"empty", ""},
        {"not a property list", "frames: door_1.png"},
        {"cut short", good.substr(0, good.size() / 2)},
        {"no frames", "<plist><dict><key>metadata</key><dict/></dict></plist>"},
        {"a frame without a rectangle",
         "<plist><dict><key>frames</key><dict><key>a</key><dict/></dict></dict></plist>"},
        {"a rectangle with three numbers",
         "<plist><dict><key>frames</key><dict><key>a</key><dict><key>frame</key>"
         "<string>{{1,2},{3}}</string></dict></dict></dict></plist>"},
        {"a negative size", "<plist><dict><key>frames</key><dict><key>a</key><dict><key>frame</key>"
                            "<string>{{1,2},{-3,4}}</string></dict></dict></dict></plist>"},
        {"nesting without end", std::string(100000, '<')},
        {"deep nesting",
         [] {
             // 200 arrays opened and none closed, so the parser meets the depth before it could
             // meet the missing ends.
             std::string deep = "<plist>";
             for (int i = 0; i < 200; ++i) {
                 deep += "<array>";
             }
             return deep;
         }()},
    };
    for (const auto& [name, contents] : rows) {
        EXPECT_FALSE(SpriteFrameCache::getInstance().addSpriteFramesWithContents(contents, "x"))
            << name;
        // A size of zero shows that a list refused halfway leaves no frames behind. The cache is
        // shared by the rows, so a leftover would also fail the rows after it.
        EXPECT_EQ(SpriteFrameCache::getInstance().size(), 0u) << name;
    }
}

TEST_F(SpriteFrames, AManifestGivesNamedSizes) {
    SpriteFrameCache& cache = SpriteFrameCache::getInstance();
    // A manifest line is a name, a width and a height. Lines starting with `#` and empty lines are
    // skipped, and sizes may be fractions.
    ASSERT_TRUE(cache.addSpriteFramesWithManifest("# test frames\nA.png 10 20\n\nB.png 3.5 4\n",
                                                  "sheet.png"));
    EXPECT_EQ(cache.getSpriteFrameByName("B.png")->getOriginalSize(), Size(3.5f, 4));
    // The height is missing, so the manifest is refused and the name does not enter the cache.
    EXPECT_FALSE(cache.addSpriteFramesWithManifest("C.png 10\n", "sheet.png"));
    EXPECT_FALSE(cache.hasSpriteFrame("C.png"));
}

// A content size set by hand: the picture stretches over it, or keeps its size centred on it.
TEST_F(SpriteFrames, ASpriteStretchesItsPictureUnlessStretchingIsOff) {
    Scene* scene = runScene();
    Sprite* sprite = Sprite::createWithSpriteFrame(SpriteFrame::create("f", Rect(0, 0, 10, 20)));
    scene->addChild(sprite);
    EXPECT_TRUE(sprite->isStretchEnabled());
    sprite->setContentSize(Size(40, 40));
    EXPECT_EQ(buildDrawList(*scene).items.at(0).picture, Rect(0, 0, 40, 40));
    sprite->setStretchEnabled(false);
    // Centred in 40 by 40, a 10 by 20 picture starts at (40 - 10) / 2 = 15 and (40 - 20) / 2 = 10.
    EXPECT_EQ(buildDrawList(*scene).items.at(0).picture, Rect(15, 10, 10, 20));
    EXPECT_EQ(sprite->getContentSize(), Size(40, 40));
}

TEST_F(SpriteFrames, UnknownNamesGiveNullOrInStrictModeFailLoudly) {
    EXPECT_EQ(SpriteFrameCache::getInstance().getSpriteFrameByName("missing.png"), nullptr);
    EXPECT_EQ(Sprite::createWithSpriteFrameName("missing.png"), nullptr);
    // A sprite without a picture, to show that changing the frame by an unknown name reports
    // failure with false.
    Sprite* sprite = Sprite::create();
    EXPECT_FALSE(sprite->setSpriteFrame("missing.png"));
    // Strict mode is a setting of the shared cache, yet it reaches the sprite's factory, which
    // throws now instead of returning null.
    SpriteFrameCache::getInstance().setStrict(true);
    EXPECT_THROW(Sprite::createWithSpriteFrameName("missing.png"), std::runtime_error);
}

// A scene test with its own asset root on disk. Names in the tests are relative to that root, and
// pictures go into its `2D` folder.
class PictureFiles : public SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        // Per process and test: the suites of each build run side by side.
        m_scratch = std::make_unique<ScratchAssetRoot>("scena-assets");
        m_root = m_scratch->path();
        // Output streams do not create folders, so the folder has to exist before a test writes
        // into it.
        std::filesystem::create_directories(m_root / "2D");
    }
    void TearDown() override {
        m_scratch.reset();
        SceneTest::TearDown();
    }
    void writePng(const std::string& name, int width, int height) {
        // The writer returns an error text, and an empty one means success. The assertion ends
        // this helper but not the test that called it. The pixels stay blank, as the tests look at
        // sizes alone.
        ASSERT_EQ(PngWriter::write(Image(width, height), (m_root / name).string()), "");
    }

    std::unique_ptr<ScratchAssetRoot> m_scratch;
    std::filesystem::path m_root;
};

TEST_F(PictureFiles, ASpriteFromAFileTakesThePictureSizeAndFollowsANewPicture) {
    writePng("2D/panel.png", 300, 120);
    writePng("2D/icon.png", 16, 16);
    std::ofstream(m_root / "2D/not_a_picture.png") << "text";
    Sprite* sprite = Sprite::create("2D/panel.png");
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->getContentSize(), Size(300, 120));
    // A new picture replaces the content size as well: 300 by 120 becomes 16 by 16.
    EXPECT_TRUE(sprite->setTexture("2D/icon.png"));
    EXPECT_EQ(sprite->getContentSize(), Size(16, 16));
    for (const char* bad : {"2D/missing.png", "2D/not_a_picture.png"}) {
        // A picture that cannot be had still gives a sprite, so callers get something to place;
        // the reason goes to the log.
        Sprite* placeholder = Sprite::create(bad);
        ASSERT_NE(placeholder, nullptr) << bad;
        EXPECT_EQ(placeholder->getContentSize(), Size(16, 16)) << bad << ": the placeholder";
    }
    // Exactly two lines in the order of the loop, so the two good pictures logged nothing.
    EXPECT_THAT(m_log, ElementsAre(HasSubstr("2D/missing.png: file not found"),
                                   HasSubstr("2D/not_a_picture.png: not a PNG file")));
}

TEST_F(PictureFiles, AssetNamesStayUnderTheRoot) {
    writePng("2D/panel.png", 1, 1);
    FileUtils& files = FileUtils::getInstance();
    EXPECT_TRUE(files.isFileExist("2D/panel.png"));
    EXPECT_FALSE(files.isFileExist("2D/missing.png"));
    EXPECT_TRUE(files.getDataFromFile("2D/missing.png").empty());
    // The second name first goes down into `2D` and then up twice, so it ends above the root
    // although it starts inside. A full path and an empty name are refused too.
    for (const char* refused : {"../outside.png", "2D/../../outside.png", "/etc/passwd", ""}) {
        EXPECT_EQ(files.fullPathForFilename(refused), "") << refused;
        EXPECT_TRUE(files.getDataFromFile(refused).empty()) << refused;
    }
    // The name is appended to the root as it stands: a harmless `./` is accepted and stays in the
    // result.
    EXPECT_EQ(files.fullPathForFilename("2D/./panel.png"), m_root.string() + "/2D/./panel.png");
}

// Save files are asked about by their full path under the writable folder; the paths the
// layer hands out come back to it; every other full path stays refused.
TEST_F(PictureFiles, FullPathsUnderTheWritableFolderOrHandedOutAreFound) {
    writePng("2D/panel.png", 1, 1);
    FileUtils& files = FileUtils::getInstance();
    files.setWritablePath((m_root / "saves").string());
    // Read back rather than reused, because the names below are appended to it directly and need
    // the closing slash that was not in the path set above.
    const std::string saves = files.getWritablePath();
    std::ofstream(saves + "character.bin", std::ios::binary) << "abc";
    // This file exists, so the row that steps out to it fails because of the step and not because
    // nothing is there.
    std::ofstream(m_root / "outside.bin") << "not a save";
    struct Row {
        const char* name;
        std::string path;
        bool found;
    };
    const Row rows[] = {
        {"a save by its full path", saves + "character.bin", true},
        {"a missing save", saves + "missing.bin", false},
        {"an asset's handed-out path", files.fullPathForFilename("2D/panel.png"), true},
        {"a step out of the writable folder", saves + "../outside.bin", false},
        {"a full path elsewhere", "/etc/passwd", false},
        {"the folder itself", saves, false},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(files.isFileExist(row.path), row.found) << row.name;
        // Reading has to agree with asking: what is reported as absent must give no bytes either.
        EXPECT_EQ(files.getDataFromFile(row.path).empty(), !row.found) << row.name;
    }
    EXPECT_EQ(files.getStringFromFile(saves + "character.bin"), "abc");
    EXPECT_EQ(saves.front(), '/') << "a full path, told apart from asset names";
    // FileUtils outlives the test, so it must not go on pointing into a scratch folder that
    // TearDown gives up.
    files.setWritablePath("writable/");
}

// A bounded read gives at most the limit, and a limit far above the file costs only the
// file: the readers of pictures and maps pass a limit of tens of megabytes.
TEST_F(PictureFiles, ABoundedReadHoldsNoMoreThanTheFileAndTheLimit) {
    const std::string bytes(3000, 'x');
    std::ofstream(m_root / "data.bin", std::ios::binary) << bytes;
    struct Row {
        const char* name;
        std::size_t limit, size;
    };
    // The limits lie on both sides of the file's 3000 bytes, with one at the exact size and one a
    // byte above, where an error by one would show.
    const Row rows[] = {
        {"a limit far above the file", 64u << 20, 3000},
        {"a limit one above the file", 3001, 3000},
        {"a limit of the file's size", 3000, 3000},
        {"a limit below the file", 1000, 1000},
        {"a limit of nothing", 0, 0},
    };
    for (const Row& row : rows) {
        const std::vector<uint8_t> data =
            FileUtils::getInstance().getDataFromFile("data.bin", row.limit);
        EXPECT_EQ(data.size(), row.size) << row.name;
        // The result is at most 3000 bytes in each row, so the larger term here is 1 MiB. A buffer
        // reserved for the full 64 MiB limit would break the bound, while modest growth passes.
        EXPECT_LE(data.capacity(), std::max<std::size_t>(row.size + 1, 1u << 20)) << row.name;
        // Holds for an empty result as well, so the row with a limit of nothing needs no special
        // case.
        EXPECT_TRUE(std::all_of(data.begin(), data.end(), [](uint8_t b) { return b == 'x'; }))
            << row.name;
    }
}

// A sprite whose own `init` starts from a frame name or a picture file, as game sprites do.
class SelfInitialisingSprite : public Sprite {
public:
    static SelfInitialisingSprite* create(bool fromFile) {
        return createObject<SelfInitialisingSprite>(fromFile);
    }
    using Sprite::init;
    // The choice has to be stored before the plain `init` runs, as that one reads it.
    bool init(bool fromFile) {
        m_fromFile = fromFile;
        return init();
    }
    bool init() override {
        ++inits;
        // A guard against endless recursion, so the fault fails the test instead of the run.
        if (inits > 3) {
            return false;
        }
        // Both helpers belong to the base class. If one of them called the virtual `init`, the
        // call would land in this override again, and `inits` would show it.
        return m_fromFile ? initWithFile("2D/panel.png") : initWithSpriteFrameName("A.png");
    }

    // Public so that the test can read it; it counts entries into the overriding `init`, not
    // successes.
    int inits = 0;

private:
    bool m_fromFile = false;
};

TEST_F(PictureFiles, ASpriteWhoseInitStartsFromAFrameOrAFileRunsItOnce) {
    writePng("2D/panel.png", 30, 12);
    ASSERT_TRUE(
        SpriteFrameCache::getInstance().addSpriteFramesWithManifest("A.png 10 20\n", "sheet.png"));
    struct Row {
        const char* name;
        bool fromFile;
        Size size;
    };
    for (const Row& row :
         {Row{"frame name", false, Size(10, 20)}, Row{"picture file", true, Size(30, 12)}}) {
        SelfInitialisingSprite* sprite = SelfInitialisingSprite::create(row.fromFile);
        ASSERT_NE(sprite, nullptr) << row.name;
        EXPECT_EQ(sprite->inits, 1) << row.name;
        // The two sources differ in size, 10 by 20 against 30 by 12, so the size also proves that
        // the right branch was taken.
        EXPECT_EQ(sprite->getContentSize(), row.size) << row.name;
    }
}

using TextureReplies = SceneTest;

TEST_F(TextureReplies, AsyncLoadsAnswerInALaterFrameCachedOnesAtOnceCancelledOnesNever) {
    TextureCache& cache = TextureCache::getInstance();
    // Stands in for reading and decoding: one name fails with a reason, any other gives a picture
    // of 8 by 4.
    cache.setLoader([](const std::string& path) {
        if (path == "bad.png") {
            return DecodedPicture{Image(), "unreadable"};
        }
        return DecodedPicture{Image(8, 4), ""};
    });
    // With replies held, the test decides when an answer may go out, whatever the speed of the
    // loads.
    cache.setHoldReplies(true);
    std::vector<std::string> replies;
    // Builds a callback that notes its own name and whether it was given the placeholder. The list
    // is captured by reference and the name by value, as `name` ends with this call.
    auto reply = [&](const char* name) {
        return [&replies, name](Texture2D* texture) {
            replies.push_back(std::string(name) +
                              (texture->isPlaceholder() ? ":placeholder" : ":ok"));
        };
    };
    // Their addresses serve as identities for cancelling; the values are not read. Receiver A
    // waits for two pictures and B for one, so cancelling B must leave both answers of A alone.
    int receiverA = 0, receiverB = 0;
    cache.addImageAsync("a.png", reply("a"), &receiverA);
    cache.addImageAsync("b.png", reply("b"), &receiverB);
    cache.addImageAsync("bad.png", reply("bad"), &receiverA);
    director().mainLoop(0.1f);
    EXPECT_TRUE(replies.empty()) << "held";

    cache.releaseReplies("a.png");
    // Cancelled before its release, so the reply is dropped although the picture was asked for.
    cache.unbindImageAsync(&receiverB);
    cache.releaseReplies("b.png");
    cache.releaseReplies("bad.png");
    EXPECT_TRUE(replies.empty()) << "replies only arrive in a frame";
    director().mainLoop(0.1f);
    // A failed load still answers, with the placeholder, so a receiver is not left waiting.
    EXPECT_THAT(replies, ElementsAre("a:ok", "bad:placeholder"));

    // The picture is in the cache by now, so the callback runs inside this call, before any frame.
    cache.addImageAsync("a.png", reply("again"), &receiverA);
    EXPECT_THAT(replies, ElementsAre("a:ok", "bad:placeholder", "again:ok")) << "cached: at once";
    // One more frame, in case the cancelled reply were merely late.
    director().mainLoop(0.1f);
    EXPECT_EQ(replies.size(), 3u) << "the cancelled one never came";
    EXPECT_EQ(cache.getTextureForKey("a.png")->getContentSize(), Size(8, 4));
}

TEST(PropertyList, ReadsNestedValuesAndGeometryStrings) {
    const auto root = parsePropertyList(
        "<plist><dict><key>n</key><real>2.5</real><key>list</key><array><integer>3</integer>"
        "<true/><string>x &lt; y</string></array><key>empty</key><string/></dict></plist>");
    // The result is the dictionary inside the `plist` element, so its keys can be looked up
    // directly.
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->find("n")->number, 2.5);
    const PropertyListValue* list = root->find("list");
    ASSERT_EQ(list->values.size(), 3u);
    EXPECT_TRUE(list->values[1].flag);
    EXPECT_EQ(list->values[2].text, "x < y");
    // An empty element is a value with empty text, while a key that does not occur gives null.
    // Callers can tell the two apart.
    EXPECT_EQ(root->find("empty")->text, "");
    EXPECT_EQ(root->find("absent"), nullptr);
    // Braces only separate here: nested pairs come out as one flat list. Signs and exponents are
    // read, so `+3` is 3 and `4e1` is 40.
    EXPECT_THAT(parseNumberList("{{1,-2.5},{+3,4e1}}"), ElementsAre(1.0f, -2.5f, 3.0f, 40.0f));
}

} // namespace
} // namespace Scena::Testing
