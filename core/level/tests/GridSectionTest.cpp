/*
 * Checks the grid section of a map file from both ends: the bytes the builder lays down, and the
 * grid, free rectangles and obstacles the importer makes of them. The section is a size prefix,
 * three property words, one byte per tile, a word that is skipped, then a count and the
 * rectangles. Some tests import a whole map, while others drive the importer directly on a stream
 * cut off after this section, which requires reading the header first. The last test replaces the
 * section with hand-written bytes to see malformed ones refused.
 */
#include "core/level/format/GridMapImporter.h"
#include "core/level/format/MapComponentsImporter.h"
#include "core/level/grid/RectBlockable.h"
#include "content/floors/MapBuilder.h"
#include "testsupport/level/MapLoading.h"

#include <cstring>
#include <gtest/gtest.h>
#include <stdexcept>
#include <string>

namespace Zaro {
namespace {

using GeometryLib::FPoint;
using GeometryLib::Point;
using GeometryLib::Rect;
using Zavediduver::Buffer;

// Bytes of the grid section after its size prefix.
std::size_t GridBody(const BuiltMap& map) {
    // Skips the four bytes of the size prefix, so offsets from here match the layout of the
    // content.
    return map.SectionOffset(MapSection::Grid) + 4;
}

TEST(GridSection, TileBytesSitRowByRowAfterTheProperties) {
    MapBuilder builder;
    builder.SetGrid(MapProperties(96, 64, 32)).Block(2, 1);
    const BuiltMap map = builder.Build();
    const std::size_t body = GridBody(map);
    // The properties take 12 bytes, then cell (2, 1) of a grid three wide is at 1 * 3 + 2 = 5,
    // giving byte 17 of the body.
    EXPECT_EQ(map.bytes[body + 12 + 1 * 3 + 2], 1);
    // Each property is a four-byte word stored low byte first; values below 256 show up whole in
    // that byte.
    EXPECT_EQ(map.bytes[body + 0], 96);
    EXPECT_EQ(map.bytes[body + 4], 64);
    EXPECT_EQ(map.bytes[body + 8], 32);

    MapComponents components;
    ImportMap(map.bytes, components);
    const GridMap& grid = components.gridMapComponents.gridMap;
    EXPECT_EQ(grid.GetGridWidth(), 3);
    EXPECT_EQ(grid.GetGridHeight(), 2);
    // The first two points are the opposite corner pixels of cell (2, 1), and x = 63 is the last
    // column of its left neighbour.
    EXPECT_EQ(grid.GetTileStatus(Point(64, 32)), TileStatus::Blocked);
    EXPECT_EQ(grid.GetTileStatus(Point(95, 63)), TileStatus::Blocked);
    EXPECT_EQ(grid.GetTileStatus(Point(63, 32)), TileStatus::Free);
}

// The size prefix counts what follows it, 12 + 2 + 4 + 4 = 22, and not its own four bytes.
TEST(GridSection, TwoColumnsOneRowHoldTwoTileBytes) {
    MapBuilder builder;
    builder.SetGrid(MapProperties(64, 32, 32)).Block(0, 0);
    const BuiltMap map = builder.Build();
    // Properties, two tile bytes, the spare word and the rectangle count.
    EXPECT_EQ(map.bytes[map.SectionOffset(MapSection::Grid)], 12 + 2 + 4 + 4);
    EXPECT_EQ(map.bytes[GridBody(map) + 12], 1);
    EXPECT_EQ(map.bytes[GridBody(map) + 13], 0);
}

TEST(GridSection, FreeRectanglesFollowTheTilesAndASkippedWord) {
    MapBuilder builder;
    builder.SetGrid(MapProperties(96, 64, 32))
        .Block(0, 1)
        .AddFreeRectangle(Rect(2, 1, Point(1, 0)));
    const BuiltMap map = builder.Build();
    const std::size_t tiles = GridBody(map) + 12;
    // Six tile bytes leave the words after them at offsets that need not be aligned, so the value
    // is copied out instead of read through a cast pointer.
    const auto wordAt = [&](std::size_t offset) {
        uint32_t word = 0;
        std::memcpy(&word, map.bytes.data() + offset, 4);
        return word;
    };
    // Six tile bytes, the word nothing reads, the count, then width, height and corner.
    EXPECT_EQ(wordAt(tiles + 6 + 4), 1u);
    EXPECT_EQ(wordAt(tiles + 6 + 8), 2u);
    EXPECT_EQ(wordAt(tiles + 6 + 12), 1u);
    // The corner packs two 16-bit values into one word: x = 1 in the high half and y = 0 in the
    // low half.
    EXPECT_EQ(wordAt(tiles + 6 + 16), 0x00010000u);

    MapComponents components;
    ImportMap(map.bytes, components);
    EXPECT_EQ(components.gridMapComponents.maximalRectangles,
              (std::vector<Rect>{Rect(2, 1, Point(1, 0))}));
}

// A rectangle keeps the part that lies on the map. Width 5 from column 1 of 3 is cut to 2; a 3 x 3
// one from (-1, -2) covers columns -1 to 1 and rows -2 to 0, which leaves 2 x 1 at (0, 0).
TEST(GridSection, FreeRectanglesAreCutToTheMap) {
    struct Row {
        const char* name;
        Rect onFile;
        // Empty when nothing is left after cutting: such a rectangle is dropped, not kept with a
        // zero size.
        std::vector<Rect> imported;
    };
    // A map of 3 x 2 cells.
    const Row rows[] = {
        {"inside", Rect(2, 1, Point(1, 0)), {Rect(2, 1, Point(1, 0))}},
        {"past the right edge", Rect(5, 1, Point(1, 1)), {Rect(2, 1, Point(1, 1))}},
        {"from below and left", Rect(3, 3, Point(-1, -2)), {Rect(2, 1, Point(0, 0))}},
        {"widest on file", Rect(0xFFFFFFFF, 0xFFFFFFFF, Point(0, 0)), {Rect(3, 2, Point(0, 0))}},
        {"wholly off the map", Rect(2, 2, Point(3, 0)), {}},
        {"empty", Rect(0, 1, Point(1, 1)), {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        MapBuilder builder;
        builder.SetGrid(MapProperties(96, 64, 32)).AddFreeRectangle(row.onFile);
        MapComponents components;
        ImportMap(builder.BuildBytes(), components);
        EXPECT_EQ(components.gridMapComponents.maximalRectangles, row.imported);
    }
}

TEST(GridSection, BlockedTilesBecomeSquareObstacles) {
    MapBuilder builder;
    builder.SetGrid(MapProperties(128, 64, 32)).Block(0, 0).Block(3, 0).Block(1, 1);
    // Writes a raw byte that is neither 0 nor 1. It must import as a free tile and leave no
    // obstacle, so the grid and the obstacles agree on it.
    builder.SetTileByte(2, 1, 2);
    MapComponents components;
    ImportMap(builder.BuildBytes(), components);
    const GridMap& grid = components.gridMapComponents.gridMap;
    EXPECT_EQ(grid.GetTileStatus(Point(64, 32)), TileStatus::Free);

    struct Row {
        const char* name;
        FPoint point;
        bool occupied;
    };
    const Row rows[] = {
        {"first wall", {5, 5}, true},        {"last column wall", {100, 10}, true},
        {"second row wall", {40, 40}, true}, {"byte 2 is free", {70, 40}, false},
        {"free tile", {50, 10}, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(components.blockableManager.IsOccupied(row.point) != nullptr, row.occupied);
    }
    // The query returns the obstacle found at the point; the cast gives null if it is of another
    // kind, which the ASSERT catches before the rectangle is read.
    const auto* wall =
        dynamic_cast<RectBlockable*>(components.blockableManager.IsOccupied(FPoint(40, 40)));
    ASSERT_NE(wall, nullptr);
    // Obstacles are in pixels: cell (1, 1) with 32-pixel tiles becomes a 32 x 32 square at (32,
    // 32).
    EXPECT_EQ(wall->GetRect(), GeometryLib::FRect(32, 32, FPoint(32, 32)));
}

TEST(GridSection, WithoutAManagerTilesAreBlockedButMakeNoObstacle) {
    MapBuilder builder;
    // With nothing after the grid section, reaching the end of the stream shows that the importer
    // consumed exactly this section.
    builder.SetGrid(MapProperties(64, 64, 32)).Block(1, 1).StopAfter(MapSection::Grid);
    const Buffer bytes = builder.BuildBytes();
    // The same manager is asked in both rows, so the row without it shows what the importer
    // leaves out, not what an unconnected manager never had.
    for (const bool connected : {true, false}) {
        SCOPED_TRACE(connected ? "manager set" : "no manager");
        GridMap grid;
        BlockableManager manager(grid);
        // No vector for rectangles is passed, so the import must also work without a place to put
        // them.
        GridMapImporter importer(&grid, nullptr);
        if (connected) {
            importer.SetBlockableManager(&manager);
        }
        Zavediduver::ByteReader in(bytes);
        // The header comes before the grid section in the stream, so it is read here to move past
        // it; its value is not needed.
        MapHeader::ReadIStream(in);
        importer.ImportFromStream(in);
        EXPECT_TRUE(in.AtEnd());
        EXPECT_EQ(grid.GetTileStatus(Point(40, 40)), TileStatus::Blocked);
        // Blocking the tile does not depend on the manager, but the obstacle does: it exists in
        // the first pass and not in the second.
        EXPECT_EQ(manager.IsOccupied(FPoint(40, 40)) != nullptr, connected);
        EXPECT_EQ(manager.IsOccupied(FPoint(10, 10)), nullptr);
    }
}

TEST(GridSection, RectanglesReplaceWhatTheVectorHeld) {
    GridMap grid;
    std::vector<Rect> rects{Rect(9, 9, Point(9, 9))};
    // One importer and one vector serve both passes. The first must replace the seeded 9 x 9
    // entry, and the second, with a count of zero, must still empty out the two rectangles left by
    // the first.
    GridMapImporter importer(&grid, &rects);
    for (const bool withRectangles : {true, false}) {
        SCOPED_TRACE(withRectangles ? "two rectangles" : "no rectangles");
        MapBuilder builder;
        if (withRectangles) {
            builder.AddFreeRectangle(Rect(2, 3, Point(0, 1)))
                .AddFreeRectangle(Rect(1, 1, Point(3, 2)));
        }
        builder.StopAfter(MapSection::Grid);
        const Buffer bytes = builder.BuildBytes();
        Zavediduver::ByteReader in(bytes);
        MapHeader::ReadIStream(in);
        importer.ImportFromStream(in);
        const std::vector<Rect> expected =
            withRectangles ? std::vector<Rect>{Rect(2, 3, Point(0, 1)), Rect(1, 1, Point(3, 2))}
                           : std::vector<Rect>{};
        EXPECT_EQ(rects, expected);
    }
}

TEST(GridSection, GridsThatCannotBeUsedOrThatLieAreRefused) {
    struct Row {
        const char* name;
        std::function<void(Zavediduver::BinaryStream&)> writer;
        // The start of the expected message; what follows it is not compared.
        std::string error;
    };
    // Makes a writer for a section with chosen properties, tile byte count and rectangle count,
    // but writes no rectangles. The inner lambda captures by value because it runs after these
    // parameters are gone.
    const auto section = [](MapProperties properties, uint32_t tileBytes, uint32_t rectCount) {
        return [=](Zavediduver::BinaryStream& stream) {
            const Buffer tiles(tileBytes);
            // Tile bytes plus 12 for the properties and 8 for the skipped word and the count. The
            // uint32_t operand makes the sum a four-byte value, as the prefix requires.
            stream.WriteValue(12 + tileBytes + 8);
            properties.Serialize(stream);
            stream.Write(tiles.data(), tileBytes);
            stream.WriteValue(uint32_t{0});
            stream.WriteValue(rectCount);
        };
    };
    // Where a row targets the properties, the tile bytes still fit them where they can: 32768 x 16
    // pixels at 16 per tile is 2048 tiles, so that row fails on width and not on a short section.
    const Row rows[] = {
        {"tile size zero", section(MapProperties(64, 64, 0), 0, 0),
         "bad map properties: tile size 0"},
        {"width not a multiple of the tile", section(MapProperties(70, 64, 16), 16, 0),
         "bad map properties: size not a multiple"},
        {"tile larger than 32767 pixels on an empty map",
         section(MapProperties(0, 0, 0x80000000), 0, 0),
         "bad map properties: tile size above 32767"},
        {"wider than 32767 pixels", section(MapProperties(32768, 16, 16), 2048, 0),
         "bad map properties: map larger than 32767"},
        // 32767 / 1 squared overflows 32 bits; the tile count is taken in 64 bits.
        {"more tiles than the section holds", section(MapProperties(32767, 32767, 1), 10, 0),
         "grid section holds"},
        {"rectangle count beyond the section", section(MapProperties(16, 16, 16), 1, 5),
         "bad count for maximal rectangles"},
        {"section size beyond the file",
         [](Zavediduver::BinaryStream& stream) { stream.WriteValue(uint32_t{1000}); },
         "short read of grid section"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        MapBuilder builder;
        builder.SetSectionWriter(MapSection::Grid, row.writer);
        MapComponents components;
        try {
            ImportMap(builder.BuildBytes(), components);
            // Reached when the import returns normally, so a section that is accepted counts as a
            // failure.
            ADD_FAILURE() << "accepted";
        } catch (const std::runtime_error& error) {
            EXPECT_EQ(std::string(error.what()).substr(0, row.error.size()), row.error);
        }
    }
}

} // namespace
} // namespace Zaro
