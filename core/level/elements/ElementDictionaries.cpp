/*
 * Holds the fixed tables that sort map element kinds into those that fill a cell, those placed at
 * a pixel position and those with no sprite, and gives the drawing properties of the first two.
 * Compact rows written in the code pass through Insert, singly or by InsertRange, into a map keyed
 * by id. The first call to a getter fills its table once and keeps it for the rest of the program.
 * The kind tests and the find functions go through the getters, so no set-up call is needed before
 * them.
 */
#include "core/level/elements/ElementDictionaries.h"

#include <initializer_list>

namespace Zaro {

namespace {

// One dictionary row; the opacity of every kind is 255.
struct KindRow {
    // Rows are aggregates filled by position, so the order of these fields is the column order of
    // the tables below. The row {20003, "conveyor_arrows.png", true, 90, false, false, 1, 0} reads
    // as id, frame, untracked, a turn of 90 degrees, no flips, layer 1 and offset 0. Swapping two
    // fields of the same type, such as flipX and flipY, would still compile and would mirror
    // pictures the wrong way.
    MapElementID id;
    // Must not be null, because Insert assigns it to a std::string, which makes its own copy of
    // the characters.
    const char* frame;
    // Among the tiles this is false for the floors, walls and lobby stairs and true for the kinds
    // from 10002 to 20022.
    bool untracked;
    // Either an angle in degrees or kRandomRightAngle. That marker is the largest int32_t, so it
    // cannot be mistaken for one of the real angles used here, which are 0, 90, 180 and 270.
    int32_t rotation;
    // Lets one picture serve two kinds: 30002 and 30006 share bean_bag_chair.png and differ only
    // in this flag and their ids.
    bool flipX;
    // Set for just two kinds, 27 and 35, which are the walls 23 and 31 upside down.
    bool flipY;
    // The tile rows use layers 0 to 2 and the free rows layers 2 to 6, so a free element starts
    // from the walls' layer or a higher one. A value outside 0 to 6 has no layer to refer to.
    int32_t zLayer;
    // Shifts the node from the base that its layer gives. Of two walls on the same row, both in
    // layer 2, kind 13 with -9 lies one step above kind 14 with -10.
    int32_t zOffset;
};

// Works for both maps because the tile and the free properties are separate types that inherit the
// same fields. The map sorts by id, so the order of the rows matters only between rows with the
// same id. Insert sees this one dictionary alone; keeping an id out of the other two is up to
// whoever adds the row.
template <typename Dict> void Insert(Dict& dict, std::initializer_list<KindRow> rows) {
    for (const KindRow& row : rows) {
        // Made afresh for each row, so no value carries over from the row before and the opacity,
        // which the rows do not give, stays at its default of 255. Moving from it below is
        // harmless for the same reason.
        typename Dict::mapped_type properties;
        // The id is stored in the value as well as in the key, so code that holds only a pointer
        // from a find function can still tell which kind it describes.
        properties.mapElementID = row.id;
        properties.spriteFrameName = row.frame;
        properties.untracked = row.untracked;
        // The random marker is copied as it is and not turned into an angle here. Code that uses
        // the properties has to test for kRandomRightAngle before it treats the number as degrees.
        properties.rotation = row.rotation;
        properties.flipX = row.flipX;
        properties.flipY = row.flipY;
        properties.zLayer = row.zLayer;
        properties.zOffset = row.zOffset;
        // A repeated id keeps its first row.
        dict.emplace(row.id, std::move(properties));
    }
}

// Gives every id from first to last, both included, the same properties. The id inside shape is
// only a placeholder, which is why callers pass 0 there. If first is greater than last, nothing is
// inserted.
template <typename Dict>
void InsertRange(Dict& dict, MapElementID first, MapElementID last, KindRow shape) {
    // Because last is included, it must be smaller than the largest value of MapElementID;
    // otherwise the condition could never become false.
    for (MapElementID id = first; id <= last; ++id) {
        // shape was passed by value, so overwriting its id on each turn does not reach the caller.
        shape.id = id;
        // Going through Insert with a one-row list keeps the rule for repeated ids: a kind that
        // already has its own row keeps it even if a later range covers it. Detailed rows must
        // therefore be inserted before a range that overlaps them.
        Insert(dict, {shape});
    }
}

// Builds a complete new map on each call; GetTileElementDict is the caller that keeps one. A kind
// added here must not also appear in the free or the logical dictionary, because the kind tests
// would then answer yes for two groups.
TileElementDict BuildTileElementDict() {
    TileElementDict dict;
    // The floors 2 to 8 carry the random marker, while the walls keep a fixed angle of 0, since
    // their pictures have ends, tops and middles that must face the right way. The four conveyors
    // share one picture and differ by angle: 20002, the upward one, has 0, and 20003, which runs
    // right, has 90, so the angles count clockwise from up.
    Insert(dict, {
                     {2, "floor_new_0.png", false, kRandomRightAngle, false, false, 1, 0},
                     {3, "p2_floor_0.png", false, kRandomRightAngle, false, false, 1, 0},
                     {4, "p2_floor_1.png", false, kRandomRightAngle, false, false, 1, 0},
                     {5, "p3_floor_0.png", false, kRandomRightAngle, false, false, 1, 0},
                     {6, "p4_floor_0.png", false, kRandomRightAngle, false, false, 1, 0},
                     {7, "p4_floor_1.png", false, kRandomRightAngle, false, false, 1, 0},
                     {8, "p4_floor_2.png", false, kRandomRightAngle, false, false, 1, 0},
                     {9, "wall_new_front_0.png", false, 0, false, false, 2, -10},
                     {10, "p2_wall_0.png", false, 0, false, false, 2, -10},
                     {11, "p3_wall_0.png", false, 0, false, false, 2, -10},
                     {12, "p4_wall_0.png", false, 0, false, false, 2, -10},
                     {13, "p1_wall_horizontal_end.png", false, 0, false, false, 2, -9},
                     {14, "p1_wall_horizontal_middle.png", false, 0, false, false, 2, -10},
                     {15, "p1_wall_single.png", false, 0, false, false, 2, -10},
                     {16, "p1_wall_vertical_middle.png", false, 0, false, false, 2, -9},
                     {17, "p1_wall_vertical_top.png", false, 0, false, false, 2, -10},
                     {18, "p1_wall_horizontal_end.png", false, 0, true, false, 2, -9},
                     {19, "p1_wall_single.png", false, 0, true, false, 2, -10},
                     {20, "p1_wall_vertical_top.png", false, 0, true, false, 2, -9},
                     {21, "p2_wall_horizontal_end.png", false, 0, false, false, 2, -9},
                     {22, "p2_wall_horizontal_middle.png", false, 0, false, false, 2, -10},
                     {23, "p2_wall_single.png", false, 0, false, false, 2, -10},
                     {24, "p2_wall_vertical_middle.png", false, 0, false, false, 2, -10},
                     {25, "p2_wall_vertical_top.png", false, 0, false, false, 2, -9},
                     {26, "p2_wall_horizontal_end.png", false, 0, true, false, 2, -9},
                     {27, "p2_wall_single.png", false, 0, false, true, 2, -10},
                     {28, "p2_wall_vertical_top.png", false, 0, true, false, 2, -9},
                     {29, "p3_wall_horizontal_end.png", false, 0, false, false, 2, -9},
                     {30, "p3_wall_horizontal_middle.png", false, 0, false, false, 2, -10},
                     {31, "p3_wall_single.png", false, 0, false, false, 2, -10},
                     {32, "p3_wall_vertical_middle.png", false, 0, false, false, 2, -10},
                     {33, "p3_wall_vertical_top.png", false, 0, false, false, 2, -9},
                     {34, "p3_wall_horizontal_end.png", false, 0, true, false, 2, -9},
                     {35, "p3_wall_single.png", false, 0, false, true, 2, -10},
                     {36, "p3_wall_vertical_top.png", false, 0, true, false, 2, -9},
                     {37, "p4_wall_horizontal_end.png", false, 0, false, false, 2, -9},
                     {38, "p4_wall_horizontal_middle.png", false, 0, false, false, 2, -10},
                     {39, "p4_wall_single.png", false, 0, false, false, 2, -10},
                     {40, "p4_wall_vertical_middle.png", false, 0, false, false, 2, -10},
                     {41, "p4_wall_vertical_top.png", false, 0, false, false, 2, -9},
                     {42, "p4_wall_horizontal_end.png", false, 0, true, false, 2, -9},
                     {43, "p4_wall_single.png", false, 0, false, false, 2, -10},
                     {44, "p4_wall_vertical_top.png", false, 0, false, false, 2, -9},
                     {45, "p1_entrance_floor.png", false, 0, false, false, 1, 0},
                     {46, "p1_exit_floor.png", false, 0, false, false, 1, 0},
                     {47, "p2_entrance_floor.png", false, 0, false, false, 1, 0},
                     {48, "p2_exit_floor.png", false, 0, false, false, 1, 0},
                     {49, "p3_entrance_floor.png", false, 0, false, false, 1, 0},
                     {50, "p3_exit_floor.png", false, 0, false, false, 1, 0},
                     {51, "p4_entrance_floor.png", false, 0, false, false, 1, 0},
                     {52, "p4_exit_floor.png", false, 0, false, false, 1, 0},
                     {10002, "hole.png", true, 0, false, false, 0, 0},
                     {10031, "", true, 0, false, false, 1, 0},
                     {10032, "", true, 0, false, false, 1, 0},
                     {10033, "", true, 0, false, false, 1, 0},
                     {10041, "musical_note_0.png", true, 0, false, false, 2, 0},
                     {10045, "musical_note_2.png", true, 0, false, false, 2, 0},
                     {20002, "conveyor_arrows.png", true, 0, false, false, 1, 0},
                     {20003, "conveyor_arrows.png", true, 90, false, false, 1, 0},
                     {20004, "conveyor_arrows.png", true, 180, false, false, 1, 0},
                     {20005, "conveyor_arrows.png", true, 270, false, false, 1, 0},
                     {20011, "checkpoint_t.png", true, 0, false, false, 1, 2},
                     {20012, "checkpoint_t.png", true, 0, false, false, 1, 2},
                     {20013, "checkpoint_t.png", true, 0, false, false, 1, 2},
                     {20014, "checkpoint_t.png", true, 0, false, false, 1, 2},
                     {20015, "checkpoint_t.png", true, 0, false, false, 1, 2},
                     {20016, "checkpoint_t.png", true, 0, false, false, 1, 2},
                     {20017, "checkpoint_t.png", true, 0, false, false, 1, 2},
                     {20018, "checkpoint_t.png", true, 0, false, false, 1, 2},
                     {20022, "conveyor_arrows.png", true, 0, false, false, 1, 2},
                     {30213, "lobby_stairs_4x3.png", false, 0, false, false, 1, 1},
                     {30214, "lobby_stairs_4x3.png", false, 0, true, false, 1, 1},
                     {30215, "lobby_stairs_5x3.png", false, 0, false, false, 1, 1},
                     {30216, "lobby_stairs_5x3.png", false, 0, true, false, 1, 1},
                 });
    // Kinds that the map-element reader and the element factory take but that need rows here
    // to load at all: the note tiles beside 10045, the ice floor and the elevator pad.
    InsertRange(dict, 10046, 10048, {0, "", true, 0, false, false, 2, 0});
    // These two are written as single rows because the id between them, 20020, is a lever in the
    // free dictionary. A range from 20019 to 20021 would put that lever in both dictionaries.
    Insert(dict, {{20019, "", true, 0, false, false, 1, 0},
                  {20021, "Elevator_Tile_1.png", true, 0, false, false, 1, 2}});
    // Returning the local by name lets the map be built in place or moved, so the rows are not
    // copied again.
    return dict;
}

// Works like the tile builder, with the detailed rows first and the ranges after them. None of the
// rows uses kRandomRightAngle, which has a meaning only for whole-tile kinds.
FreeElementDict BuildFreeElementDict() {
    FreeElementDict dict;
    // Gaps in these ids can belong to another dictionary, so check there before filling one: 30213
    // to 30216, the lobby stairs, are tiles, and 20023 and 20024 are logical kinds. Mirrored pairs
    // need a row for each direction, with the picture, layer and offset kept equal, as in 40023
    // and 40024. Large offsets such as 512 for the wall cameras or 1024 for the plaques lift a
    // node far above others that share its layer and row.
    Insert(dict, {
                     {20006, "lever_0001.png", true, 0, false, false, 4, 0},
                     {20007, "lever_0001.png", true, 0, false, false, 4, 0},
                     {20008, "door_top.png", true, 0, false, false, 6, 0},
                     {20009, "door_side.png", true, 0, false, false, 4, 0},
                     {20020, "lever_0001.png", true, 0, false, false, 4, 0},
                     {20025, "door_big_left.png", false, 0, false, false, 5, 0},
                     {20026, "p2_door_left.png", false, 0, false, false, 5, 0},
                     {20027, "p3_door_left.png", false, 0, false, false, 5, 0},
                     {20028, "p4_door_outer.png", false, 0, false, false, 5, 0},
                     {20029, "door_top.png", true, 0, false, false, 6, 0},
                     {20030, "door_side.png", true, 0, false, false, 4, 0},
                     {20031, "door_side.png", true, 0, true, false, 4, 0},
                     {30002, "bean_bag_chair.png", false, 0, false, false, 4, 0},
                     {30003, "p2_chair_0.png", false, 0, false, false, 4, 0},
                     {30004, "p2_small_chair.png", false, 0, false, false, 4, 0},
                     {30006, "bean_bag_chair.png", false, 0, true, false, 4, 0},
                     {30007, "p2_chair_0.png", false, 0, true, false, 4, 0},
                     {30008, "p2_small_chair.png", false, 0, true, false, 4, 0},
                     {30010, "p2_desk_0.png", false, 0, false, false, 4, 0},
                     {30011, "p2_desk_1.png", false, 0, false, false, 4, 0},
                     {30012, "p2_desk_2.png", false, 0, false, false, 4, 0},
                     {30013, "p2_desk_3.png", false, 0, false, false, 4, 0},
                     {30014, "p2_desk_0.png", false, 0, true, false, 4, 0},
                     {30015, "p2_desk_1.png", false, 0, true, false, 4, 0},
                     {30016, "p2_desk_2.png", false, 0, true, false, 4, 0},
                     {30017, "p2_desk_3.png", false, 0, true, false, 4, 0},
                     {30018, "tablet_table.png", false, 0, false, false, 4, 0},
                     {30019, "p2_small_table_0.png", false, 0, false, false, 4, 0},
                     {30020, "p2_small_table_1.png", false, 0, false, false, 4, 0},
                     {30022, "tablet_table.png", false, 0, true, false, 4, 0},
                     {30023, "p2_small_table_0.png", false, 0, true, false, 4, 0},
                     {30024, "p2_small_table_1.png", false, 0, true, false, 4, 0},
                     {30034, "wall_camera.png", false, 0, false, false, 5, 512},
                     {30035, "p3_camera_back.png", false, 0, false, false, 4, 32},
                     {30036, "p3_camera_front.png", false, 0, false, false, 4, 32},
                     {30038, "wall_camera.png", false, 0, true, false, 5, 512},
                     {30039, "p3_camera_back.png", false, 0, true, false, 4, 32},
                     {30040, "p3_camera_front.png", false, 0, true, false, 4, 32},
                     {30042, "arm_base.png", false, 0, false, false, 2, 0},
                     {30043, "transform_machine_front.png", false, 0, false, false, 3, 0},
                     {30047, "transform_machine_front.png", false, 0, true, false, 3, 0},
                     {30066, "p3_instrument_0.png", false, 0, false, false, 4, 0},
                     {30067, "p3_instrument_1.png", false, 0, false, false, 4, 0},
                     {30070, "p3_instrument_0.png", false, 0, true, false, 4, 0},
                     {30071, "p3_instrument_1.png", false, 0, true, false, 4, 0},
                     {30074, "p2_monitor_0.png", false, 0, false, false, 4, 0},
                     {30075, "p2_monitor_1.png", false, 0, false, false, 4, 0},
                     {30076, "p3_monitor_0.png", false, 0, false, false, 4, 0},
                     {30077, "p3_monitor_1.png", false, 0, false, false, 4, 0},
                     {30078, "p2_monitor_0.png", false, 0, true, false, 4, 0},
                     {30079, "p2_monitor_1.png", false, 0, true, false, 4, 0},
                     {30080, "p3_monitor_0.png", false, 0, true, false, 4, 0},
                     {30081, "p3_monitor_1.png", false, 0, true, false, 4, 0},
                     {30098, "big_window.png", false, 0, false, false, 2, 0},
                     {30099, "p2_big_window.png", false, 0, false, false, 2, 0},
                     {30100, "p3_big_window.png", false, 0, false, false, 2, 0},
                     {30101, "p4_big_window.png", false, 0, false, false, 2, 0},
                     {30106, "p2_whiteboard.png", false, 0, false, false, 4, 0},
                     {30114, "p2_chute.png", false, 0, false, false, 4, 0},
                     {30115, "p3_chute.png", false, 0, false, false, 4, 0},
                     {30116, "p4_chute.png", false, 0, false, false, 4, 0},
                     {30118, "p2_chute.png", false, 0, true, false, 4, 0},
                     {30119, "p3_chute.png", false, 0, true, false, 4, 0},
                     {30120, "p4_chute.png", false, 0, true, false, 4, 0},
                     {30130, "roomba.png", false, 0, false, false, 4, 0},
                     {30131, "delivery_drone_body.png", false, 0, false, false, 4, 0},
                     {30132, "roomba.png", false, 0, false, false, 4, 0},
                     {30146, "plant_0.png", false, 0, false, false, 4, 0},
                     {30147, "p2_plant_0.png", false, 0, false, false, 4, 0},
                     {30148, "p3_plant_0.png", false, 0, false, false, 4, 0},
                     {30149, "p4_plant_0.png", false, 0, false, false, 4, 0},
                     {30150, "plant_0.png", false, 0, true, false, 4, 0},
                     {30151, "p2_plant_0.png", false, 0, true, false, 4, 0},
                     {30152, "p3_plant_0.png", false, 0, true, false, 4, 0},
                     {30153, "p4_plant_0.png", false, 0, true, false, 4, 0},
                     {30154, "ping_pong_table.png", false, 0, false, false, 4, 0},
                     {30158, "ping_pong_table.png", false, 0, true, false, 4, 0},
                     {30162, "cat_0.png", false, 0, false, false, 4, 0},
                     {30163, "cage_big_bottom.png", false, 0, false, false, 4, 0},
                     {30164, "cage_small_bottom.png", false, 0, false, false, 4, 0},
                     {30166, "cat_0.png", false, 0, true, false, 4, 0},
                     {30167, "cage_big_bottom.png", false, 0, true, false, 4, 0},
                     {30168, "cage_small_bottom.png", false, 0, true, false, 4, 0},
                     {30170, "p3_sign_dne.png", false, 0, false, false, 5, 1},
                     {30171, "p3_sign_skull.png", false, 0, false, false, 5, 1},
                     {30172, "p4_sign_pee.png", false, 0, false, false, 5, 1},
                     {30173, "p4_sign_poop.png", false, 0, false, false, 5, 1},
                     {30174, "p3_sign_dne.png", false, 0, true, false, 5, 1},
                     {30175, "p3_sign_skull.png", false, 0, true, false, 5, 1},
                     {30176, "p4_sign_pee.png", false, 0, true, false, 5, 1},
                     {30177, "p4_sign_poop.png", false, 0, true, false, 5, 1},
                     {30178, "coin_0001.png", true, 0, false, false, 5, 100},
                     {30186, "p2_coffee_cup.png", false, 0, false, false, 4, 0},
                     {30187, "p2_coffee_cup.png", false, 0, true, false, 4, 0},
                     {30188, "p2_plant_vase_0.png", false, 0, false, false, 4, 0},
                     {30189, "p2_plant_vase_1.png", false, 0, false, false, 4, 0},
                     {30190, "p2_plant_vase_2.png", false, 0, false, false, 4, 0},
                     {30191, "p2_plant_vase_0.png", false, 0, true, false, 4, 0},
                     {30192, "p2_plant_vase_1.png", false, 0, true, false, 4, 0},
                     {30193, "p2_plant_vase_2.png", false, 0, true, false, 4, 0},
                     {30194, "p2_water_cooler.png", false, 0, false, false, 4, 0},
                     {30195, "p2_water_cooler.png", false, 0, true, false, 4, 0},
                     {30196, "p3_calculator.png", false, 0, false, false, 4, 0},
                     {30197, "p3_calculator.png", false, 0, true, false, 4, 0},
                     {30198, "p3_desk_0.png", false, 0, false, false, 4, 0},
                     {30199, "p3_desk_0.png", false, 0, true, false, 4, 0},
                     {30200, "p3_monitor_array.png", false, 0, true, false, 4, 0},
                     {30201, "p4_sign_shock.png", false, 0, false, false, 5, 1},
                     {30202, "p4_sign_shock.png", false, 0, true, false, 5, 1},
                     {30203, "cake_0.png", true, 0, false, false, 5, 100},
                     {30211, "lobby_fountain.png", false, 0, false, false, 4, 0},
                     {30212, "lobby_door.png", false, 0, false, false, 4, 0},
                     {30217, "lobby_stairs_post.png", false, 0, false, false, 2, 0},
                     {30218, "lobby_stairs_post.png", false, 0, true, false, 2, 0},
                     {30219, "lobby_pole.png", false, 0, false, false, 4, 0},
                     {30220, "lobby_pole.png", false, 0, true, false, 4, 0},
                     {30221, "lobby_stairs_railing.png", false, 0, false, false, 2, 0},
                     {30222, "lobby_stairs_railing.png", false, 0, true, false, 2, 0},
                     {30223, "lobby_stand.png", false, 0, false, false, 4, 0},
                     {30224, "lobby_stand.png", false, 0, true, false, 4, 0},
                     {30225, "hutch_painting_snake.png", false, 0, false, false, 4, 0},
                     {30226, "hutch_painting_shoulders.png", false, 0, false, false, 4, 0},
                     {30229, "lobby_table.png", false, 0, false, false, 4, 0},
                     {30230, "lobby_table.png", false, 0, true, false, 4, 0},
                     {30231, "people_jar_back.png", false, 0, false, false, 4, 0},
                     {30232, "bag_of_money.png", true, 0, false, false, 5, 100},
                     {30233, "save_viz.png", true, 0, false, false, 5, 100},
                     {30234, "hat_cap_back.png", true, 0, false, false, 5, 0},
                     {30235, "hat_halo.png", true, 0, false, false, 5, 0},
                     {30236, "hat_beanie_back.png", true, 0, false, false, 5, 0},
                     {30237, "hat_horns_back.png", true, 0, false, false, 5, 0},
                     {30238, "hat_propeller_hat_back.png", true, 0, false, false, 5, 0},
                     {30239, "hat_crown.png", true, 0, false, false, 5, 0},
                     {30240, "hat_bunny_ears.png", true, 0, false, false, 5, 0},
                     {30241, "hat_bow_back.png", true, 0, false, false, 5, 0},
                     {30242, "hat_ninja_star_back.png", true, 0, false, false, 5, 0},
                     {30243, "hat_santa_back.png", true, 0, false, false, 5, 0},
                     {30244, "hat_knight_helmet_back.png", true, 0, false, false, 5, 0},
                     {30245, "hat_tam_back.png", true, 0, false, false, 5, 0},
                     {30246, "hat_tophat_back.png", true, 0, false, false, 5, 0},
                     {30247, "hat_beanie_ear_back.png", true, 0, false, false, 5, 0},
                     {30248, "hat_cat_ears_black_back.png", true, 0, false, false, 5, 0},
                     {30249, "hat_cowboy_back.png", true, 0, false, false, 5, 0},
                     {30250, "hat_wizard_back.png", true, 0, false, false, 5, 0},
                     {30251, "hat_cat_ears_white_back.png", true, 0, false, false, 5, 0},
                     {30252, "hat_headset_back.png", true, 0, false, false, 5, 0},
                     {30253, "hat_sombrero_back.png", true, 0, false, false, 5, 0},
                     {30254, "hat_football_helmet_back.png", true, 0, false, false, 5, 0},
                     {30255, "hat_drooping_cat_back.png", true, 0, false, false, 5, 0},
                     {30256, "hat_dolphin_back.png", true, 0, false, false, 5, 0},
                     {30257, "hat_dead_cat_back.png", true, 0, false, false, 5, 0},
                     {30258, "hat_duck_blindfold_back.png", true, 0, false, false, 5, 0},
                     {30259, "hat_scouter_back.png", true, 0, false, false, 5, 0},
                     {30260, "hat_fruit_back.png", true, 0, false, false, 5, 0},
                     {30261, "hat_crazy_back.png", true, 0, false, false, 5, 0},
                     {30262, "hat_gator_back.png", true, 0, false, false, 5, 0},
                     {30263, "hat_watchdog_back.png", true, 0, false, false, 5, 0},
                     {30264, "hat_space_helmet_back.png", true, 0, false, false, 5, 0},
                     {40002, "part_body.png", false, 0, false, false, 4, 0},
                     {40018, "long_cat.png", false, 0, false, false, 4, 0},
                     {40023, "Turtle_1.png", false, 0, false, false, 6, 0},
                     {40024, "Turtle_1.png", false, 0, true, false, 6, 0},
                     {40025, "Rabbit_1.png", false, 0, false, false, 6, 0},
                     {40026, "Rabbit_1.png", false, 0, true, false, 6, 0},
                     {40027, "Chicken_1.png", false, 0, false, false, 6, 0},
                     {40028, "Chicken_1.png", false, 0, true, false, 6, 0},
                     {40029, "Monkey_1.png", false, 0, false, false, 6, 0},
                     {40030, "Monkey_1.png", false, 0, true, false, 6, 0},
                     {40031, "Fish_1.png", false, 0, false, false, 5, 0},
                     {40032, "Fish_1.png", false, 0, true, false, 5, 0},
                     {40033, "Hamsters_1.png", false, 0, false, false, 6, 0},
                     {40034, "Hamsters_1.png", false, 0, true, false, 6, 0},
                     {40035, "Man_1.png", false, 0, false, false, 6, 0},
                     {40036, "Man_1.png", false, 0, true, false, 6, 0},
                     {40037, "Woman_1.png", false, 0, false, false, 6, 0},
                     {40038, "Woman_1.png", false, 0, true, false, 6, 0},
                     {40039, "Girl_1.png", false, 0, false, false, 6, 0},
                     {40040, "Girl_1.png", false, 0, true, false, 6, 0},
                     {40041, "Baby_1.png", false, 0, false, false, 6, 0},
                     {40042, "Baby_1.png", false, 0, true, false, 6, 0},
                     {40043, "Grandma_1.png", false, 0, false, false, 6, 0},
                     {40044, "Grandma_1.png", false, 0, true, false, 6, 0},
                     {40045, "Teen_1.png", false, 0, false, false, 6, 0},
                     {40046, "Teen_1.png", false, 0, true, false, 6, 0},
                     {40047, "roomba.png", false, 0, false, false, 4, 0},
                     {40048, "roomba.png", false, 0, false, false, 4, 0},
                     {40049, "roomba.png", false, 0, false, false, 4, 0},
                     {40050, "roomba.png", false, 0, false, false, 4, 0},
                     {40051, "roomba.png", false, 0, false, false, 4, 0},
                     {40052, "roomba.png", false, 0, false, false, 4, 0},
                     {40053, "lobby_alligator.png", false, 0, false, false, 4, 0},
                     {40054, "lobby_alligator.png", false, 0, true, false, 4, 0},
                     {40055, "Dareva_Transformation9.png", false, 0, false, false, 5, 255},
                     {40056, "Dareva_Transformation9.png", false, 0, true, false, 5, 255},
                     {40057, "cat_0.png", false, 0, false, false, 4, 0},
                     {1000002, "ach_death_count_blank.png", false, 0, false, false, 4, 1024},
                     {1000003, "ach_timer_blank.png", false, 0, false, false, 4, 1024},
                     {1000004, "ach_limited_bronze.png", false, 0, false, false, 4, 1024},
                     {1000005, "ach_death_count_blank.png", false, 0, false, false, 4, 1024},
                     {1000006, "ach_beat_level_1.png", false, 0, false, false, 4, 1024},
                     {1000007, "ach_boss_1.png", false, 0, false, false, 4, 1024},
                     {1000008, "ach_got_cake.png", false, 0, false, false, 4, 1024},
                     {1000009, "ach_beat_all_modes.png", false, 0, false, false, 4, 1024},
                     {1000010, "ach_time_attack_blank.png", false, 0, false, false, 4, 1024},
                 });
    // Kinds that the map-element reader and the element factory take without a picture of
    // their own: more coins, more hats and plain free elements.
    InsertRange(dict, 30179, 30185, {0, "", true, 0, false, false, 5, 100});
    // Ten kinds that continue the hats 30234 to 30264 with the same layer, offset and tracking.
    // The upper end equals ElementKind::CapLast, so the two must move together; an id beyond this
    // range would not be found as a free kind.
    InsertRange(dict, 30265, 30274, {0, "", true, 0, false, false, 5, 0});
    // Fifteen kinds, placed in layer 4 like their neighbour 40002. The range stops at 40017
    // because 40018 has a detailed row of its own.
    InsertRange(dict, 40003, 40017, {0, "", true, 0, false, false, 4, 0});
    // The four kinds between 40018 and 40023, both of which have detailed rows. Unlike those two,
    // the kinds in this range are untracked.
    InsertRange(dict, 40019, 40022, {0, "", true, 0, false, false, 4, 0});
    return dict;
}

} // namespace

// The reference stays valid until static objects are destroyed at program exit, so callers may
// keep it but should not use it from destructors that run after that.
const TileElementDict& GetTileElementDict() {
    // A local static is initialised under a lock by the language, so two threads that arrive
    // together still build a single map and the later one waits. If building throws, for example
    // for lack of memory, the static stays unset and the next call tries again.
    static const TileElementDict dict = BuildTileElementDict();
    return dict;
}

// Separate from the tile getter, so asking about tiles alone does not build this much longer
// table. References to its rows last as long as the map itself.
const FreeElementDict& GetFreeElementDict() {
    // Const, which keeps callers from adding or changing rows; that in turn keeps the pointers
    // handed out by FindFreeElementProperties valid.
    static const FreeElementDict dict = BuildFreeElementDict();
    return dict;
}

// This group is a set and not a map, since its kinds have no sprite and so no drawing properties.
// That is also why it has a kind test but no find function.
const LogicalElementDict& GetLogicalElementDict() {
    // The first two ids are the element groups and the last two the modes. Unlike the two maps, a
    // hash set has no defined order, so code that walks through it must not count on ascending
    // ids.
    static const LogicalElementDict dict{20023, 20024, 50002, 50003};
    return dict;
}

// A false answer does not mean that the id is unknown to the game: the trap door 10003, for
// example, is in none of the three dictionaries, so all three tests return false for it.
bool IsTileElementKind(MapElementID id) {
    return GetTileElementDict().count(id) != 0;
}

// Tells where a kind is listed, not whether it has a picture, since kinds without one have rows
// too. For 20020 it returns true, while for its neighbour 20021, a tile, it returns false.
bool IsFreeElementKind(MapElementID id) {
    return GetFreeElementDict().count(id) != 0;
}

// True for just the four listed ids. For 50002 it returns true, and for 50001 false, because the
// set holds single ids and not ranges.
bool IsLogicalElementKind(MapElementID id) {
    return GetLogicalElementDict().count(id) != 0;
}

// The pointer refers to the row inside the shared map, so the caller must not delete it and may
// keep it while the program runs. For 20003 it leads to a row with rotation 90; for the lever
// 20006 it is null, because that kind is a free element.
const TileElementProperties* FindTileElementProperties(MapElementID id) {
    // Looks the id up with find and not with operator[], which would add a default row for an
    // unknown id and cannot be called on a const map.
    const auto found = GetTileElementDict().find(id);
    // Comparing with end() from a second getter call is valid only because the getter returns a
    // reference to the same map each time. If it returned a copy, the iterators would belong to
    // different maps and the comparison would be undefined.
    return found == GetTileElementDict().end() ? nullptr : &found->second;
}

// Callers must test for null before use, as an id that is a tile, a logical kind or in no
// dictionary gives null. For 30006 it returns the mirrored bean bag chair, while for the stairs
// 30213 it returns null.
const FreeElementProperties* FindFreeElementProperties(MapElementID id) {
    const auto found = GetFreeElementDict().find(id);
    // The address taken is that of the value stored in the map, not of a temporary. Map nodes do
    // not move, so it remains good after this iterator is gone.
    return found == GetFreeElementDict().end() ? nullptr : &found->second;
}

} // namespace Zaro
