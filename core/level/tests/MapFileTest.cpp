/*
 * Builds whole map files with MapBuilder, or spells out their first bytes, and loads them with
 * ImportMap into a MapComponents. The tests pin the header layout and the rule for where a file
 * may end: after any complete section, with the later ones left empty. They also cover refused
 * headers, extra bytes at the end, and two loads of the same bytes giving equal results.
 */
#include "core/level/format/MapComponentsImporter.h"
#include "testsupport/level/MapBuilder.h"
#include "testsupport/level/MapLoading.h"

#include <gtest/gtest.h>
#include <stdexcept>
#include <string>

namespace Zaro {
namespace {

using GeometryLib::Point;
using Zavediduver::Buffer;

// Returns the message of a refused file, or an empty string when the import went through.
std::string ImportError(const Buffer& bytes) {
    MapComponents components;
    try {
        ImportMap(bytes, components);
    } catch (const std::runtime_error& error) {
        return error.what();
    }
    return "";
}

TEST(MapHeader, RecordBytesAreSizeReservedSpawnAndName) {
    // The size word 15 counts what follows it: 4 reserved bytes, 4 for the spawn point, 4 for the
    // name length and 3 for the name. The point stores y in the low half, so FF FF 01 00 is (1,
    // -1).
    const Buffer file{0x0F, 0, 0, 0, 7, 0, 0, 0, 0xFF, 0xFF, 0x01, 0x00, 3, 0, 0, 0, 'a', 'b', 'c'};
    Zavediduver::ByteReader in(file);
    const MapHeader header = MapHeader::ReadIStream(in);
    EXPECT_EQ(header, MapHeader(7, Point(1, -1), "abc"));
    EXPECT_TRUE(in.AtEnd());

    Zavediduver::BinaryStream stream;
    header.Serialize(stream);
    // Serialize writes the record without its size word, so the comparison starts 4 bytes into the
    // file.
    EXPECT_EQ(stream.GetBuffer(), Buffer(file.data() + 4, file.data() + file.size()));
    EXPECT_EQ(header.GetReadSize(), 15u);

    // High half all ones, low half 1: x is the signed high half.
    const Buffer negativeX{12, 0, 0, 0, 0, 0, 0, 0, 0x01, 0x00, 0xFF, 0xFF, 0, 0, 0, 0};
    Zavediduver::ByteReader second(negativeX);
    EXPECT_EQ(MapHeader::ReadIStream(second), MapHeader(0, Point(-1, 1), ""));
}

TEST(MapFile, HeaderOnlyFileLoadsTheHeaderAndNothingElse) {
    MapBuilder builder;
    builder.SetName("multi/vintage_0")
        .SetSpawnPoint(Point(1, -1))
        .AddDialog(DialogEntry("hi", "", 1, Point()));
    // The dialog was added to the builder but lies after the cut, so it must not show up in the
    // result.
    builder.StopAfter(MapSection::Header);
    MapComponents components;
    ImportMap(builder.BuildBytes(), components);
    EXPECT_EQ(components.header.mapName, "multi/vintage_0");
    EXPECT_EQ(components.header.spawnPoint, Point(1, -1));
    EXPECT_EQ(components.gridMapComponents.gridMap.GetGridWidth(), 0);
    EXPECT_TRUE(components.dialogs.empty());
}

TEST(MapFile, BadOrShortHeadersAreRefused) {
    struct Row {
        const char* name;
        Buffer bytes;
        std::string error;
    };
    // The text file is refused for its size: its first four characters, read low byte first, make
    // 541138979. In the last row the size 13 leaves one byte for a name of 9. The three bytes
    // after the record must not count towards it.
    const Row rows[] = {
        {"empty input", {}, "bad map header"},
        {"size beyond the file", {20, 0, 0, 0, 1, 2, 3}, "not a map file"},
        {"a text file", {'#', ' ', 'A', ' ', 'm', 'a', 'p', '\n'}, "not a map file"},
        {"record shorter than its fields",
         {4, 0, 0, 0, 0, 0, 0, 0},
         "short read of point: needs 4 bytes, 0 left"},
        {"name longer than the record",
         {13, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 9, 0, 0, 0, 'x', 0, 0, 0},
         "bad count for map name"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const std::string error = ImportError(row.bytes);
        // Compares just the start of the message, so a row can leave out details that follow.
        EXPECT_EQ(error.substr(0, row.error.size()), row.error);
    }
}

TEST(MapFile, FileEndingBetweenSectionsLeavesTheLaterSectionsEmpty) {
    struct Row {
        const char* name;
        MapSection last;
        bool hasGrid;
        bool hasDialogs;
        bool hasCameraRegions;
    };
    // The sections come in the order of these rows, so once a flag turns true it stays true
    // further down. No z-order is added, which is why that row expects the same as the one above
    // it.
    const Row rows[] = {
        {"after the grid", MapSection::Grid, true, false, false},
        {"after the map elements", MapSection::MapElements, true, false, false},
        {"after the dialogs", MapSection::Dialogs, true, true, false},
        {"after the z-orders", MapSection::ZOrders, true, true, false},
        {"whole file", MapSection::CameraRegions, true, true, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        MapBuilder builder;
        builder.SetGrid(MapProperties(32, 32, 16))
            .AddDialog(DialogEntry("hello", "Vivav", 4, Point(3, 4)))
            .AddCameraRegion(GeometryLib::Rect(32, 32, Point(0, 32)))
            .StopAfter(row.last);
        MapComponents components;
        ImportMap(builder.BuildBytes(), components);
        // 32 pixels in tiles of 16 give a width of 2, while a grid that was never read has width
        // 0.
        EXPECT_EQ(components.gridMapComponents.gridMap.GetGridWidth(), row.hasGrid ? 2 : 0);
        EXPECT_EQ(components.dialogs.size(), row.hasDialogs ? 1u : 0u);
        EXPECT_EQ(components.cameraRegions.regions.size(), row.hasCameraRegions ? 1u : 0u);
    }
}

TEST(MapFile, PartialWordAtASectionStartEndsTheFile) {
    MapBuilder builder;
    // Two bytes are too few for the 4-byte word that starts a section, so they count as the end of
    // the file. A complete word there would be taken as the start of the next section.
    builder.StopAfter(MapSection::Grid).AppendTrailingBytes(Buffer{1, 2});
    MapComponents components;
    EXPECT_NO_THROW(ImportMap(builder.BuildBytes(), components));
    EXPECT_EQ(components.gridMapComponents.gridMap.GetGridWidth(), 4);
}

TEST(MapFile, BytesAfterTheCameraRegionsAreIgnored) {
    MapBuilder builder;
    builder.AddZOrder(ZOrder(3, "floor", 1, 2))
        .AppendTrailingBytes(Buffer{0xDE, 0xAD, 0xBE, 0xEF, 9});
    MapComponents components;
    ImportMap(builder.BuildBytes(), components);
    // An ASSERT, because the next line indexes the list.
    ASSERT_EQ(components.zOrders.size(), 1u);
    EXPECT_EQ(components.zOrders[0], ZOrder(3, "floor", 1, 2));
}

TEST(MapFile, ClientAndServerCopiesOfOneFileAreEqual) {
    MapBuilder builder;
    builder.SetName("copy").Block(1, 1).AddFreeRectangle(GeometryLib::Rect(1, 4, Point(0, 0)));
    builder.AddDialog(DialogEntry("a", "b", 2, Point(5, 6))).AddZOrder(ZOrder(1, "z", 0, 1));
    const Buffer bytes = builder.BuildBytes();
    MapComponents client;
    MapComponents server;
    // The two loads share nothing but the input bytes, so any difference below would come from
    // state kept between imports or from values left unset.
    ImportMap(bytes, client);
    ImportMap(bytes, server);
    EXPECT_EQ(client.header, server.header);
    EXPECT_EQ(client.gridMapComponents.maximalRectangles,
              server.gridMapComponents.maximalRectangles);
    EXPECT_EQ(client.dialogs, server.dialogs);
    EXPECT_EQ(client.zOrders, server.zOrders);
    EXPECT_EQ(client.gridMapComponents.gridMap.GetTileStatus(Point(16, 16)),
              server.gridMapComponents.gridMap.GetTileStatus(Point(16, 16)));
}

} // namespace
} // namespace Zaro
