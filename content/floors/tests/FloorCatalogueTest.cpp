// The story floors of the catalogue against the floors the build holds: a floor the catalogue
// names is an error of the build when its map file is missing from the assets, not a surprise
// at run time. And what every floor shows of its holes.
#include "content/floors/FloorRegistry.h"
#include "core/level/catalogue/BestScoreEntry.h"
#include "core/level/catalogue/MapHashDictionary.h"
#include "core/level/elements/ElementKinds.h"
#include "core/level/elements/WholeTileMapElement.h"
#include "core/level/format/MapComponents.h"
#include "core/level/format/MapComponentsImporter.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <set>
#include <string>

namespace Zaro {
namespace {

// The whole story: every floor of the catalogue ships.
constexpr uint32_t kFloorsChecked = 101;

std::string FileBytes(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

TEST(FloorCatalogue, EveryCatalogueFloorIsInTheAssetsAsItsBuilderWritesIt) {
    const std::filesystem::path maps = std::filesystem::path(VELMORA_ASSET_ROOT) / "maps";
    for (uint32_t floor = 0; floor < kFloorsChecked; ++floor) {
        const std::string path = g_bestScoreEntries.at(floor).mapPath + ".map";
        const FloorEntry* entry = FindStoryFloor(floor);
        ASSERT_NE(entry, nullptr) << "floor " << floor << " (" << path << ") is not built";
        EXPECT_EQ(entry->path, path);
        const Zavediduver::Buffer built = entry->build().BuildBytes();
        EXPECT_EQ(FileBytes(maps / path), std::string(built.begin(), built.end()))
            << "floor " << floor << ": " << (maps / path) << " is not what its builder writes";
    }
}

// The online and arcade maps under their fixed hashes, each written by its builder.
TEST(FloorCatalogue, EveryFixedMapOfTheCatalogueIsInTheAssets) {
    const std::filesystem::path maps = std::filesystem::path(VELMORA_ASSET_ROOT) / "maps";
    MapHashDictionary catalogue;
    uint32_t checked = 0;
    for (uint32_t hash = 1337; hash <= 1347; ++hash) {
        const std::string path = catalogue.GetMapFileName(hash);
        SCOPED_TRACE(std::to_string(hash) + " " + path);
        const auto entry =
            std::find_if(FloorRegistry().begin(), FloorRegistry().end(),
                         [&](const FloorEntry& floor) { return floor.path == path; });
        ASSERT_NE(entry, FloorRegistry().end()) << "not built";
        EXPECT_FALSE(entry->storyFloor);
        const Zavediduver::Buffer built = entry->build().BuildBytes();
        EXPECT_EQ(FileBytes(maps / path), std::string(built.begin(), built.end()))
            << (maps / path) << " is not what its builder writes";
        ++checked;
    }
    EXPECT_EQ(checked, 11u);
}

TEST(FloorCatalogue, EveryFloorHasAPathAndANameOfItsOwn) {
    std::set<std::string> paths;
    std::set<std::string> names;
    for (const FloorEntry& floor : FloorRegistry()) {
        EXPECT_TRUE(paths.insert(floor.path).second) << floor.path;
        EXPECT_TRUE(names.insert(floor.Name()).second) << floor.Name();
        EXPECT_EQ(floor.path.substr(floor.path.size() - 4), ".map");
        EXPECT_NE(floor.Name().find_first_not_of(' '), std::string::npos);
    }
}

// A hole's picture is drawn under the floor's tile sprites, so a hole with a floor sprite on
// its cell kills unseen.
TEST(FloorCatalogue, NoFloorSpriteCoversAHole) {
    for (const FloorEntry& floor : FloorRegistry()) {
        MapComponents map;
        MapComponentsImporter importer(map);
        const Zavediduver::Buffer bytes = floor.build().BuildBytes();
        Zavediduver::ByteReader in(bytes);
        importer.ImportFromStream(in);
        std::set<std::pair<int, int>> holes;
        std::set<std::pair<int, int>> floorSprites;
        for (const auto& element : map.mapElements) {
            const auto* tile = dynamic_cast<const WholeTileMapElement*>(element.get());
            if (tile == nullptr) {
                continue;
            }
            const std::pair<int, int> cell{tile->gridPosition.x, tile->gridPosition.y};
            if (tile->mapElementID == ElementKind::Hole) {
                holes.insert(cell);
            } else if (tile->mapElementID >= 2 && tile->mapElementID <= 8) {
                floorSprites.insert(cell);
            }
        }
        for (const auto& hole : holes) {
            EXPECT_EQ(floorSprites.count(hole), 0u)
                << floor.path << ": a floor sprite covers the hole at (" << hole.first << ", "
                << hole.second << ")";
        }
    }
}

} // namespace
} // namespace Zaro
