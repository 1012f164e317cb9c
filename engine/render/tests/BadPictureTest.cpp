/*
 * Checks what happens to pictures that cannot be used: damaged or missing files, and sheets larger
 * than the GPU's limit. Most damaged files start as a small valid PNG that is cut or altered at a
 * fixed offset, then loaded through the texture cache, which must log the reason and give a
 * placeholder that draws as magenta and black squares. The limit tests lower the largest side in
 * the shared cache and put it back afterwards. A last test sends half-transparent pixels through
 * the PNG writer and the decoder.
 */
#include "engine/assets/PictureDecoder.h"
#include "engine/assets/PngWriter.h"
#include "engine/assets/Texture2D.h"
#include "engine/assets/TextureCache.h"
#include "engine/nodes/Sprite.h"
#include "engine/render/sample/SampleAssets.h"
#include "testsupport/engine/RenderTestFixture.h"

#include <GLES2/gl2.h>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gmock/gmock.h>
#include <vector>

namespace Scena::Testing {
namespace {

using ::testing::HasSubstr;
using Bytes = std::vector<uint8_t>;

// The bytes of a good 4 x 4 picture, to break in each row.
Bytes goodPng() {
    // The process id in the name keeps test processes running side by side from using the same
    // file.
    const std::filesystem::path path =
        std::filesystem::temp_directory_path() / ("scena-good-" + std::to_string(::getpid()));
    Image image(4, 4);
    for (uint8_t& byte : image.pixels) {
        byte = 255;
    }
    // EXPECT and not ASSERT, because ASSERT returns without a value and cannot be used in a
    // function that returns one.
    EXPECT_EQ(PngWriter::write(image, path.string()), "");
    std::ifstream in(path, std::ios::binary);
    Bytes bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::filesystem::remove(path);
    return bytes;
}

// Writes the value highest byte first, as PNG stores its numbers: 20000 (0x4E20) becomes 00 00 4E
// 20. The four bytes must already exist.
void put32(Bytes& bytes, std::size_t at, uint32_t value) {
    for (int i = 0; i < 4; ++i) {
        bytes[at + std::size_t(i)] = uint8_t(value >> (24 - 8 * i));
    }
}

// One row of the table below: a name for the test, how to make the file, and a part of the error
// that loading it must give.
struct BadPicture {
    const char* name;
    // Writes the file; none for a missing one.
    std::function<void(const std::filesystem::path&)> write;
    const char* error;
};

void writeBytes(const std::filesystem::path& file, const Bytes& bytes) {
    std::ofstream(file, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

// Calls make only when the file is written, so goodPng does its file work inside a running test
// and not while the static table is being set up.
std::function<void(const std::filesystem::path&)> withBytes(std::function<Bytes()> make) {
    return [make](const std::filesystem::path& file) { writeBytes(file, make()); };
}

// The offsets follow the PNG layout: signature in bytes 0 to 7, then the header chunk with its
// length at 8, type at 12, width at 16, height at 20 and checksum at 29. The next chunk starts at
// 33. Rows that change the type, width or height leave the checksum stale, yet expect an error of
// their own, so the decoder must look at these fields before it verifies the checksum.
const BadPicture kBadPictures[] = {
    {"missing", nullptr, "file not found"},
    {"empty", withBytes([] { return Bytes(); }), "not a PNG file"},
    {"text", withBytes([] {
         return Bytes{'h', 'e', 'l', 'l', 'o'};
     }),
     "not a PNG file"},
    {"a bitmap file", withBytes([] { return Bytes{'B', 'M', 0x3A, 0, 0, 0, 0, 0, 0, 0}; }),
     "not a PNG file"},
    {"cut in its signature", withBytes([] {
         // Five correct signature bytes count as a truncated PNG, while the five bytes of "hello"
         // above are not a PNG at all.
         const Bytes good = goodPng();
         return Bytes(good.begin(), good.begin() + 5);
     }),
     "truncated PNG header"},
    {"cut in its header", withBytes([] {
         const Bytes good = goodPng();
         return Bytes(good.begin(), good.begin() + 20);
     }),
     "truncated PNG header"},
    {"header and nothing else", withBytes([] {
         const Bytes good = goodPng();
         // 33 bytes are the signature (8) and the whole header chunk (25), so the cut falls
         // exactly between two chunks.
         return Bytes(good.begin(), good.begin() + 33);
     }),
     "truncated PNG data"},
    {"cut in its pixels", withBytes([] {
         const Bytes good = goodPng();
         // The last 20 bytes are the end chunk (12), the data chunk's checksum (4) and the last 4
         // bytes of its compressed stream.
         return Bytes(good.begin(), good.begin() + std::ptrdiff_t(good.size() - 20));
     }),
     "truncated PNG data"},
    {"a chunk longer than the file", withBytes([] {
         // Found by fuzzing: SDL2_image's reader would go on reading past the end forever.
         Bytes bytes = goodPng();
         // Overwrites the length of the chunk after the header with 655360, far more than the file
         // holds.
         put32(bytes, 33, 0x000A0000);
         return bytes;
     }),
     "truncated PNG data"},
    {"no end chunk", withBytes([] {
         const Bytes good = goodPng();
         // The end chunk has no data and takes 12 bytes: length, type and checksum.
         return Bytes(good.begin(), good.end() - 12);
     }),
     "truncated PNG data"},
    {"broken pixel data", withBytes([] {
         // The stream opens with a two-byte zlib header, so the byte at offset 2 is the first of
         // the compressed data itself.
         Bytes bytes = goodPng();
         // The compressed stream of the one data chunk, after its length and type.
         bytes[33 + 8 + 2] ^= 0x5A;
         return bytes;
     }),
     "cannot decode the PNG data"},
    {"a broken header checksum", withBytes([] {
         Bytes bytes = goodPng();
         // Byte 29 is the first of the header's checksum; the header fields themselves stay valid.
         bytes[29] ^= 0xFF;
         return bytes;
     }),
     "cannot decode the PNG data"},
    {"another chunk first", withBytes([] {
         Bytes bytes = goodPng();
         // The first chunk's type becomes "gHDR", so the file has a good signature but does not
         // start with a header chunk.
         bytes[12] = 'g';
         return bytes;
     }),
     "without its header chunk"},
    {"no width", withBytes([] {
         Bytes bytes = goodPng();
         put32(bytes, 16, 0);
         return bytes;
     }),
     "empty picture"},
    {"20000 pixels wide", withBytes([] {
         Bytes bytes = goodPng();
         put32(bytes, 16, 20000);
         return bytes;
     }),
     "claims 20000 x 4 pixels, more than 16384 on a side"},
    {"16385 pixels high", withBytes([] {
         Bytes bytes = goodPng();
         // One more than the largest side allowed.
         put32(bytes, 20, 16385);
         return bytes;
     }),
     "more than 16384 on a side"},
    {"larger than the file limit",
     [](const std::filesystem::path& file) {
         writeBytes(file, goodPng());
         // Growing the file leaves the valid picture at its start, so only the size can be the
         // reason for refusing it. One byte above the limit is enough.
         std::filesystem::resize_file(file, TextureCache::kMaxFileBytes + 1);
     },
     "file larger than 64 MiB"},
};

class BadPictures : public RenderTest, public ::testing::WithParamInterface<BadPicture> {};

TEST_P(BadPictures, GiveTheirErrorAndAVisiblePlaceholder) {
    const BadPicture& bad = GetParam();
    // The row without a writer leaves no file, which is the missing picture.
    if (bad.write) {
        bad.write(m_assets->path() / "bad.png");
    }
    Texture2D* texture = TextureCache::getInstance().addImage("bad.png");
    // A failed load still gives a texture, so callers can draw without a check for null; the
    // reason is kept in the texture and also logged with the picture's name.
    ASSERT_NE(texture, nullptr);
    EXPECT_TRUE(texture->isPlaceholder());
    EXPECT_THAT(texture->getError(), HasSubstr(bad.error));
    ASSERT_FALSE(m_log.empty());
    EXPECT_THAT(m_log.back(), HasSubstr("picture bad.png: "));
    EXPECT_THAT(m_log.back(), HasSubstr(bad.error));

    Scene* root = runScene();
    Sprite* sprite = Sprite::create("bad.png");
    ASSERT_NE(sprite, nullptr);
    sprite->setPosition(128, 128);
    sprite->setScale(8);
    root->addChild(sprite);
    const Image frame = draw(*root);
    // 16 pixels of 4-pixel squares, magenta in the upper-left one, scaled by 8.
    const Vec2 upperLeft = sprite->getNodeToWorldTransform().apply(Vec2(2, 14));
    const Vec2 next = sprite->getNodeToWorldTransform().apply(Vec2(6, 14));
    EXPECT_TRUE(near(pixelAt(frame, upperLeft), Color4B{255, 0, 255, 255}));
    EXPECT_TRUE(near(pixelAt(frame, next), Color4B{0, 0, 0, 255}));
}

// Row names contain spaces, which gtest does not accept in a parameter's name, so they are
// converted first.
INSTANTIATE_TEST_SUITE_P(Files, BadPictures, ::testing::ValuesIn(kBadPictures),
                         [](const auto& info) { return testNameOf(info.param.name); });

// A GPU that takes smaller textures than a sheet needs: the sheet is said by name at its load
// and its frames draw as the placeholder, not as whatever a failed upload leaves.
class SmallGpu : public RenderTest {
protected:
    void SetUp() override {
        RenderTest::SetUp();
        // The limit is read only after the offscreen renderer has been asked for, since the
        // renderer is what passes the context's limit to the cache.
        offscreen();
        m_largest = TextureCache::getInstance().getLargestSide();
    }
    void TearDown() override {
        // The cache is shared by the whole process, so a lowered limit would otherwise carry over
        // into later tests.
        TextureCache::getInstance().setLargestSide(m_largest);
        RenderTest::TearDown();
    }
    // The limit found at set-up, put back at tear-down.
    int m_largest = 0;
};

TEST_F(SmallGpu, TheRendererTellsTheCacheTheContextsLimit) {
    GLint largest = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &largest);
    EXPECT_GE(largest, 2048);
    EXPECT_EQ(m_largest, largest);
}

TEST_F(SmallGpu, ASheetLargerThanTheGpuTakesIsNamedAndDrawsAsThePlaceholder) {
    // The sample sheet is 128 x 80.
    TextureCache::getInstance().setLargestSide(100);
    Scene* root = runScene();
    Sprite* sprite = Sprite::createWithSpriteFrameName("panel.png");
    ASSERT_NE(sprite, nullptr);
    sprite->setPosition(128, 128);
    sprite->setScale(2);
    root->addChild(sprite);
    const Image frame = draw(*root);
    // ElementsAre also demands that this is the only line logged, although the sheet is both
    // loaded and drawn.
    EXPECT_THAT(m_log,
                ::testing::ElementsAre("picture sample/sheet.png: 128 x 80 pixels, "
                                       "larger than the GPU's largest texture of 100 x 100"));
    // Under the frame only the placeholder's magenta and black squares show.
    int magenta = 0, black = 0, other = 0;
    // Samples the centre of each 4-unit square of the 64 x 32 frame, 16 x 8 = 128 points, which
    // keeps clear of the edges where filtering could mix two colours.
    for (float x = 2; x < 64; x += 4) {
        for (float y = 2; y < 32; y += 4) {
            const Color4B pixel =
                pixelAt(frame, sprite->getNodeToWorldTransform().apply(Vec2(x, y)));
            if (near(pixel, Color4B{255, 0, 255, 255})) {
                ++magenta;
            } else if (near(pixel, Color4B{0, 0, 0, 255})) {
                ++black;
            } else {
                ++other;
            }
        }
    }
    EXPECT_GT(magenta, 0);
    EXPECT_GT(black, 0);
    EXPECT_EQ(other, 0);

    // The placeholder is dropped along with the other textures, so that the next draw loads the
    // sheet again under the new limit. The same sprite is drawn, without being made anew.
    TextureCache::getInstance().removeAllTextures();
    TextureCache::getInstance().setLargestSide(128);
    const Image fits = draw(*root);
    const Color3B panel = Sample::SampleAssets::kPanel;
    EXPECT_TRUE(near(pixelAt(fits, Vec2(128, 128)), Color4B{panel.r, panel.g, panel.b, 255}))
        << "a sheet of exactly the limit fits";
}

// A sheet left to be decoded when first drawn is checked by its header alone at launch: one
// that cannot be drawn is named and becomes the placeholder now; one that fits is not decoded.
TEST_F(SmallGpu, AHeaderCheckRefusesAtOnceWhatCouldNotBeDrawnAndDecodesNothing) {
    std::ofstream(m_assets->path() / "text.png") << "hello";
    struct Row {
        const char* name;
        const char* path;
        int largest;
        const char* error;
    };
    const Row rows[] = {
        {"a missing picture", "missing.png", 128, "picture missing.png: file not found"},
        {"not a picture", "text.png", 128, "picture text.png: not a PNG file"},
        {"a sheet above the limit", "sample/sheet.png", 100,
         "picture sample/sheet.png: 128 x 80 pixels, larger than the GPU's largest texture of "
         "100 x 100"},
        {"a sheet of exactly the limit", "sample/sheet.png", 128, nullptr},
    };
    TextureCache& textures = TextureCache::getInstance();
    for (const Row& row : rows) {
        // Every row starts with an empty cache and log, because the sample sheet is asked for
        // twice, under different limits.
        textures.removeAllTextures();
        m_log.clear();
        textures.setLargestSide(row.largest);
        const Texture2D* refused = textures.refuseUnfitPicture(row.path);
        if (row.error == nullptr) {
            // For a picture that fits, null means that there is no objection, and the cache must
            // still hold nothing under its path.
            EXPECT_EQ(refused, nullptr) << row.name;
            EXPECT_EQ(textures.getTextureForKey(row.path), nullptr) << row.name << " is decoded";
            EXPECT_TRUE(m_log.empty()) << row.name;
            continue;
        }
        ASSERT_NE(refused, nullptr) << row.name;
        EXPECT_TRUE(refused->isPlaceholder()) << row.name;
        EXPECT_EQ(textures.getTextureForKey(row.path), refused) << row.name;
        EXPECT_THAT(m_log, ::testing::ElementsAre(row.error)) << row.name;
        // A second request must find the placeholder already in the cache and log nothing more.
        EXPECT_EQ(textures.refuseUnfitPicture(row.path), refused) << row.name << ", asked again";
        EXPECT_EQ(m_log.size(), 1u) << row.name << " is said once";
    }
}

TEST(PictureDecoding, PixelsWrittenAndReadBackStayPremultiplied) {
    Image premultiplied(3, 1);
    // An opaque pixel, the same colour at about half alpha (200 * 128 / 255 is about 100), and a
    // fully transparent one, where the colour cannot be recovered by dividing by alpha.
    premultiplied.pixels = {200, 100, 50, 255, 100, 50, 25, 128, 0, 0, 0, 0};
    const std::filesystem::path path =
        std::filesystem::temp_directory_path() / ("scena-half-" + std::to_string(::getpid()));
    ASSERT_EQ(PngWriter::write(premultiplied, path.string()), "");
    std::ifstream in(path, std::ios::binary);
    const Bytes bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::filesystem::remove(path);
    const DecodedPicture decoded = PictureDecoder::decode(bytes);
    ASSERT_EQ(decoded.error, "");
    ASSERT_EQ(decoded.image.width, 3);
    // PNG stores colours not multiplied by alpha, so the trip divides and multiplies again,
    // rounding to whole bytes: 100 at alpha 128 is stored as about 199 and comes back as about
    // 100. One step of difference is allowed for that.
    for (std::size_t i = 0; i < premultiplied.pixels.size(); ++i) {
        EXPECT_NEAR(decoded.image.pixels[i], premultiplied.pixels[i], 1) << "byte " << i;
    }
}

} // namespace
} // namespace Scena::Testing
