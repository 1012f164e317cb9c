/*
 * Holds the fixed tables that tie a hat number to its display name, its level element kind and its
 * sprite frames. The element table is computed and can be searched from either side; the others
 * are written out by hand. Sprite frames are split over two maps, and each hat from 1 to 31 is in
 * exactly one of them. A new hat therefore needs a higher kLastHat, a name and an entry in one
 * sprite map, while HatCollectionPanel keeps its own hat and page counts.
 */
#include "game/characters/HatTables.h"

namespace Zaro {

namespace {

HatToMapElementIDMap MakeHatElements() {
    HatToMapElementIDMap hats;
    // Starts at 1 because hat 0, "None", has no element. Hat 1 gets kFirstHatElement and hat 31
    // gets kFirstHatElement + 30. The kinds must stay consecutive and in hat order, since
    // HatCollectionPanel works out pages and cells from the distance to the first one.
    for (unsigned hat = 1; hat <= kLastHat; ++hat) {
        hats.insert({static_cast<Hat>(hat), kFirstHatElement - 1 + hat});
    }
    return hats;
}

} // namespace

// The maps are const, so operator[] cannot be used on them; look up with find or at, and expect
// hat numbers from a damaged save to be absent.
const std::unordered_map<Hat, std::string, EnumHash> g_hatToHatNameMap{
    {Hat{0}, "None"},
    {Hat{1}, "Cap"},
    {Hat{2}, "Halo"},
    {Hat{3}, "Beanie"},
    {Hat{4}, "Horns"},
    {Hat{5}, "Propeller"},
    {Hat{6}, "Crown"},
    {Hat{7}, "Bunny"},
    {Hat{8}, "Bow"},
    {Hat{9}, "Ninja Star"},
    {Hat{10}, "Santa"},
    {Hat{11}, "Knight"},
    {Hat{12}, "Tam"},
    {Hat{13}, "Top Hat"},
    {Hat{14}, "Beanie Ears"},
    {Hat{15}, "Cat Ears Black"},
    {Hat{16}, "Cowboy"},
    {Hat{17}, "Wizard"},
    {Hat{18}, "Cat Ears White"},
    {Hat{19}, "Headset"},
    {Hat{20}, "Sombrero"},
    {Hat{21}, "Football"},
    {Hat{22}, "Cat"},
    {Hat{23}, "Dolphin"},
    {Hat{24}, "Expired Cat"},
    {Hat{25}, "Blindfolded Duck"},
    {Hat{26}, "Scouter"},
    {Hat{27}, "Fruit"},
    {Hat{28}, "Crazy"},
    {Hat{29}, "Alligator"},
    {Hat{30}, "Watchdog"},
    {Hat{31}, "Space"},
};

// Filled while the program starts. The order of such initialisation across source files is not
// fixed, so the initialiser of another file's global must not read it.
const HatToMapElementIDMap g_hatToMapElementIDMap = MakeHatElements();

// The front frame comes first in each pair. Hats 2, 6 and 7 are absent here because they have a
// single picture in the map below, and hat 0 is in neither, so a lookup has to allow for a miss.
const std::unordered_map<Hat, std::pair<std::string, std::string>, EnumHash>
    g_hatFrontBackSpriteFrames{
        {Hat{1}, {"hat_cap_front.png", "hat_cap_back.png"}},
        {Hat{3}, {"hat_beanie_front.png", "hat_beanie_back.png"}},
        {Hat{4}, {"hat_horns_front.png", "hat_horns_back.png"}},
        {Hat{5}, {"hat_propeller_hat_front.png", "hat_propeller_hat_back.png"}},
        {Hat{8}, {"hat_bow_front.png", "hat_bow_back.png"}},
        {Hat{9}, {"hat_ninja_star_front.png", "hat_ninja_star_back.png"}},
        {Hat{10}, {"hat_santa_front.png", "hat_santa_back.png"}},
        {Hat{11}, {"hat_knight_helmet_front.png", "hat_knight_helmet_back.png"}},
        {Hat{12}, {"hat_tam_front.png", "hat_tam_back.png"}},
        {Hat{13}, {"hat_tophat_front.png", "hat_tophat_back.png"}},
        {Hat{14}, {"hat_beanie_ear_front.png", "hat_beanie_ear_back.png"}},
        {Hat{15}, {"hat_cat_ears_black_front.png", "hat_cat_ears_black_back.png"}},
        {Hat{16}, {"hat_cowboy_front.png", "hat_cowboy_back.png"}},
        {Hat{17}, {"hat_wizard_front.png", "hat_wizard_back.png"}},
        {Hat{18}, {"hat_cat_ears_white_front.png", "hat_cat_ears_white_back.png"}},
        {Hat{19}, {"hat_headset_front.png", "hat_headset_back.png"}},
        {Hat{20}, {"hat_sombrero_front.png", "hat_sombrero_back.png"}},
        {Hat{21}, {"hat_football_helmet_front.png", "hat_football_helmet_back.png"}},
        {Hat{22}, {"hat_drooping_cat_front.png", "hat_drooping_cat_back.png"}},
        {Hat{23}, {"hat_dolphin_front.png", "hat_dolphin_back.png"}},
        {Hat{24}, {"hat_dead_cat_front.png", "hat_dead_cat_back.png"}},
        {Hat{25}, {"hat_duck_blindfold_front.png", "hat_duck_blindfold_back.png"}},
        {Hat{26}, {"hat_scouter_front.png", "hat_scouter_back.png"}},
        {Hat{27}, {"hat_fruit_front.png", "hat_fruit_back.png"}},
        {Hat{28}, {"hat_crazy_front.png", "hat_crazy_back.png"}},
        {Hat{29}, {"hat_gator_front.png", "hat_gator_back.png"}},
        {Hat{30}, {"hat_watchdog_front.png", "hat_watchdog_back.png"}},
        {Hat{31}, {"hat_space_helmet_front.png", "hat_space_helmet_back.png"}},
    };

const std::unordered_map<Hat, std::string, EnumHash> g_hatBackOnlySpriteFrames{
    {Hat{2}, "hat_halo.png"},
    {Hat{6}, "hat_crown.png"},
    {Hat{7}, "hat_bunny_ears.png"},
};

// Searches the table from the element side, so it accepts exactly the kinds from kFirstHatElement
// to kFirstHatElement + kLastHat - 1 and follows the table when hats are added.
bool IsHatElement(MapElementID kind) {
    return g_hatToMapElementIDMap.right.find(kind) != g_hatToMapElementIDMap.right.end();
}

} // namespace Zaro
