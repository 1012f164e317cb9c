/*
 * Checks the lookup tables that describe element kinds: their sizes, that an id belongs to one
 * dictionary at most, and the exact properties of chosen rows. The sizes are a base count plus the
 * kinds added on top, so a new kind has to be entered in the sets here as well as in the
 * dictionaries. Ids that belong to no dictionary, or to the logical one, are checked last.
 */
#include "core/level/elements/ElementDictionaries.h"

#include <gtest/gtest.h>
#include <set>

namespace Zaro {
namespace {

// Kinds that the record readers and the element factory take beyond the base tables.
const std::set<MapElementID> kAddedTileKinds{10046, 10047, 10048, 20019, 20021};
// Builds the set from three id ranges with inclusive ends: 7 + 10 + 19 = 36 kinds, so the free
// dictionary is expected to hold 204 + 36 = 240 rows.
std::set<MapElementID> AddedFreeKinds() {
    std::set<MapElementID> kinds;
    for (MapElementID id = 30179; id <= 30185; ++id) {
        kinds.insert(id);
    }
    for (MapElementID id = 30265; id <= 30274; ++id) {
        kinds.insert(id);
    }
    for (MapElementID id = 40003; id <= 40022; ++id) {
        // 40018 lies inside the range but is not counted as an added kind; inserting it would
        // raise the expected dictionary size by one.
        if (id != 40018) {
            kinds.insert(id);
        }
    }
    return kinds;
}

TEST(ElementDictionaries, CountsAndNoKindInTwoDictionaries) {
    EXPECT_EQ(GetTileElementDict().size(), 74u + kAddedTileKinds.size());
    EXPECT_EQ(GetFreeElementDict().size(), 204u + AddedFreeKinds().size());
    EXPECT_EQ(GetLogicalElementDict().size(), 4u);
    // Tile ids are checked against both other dictionaries, so the loop over free ids needs to
    // look at the logical one alone: free against tile is already covered from this side.
    // Comparing the key with the id in the row catches a row filed under the wrong key.
    for (const auto& [id, row] : GetTileElementDict()) {
        EXPECT_EQ(row.mapElementID, id);
        EXPECT_FALSE(IsFreeElementKind(id)) << id;
        EXPECT_FALSE(IsLogicalElementKind(id)) << id;
        EXPECT_EQ(row.opacity, 255u);
    }
    for (const auto& [id, row] : GetFreeElementDict()) {
        EXPECT_EQ(row.mapElementID, id);
        EXPECT_FALSE(IsLogicalElementKind(id)) << id;
        EXPECT_EQ(row.rotation, 0) << id;
        EXPECT_FALSE(row.flipY) << id;
    }
    // The counts alone would still match if one added kind were missing and an unrelated one
    // present, so the added ids are also looked up by name of id.
    for (const MapElementID id : kAddedTileKinds) {
        EXPECT_TRUE(IsTileElementKind(id)) << id;
    }
    for (const MapElementID id : AddedFreeKinds()) {
        EXPECT_TRUE(IsFreeElementKind(id)) << id;
    }
}

TEST(ElementDictionaries, SpotRows) {
    // The tile flag picks the dictionary to ask; the fields after it are the expected values.
    struct Row {
        const char* name;
        MapElementID id;
        bool tile;
        const char* frame;
        bool untracked;
        int32_t rotation;
        bool flipX;
        bool flipY;
        int32_t zLayer;
        int32_t zOffset;
    };
    const Row rows[] = {
        {"random floor", 2, true, "floor_new_0.png", false, kRandomRightAngle, false, false, 1, 0},
        {"mirrored wall", 19, true, "p1_wall_single.png", false, 0, true, false, 2, -10},
        {"upside-down wall", 27, true, "p2_wall_single.png", false, 0, false, true, 2, -10},
        {"wall end", 44, true, "p4_wall_vertical_top.png", false, 0, false, false, 2, -9},
        {"blank death tile", 10031, true, "", true, 0, false, false, 1, 0},
        {"hole", 10002, true, "hole.png", true, 0, false, false, 0, 0},
        {"conveyor turned", 20003, true, "conveyor_arrows.png", true, 90, false, false, 1, 0},
        {"checkpoint", 20015, true, "checkpoint_t.png", true, 0, false, false, 1, 2},
        {"note controller", 10041, true, "musical_note_0.png", true, 0, false, false, 2, 0},
        {"mirrored stairs", 30216, true, "lobby_stairs_5x3.png", false, 0, true, false, 1, 1},
        {"elevator pad", 20021, true, "Elevator_Tile_1.png", true, 0, false, false, 1, 2},
        {"ice floor", 20019, true, "", true, 0, false, false, 1, 0},
        {"side door", 20009, false, "door_side.png", true, 0, false, false, 4, 0},
        {"mirrored side door", 20031, false, "door_side.png", true, 0, true, false, 4, 0},
        {"door top", 20029, false, "door_top.png", true, 0, false, false, 6, 0},
        {"first plaque", 1000002, false, "ach_death_count_blank.png", false, 0, false, false, 4,
         1024},
        {"last plaque", 1000010, false, "ach_time_attack_blank.png", false, 0, false, false, 4,
         1024},
        {"coin", 30178, false, "coin_0001.png", true, 0, false, false, 5, 100},
        {"wall camera", 30038, false, "wall_camera.png", false, 0, true, false, 5, 512},
        {"person", 40046, false, "Teen_1.png", false, 0, true, false, 6, 0},
        {"hat", 30264, false, "hat_space_helmet_back.png", true, 0, false, false, 5, 0},
        {"added coin", 30185, false, "", true, 0, false, false, 5, 100},
        {"added hat", 30274, false, "", true, 0, false, false, 5, 0},
        {"plain free element", 40003, false, "", true, 0, false, false, 4, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // The two lookups return different pointer types, so one branch is cast to the shared base
        // and the other converts to it implicitly.
        const ElementKindProperties* properties =
            row.tile ? static_cast<const ElementKindProperties*>(FindTileElementProperties(row.id))
                     : FindFreeElementProperties(row.id);
        // This has to be an ASSERT, since the lines below dereference the pointer. A missing row
        // therefore ends the whole test, and later rows go unchecked.
        ASSERT_NE(properties, nullptr);
        EXPECT_EQ(properties->spriteFrameName, row.frame);
        EXPECT_EQ(properties->untracked, row.untracked);
        EXPECT_EQ(properties->rotation, row.rotation);
        EXPECT_EQ(properties->flipX, row.flipX);
        EXPECT_EQ(properties->flipY, row.flipY);
        EXPECT_EQ(properties->zLayer, row.zLayer);
        EXPECT_EQ(properties->zOffset, row.zOffset);
    }
}

TEST(ElementDictionaries, KindsOutsideTheRowDictionaries) {
    // These four ids match the size of 4 expected of the logical dictionary, so together the two
    // checks pin its whole content.
    for (const MapElementID id : {20023u, 20024u, 50002u, 50003u}) {
        SCOPED_TRACE(id);
        EXPECT_TRUE(IsLogicalElementKind(id));
        EXPECT_FALSE(IsTileElementKind(id));
        EXPECT_EQ(FindFreeElementProperties(id), nullptr);
    }
    // Several of these sit right beside known ids: 30233 + 42 = 30275 is one past the last added
    // hat, 1000011 is one past the last plaque, and 1 is just below the random floor.
    for (const MapElementID id : {20010u, 0u, 1u, 30233u + 42u, 1000011u}) {
        SCOPED_TRACE(id);
        EXPECT_FALSE(IsTileElementKind(id) || IsFreeElementKind(id) || IsLogicalElementKind(id));
    }
}

} // namespace
} // namespace Zaro
