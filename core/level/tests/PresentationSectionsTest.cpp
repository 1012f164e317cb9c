/*
 * Checks the dialog, z-order and camera sections of a map file, first as exact bytes and then
 * through their importers. Bytes serializes one record, while ReadError runs an importer over
 * hand-written bytes and turns a thrown error into its text, so malformed input can be listed in
 * tables. Other tests build a whole map, look at the section's head at its offset and then import
 * it. The last test pins which edges belong to a camera rectangle.
 */
#include "core/level/format/CameraRegionImporter.h"
#include "core/level/format/DialogImporter.h"
#include "core/level/format/MapComponentsImporter.h"
#include "core/level/format/ZOrderImporter.h"
#include "content/floors/MapBuilder.h"
#include "testsupport/level/MapLoading.h"

#include <gtest/gtest.h>
#include <stdexcept>
#include <string>

namespace Zaro {
namespace {

using GeometryLib::FPoint;
using GeometryLib::Point;
using GeometryLib::Rect;
using Zavediduver::Buffer;

Buffer Bytes(const Zavediduver::Serializable& record) {
    Zavediduver::BinaryStream stream;
    record.Serialize(stream);
    return stream.MoveBuffer();
}

// An import that throws nothing falls through to the last return. Exceptions not derived from
// std::runtime_error are not caught and fail the calling test.
std::string ReadError(Zavediduver::StreamImporter& importer, const Buffer& bytes) {
    Zavediduver::ByteReader in(bytes);
    try {
        importer.ImportFromStream(in);
    } catch (const std::runtime_error& error) {
        return error.what();
    }
    return "";
}

TEST(DialogEntry, BytesAreLengthsThenTextsThenNumberAndPosition) {
    const DialogEntry entry("Hi", "Bo", 5, Point(1, 2));
    // The two lengths come first, then both texts without terminators. Point(1, 2) packs x into
    // the high half, 0x00010002, so its low-byte-first form begins with the 2 of y.
    const Buffer expected{2, 0, 0, 0, 2, 0, 0, 0, 'H', 'i', 'B', 'o', 5, 0, 0, 0, 2, 0, 1, 0};
    EXPECT_EQ(Bytes(entry), expected);
    EXPECT_EQ(entry.GetReadSize(), expected.size());
    Zavediduver::ByteReader in(expected);
    EXPECT_EQ(DialogEntry::Deserialize(in), entry);

    const DialogEntry silent("line", "", 1, Point());
    // Two lengths, the number and the position make 16 fixed bytes; an empty speaker adds none,
    // and "line" adds 4.
    EXPECT_EQ(silent.GetReadSize(), 16u + 4u);
}

TEST(DialogSection, DuplicateNumbersKeepTheFirstEntry) {
    MapBuilder builder;
    builder.AddDialog(DialogEntry("first", "Vivav", 5, Point(10, 20)))
        .AddDialog(DialogEntry("other", "", 6, Point()))
        .AddDialog(DialogEntry("second", "Bo", 5, Point()));
    const BuiltMap map = builder.Build();
    const std::size_t at = map.SectionOffset(MapSection::Dialogs);
    // The section opens with the size of its entries, 26 + 21 + 24 = 71, leaving out the size word
    // and the count. One byte is enough to compare because 71 is below 256.
    EXPECT_EQ(map.bytes[at], (16 + 5 + 5) + (16 + 5) + (16 + 6 + 2));
    // The builder writes all three entries, duplicate included; the importer is what reduces them
    // to two.
    EXPECT_EQ(map.bytes[at + 4], 3);

    MapComponents components;
    ImportMap(map.bytes, components);
    ASSERT_EQ(components.dialogs.size(), 2u);
    EXPECT_EQ(components.dialogs.at(5), DialogEntry("first", "Vivav", 5, Point(10, 20)));
    EXPECT_EQ(components.dialogs.at(6).speaker, "");
}

TEST(DialogSection, LyingSizesAndCountsAreRefused) {
    std::unordered_map<uint32_t, DialogEntry> dialogs;
    DialogImporter importer(dialogs);
    struct Row {
        const char* name;
        Buffer bytes;
        std::string error;
    };
    // An entry needs at least 16 bytes, so two cannot fit in 16. In the third row the two lengths
    // use 8 of the 16 bytes, and a 9-byte text no longer fits in the other 8.
    const Row rows[] = {
        {"count beyond the section",
         {16, 0, 0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
         "dialogs section of 16 bytes cannot hold 2 entries"},
        {"size beyond the file", {40, 0, 0, 0, 1, 0, 0, 0, 1, 2}, "short read of dialogs section"},
        {"text running past the section",
         {16, 0, 0, 0, 1, 0, 0, 0, 9, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
         "short read of dialog text"},
        {"missing entry count", {0, 0, 0, 0, 1}, "short read of dialog count"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const std::string error = ReadError(importer, row.bytes);
        // Compares just the start of the message, so whatever detail follows it may change freely.
        EXPECT_EQ(error.substr(0, row.error.size()), row.error);
    }
}

TEST(ZOrder, RecordCarriesItsOwnSizePrefixAndATerminatedName) {
    const ZOrder zOrder(7, "a", 3, 4);
    // The prefix of 12 covers number, name length, name and two final bytes: 4 + 4 + 2 + 2. The
    // name length of 2 counts the terminating zero, and GetReadSize leaves the prefix out.
    const Buffer expected{12, 0, 0, 0, 7, 0, 0, 0, 2, 0, 0, 0, 'a', 0, 3, 4};
    EXPECT_EQ(Bytes(zOrder), expected);
    EXPECT_EQ(zOrder.GetReadSize(), 12u);

    MapBuilder builder;
    builder.AddZOrder(zOrder).AddZOrder(ZOrder(9, "wall", 0, 1));
    const BuiltMap map = builder.Build();
    const std::size_t at = map.SectionOffset(MapSection::ZOrders);
    // The section starts with a count of records, not a byte size; the first record takes 4 + 12 =
    // 16 bytes.
    EXPECT_EQ(Buffer(map.bytes.data() + at, map.bytes.data() + at + 4 + 16),
              (Buffer{2, 0, 0, 0, 12, 0, 0, 0, 7, 0, 0, 0, 2, 0, 0, 0, 'a', 0, 3, 4}));
    MapComponents components;
    ImportMap(map.bytes, components);
    EXPECT_EQ(components.zOrders, (std::vector<ZOrder>{zOrder, ZOrder(9, "wall", 0, 1)}));
}

TEST(ZOrder, NameEndsAtItsFirstZeroByteAndTheBytesFollowTheDeclaredLength) {
    // There is no size prefix here: Deserialize starts at the number. All four declared name bytes
    // are consumed, so 8 and 9 are read correctly although the name ends after "a".
    const Buffer record{1, 0, 0, 0, 4, 0, 0, 0, 'a', 0, 'b', 0, 8, 9};
    Zavediduver::ByteReader in(record);
    EXPECT_EQ(ZOrder::Deserialize(in), ZOrder(1, "a", 8, 9));

    std::vector<ZOrder> zOrders;
    ZOrderImporter importer(zOrders);
    // The record's size of 11 is true, but the name claims 40 bytes where three remain.
    const Buffer nameBeyondRecord{1, 0, 0, 0, 11, 0, 0, 0, 1, 0, 0, 0, 40, 0, 0, 0, 'a', 0, 1};
    EXPECT_EQ(ReadError(importer, nameBeyondRecord).substr(0, 27), "short read of z-order name:");
    // Three records are announced, yet just four bytes follow the count.
    const Buffer countBeyondFile{3, 0, 0, 0, 12, 0, 0, 0};
    EXPECT_EQ(ReadError(importer, countBeyondFile).substr(0, 28), "z-order section cannot hold ");
}

TEST(CameraSection, RegionsKeepOneTransitionListEach) {
    MapBuilder builder;
    builder.AddCameraRegion(Rect(320, 240, Point(0, 240)))
        .AddCameraRegion(Rect(320, 240, Point(320, 240)),
                         {TransitionRegion(0, Rect(16, 240, Point(320, 240)))});
    const BuiltMap map = builder.Build();
    const std::size_t at = map.SectionOffset(MapSection::CameraRegions);
    // Count, then each region's rectangle and transition count, then its transitions.
    EXPECT_EQ(map.bytes[at], 4 + (12 + 4) + (12 + 4 + 16));

    MapComponents components;
    ImportMap(map.bytes, components);
    const CameraRegions& camera = components.cameraRegions;
    ASSERT_EQ(camera.regions.size(), 2u);
    // The two lists run in parallel by index, so a region without transitions still gets an empty
    // list.
    ASSERT_EQ(camera.transitions.size(), 2u);
    EXPECT_TRUE(camera.transitions[0].empty());
    EXPECT_EQ(camera.transitions[1],
              (std::vector<TransitionRegion>{TransitionRegion(0, Rect(16, 240, Point(320, 240)))}));
}

TEST(CameraSection, NoRegionsAndLyingCounts) {
    CameraRegions camera;
    CameraRegionImporter importer(camera);
    // Both forms of an empty section are accepted: size 4 with a count of zero, and size 0 with no
    // count at all.
    EXPECT_EQ(ReadError(importer, Buffer{4, 0, 0, 0, 0, 0, 0, 0}), "");
    EXPECT_EQ(ReadError(importer, Buffer{0, 0, 0, 0}), "");
    EXPECT_TRUE(camera.regions.empty());
    EXPECT_TRUE(camera.transitions.empty());
    EXPECT_EQ(ReadError(importer, Buffer{4, 0, 0, 0, 9, 0, 0, 0}).substr(0, 26),
              "bad count for camera regio");
    // The size of 20 is used up by the count, the rectangle and the transition count, 4 + 12 + 4,
    // so nothing is left for the three transitions announced.
    const Buffer transitionsBeyond{20, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0,
                                   1,  0, 0, 0, 0, 0, 0, 0, 3, 0, 0, 0};
    EXPECT_EQ(ReadError(importer, transitionsBeyond).substr(0, 22), "bad count for record l");
}

TEST(CameraRegions, RectanglesHangDownFromTheirUpperLeftCorner) {
    // Width 10 and height 20 from the corner (100, 50) cover x from 100 up to but not including
    // 110, and y from 30 up to but not including 50.
    const Rect region(10, 20, Point(100, 50));
    struct Row {
        const char* name;
        FPoint point;
        bool inside;
    };
    const Row rows[] = {
        {"lower-left corner", {100, 30}, true},
        {"upper edge is outside", {100, 50}, false},
        {"right edge is outside", {110, 49}, false},
        {"just inside the top right", {109.9f, 49.9f}, true},
        {"below the bottom", {105, 29.9f}, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(IsInCameraRect(region, row.point), row.inside);
    }
}

} // namespace
} // namespace Zaro
