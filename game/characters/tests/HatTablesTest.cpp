/*
 * Checks the hat tables against each other: the names, the two-way map between hats and element
 * kinds, and the two picture maps that share the hats between them. The tests read the global
 * tables directly and change nothing, so they can run in any order. Failed lookups in the two-way
 * map go through ErrorOf, which turns the exception into a text to compare.
 */
#include "game/characters/HatTables.h"

#include <gtest/gtest.h>
#include <stdexcept>
#include <string>

namespace Zaro {
namespace {

// Gives the message of the std::out_of_range that the lookup throws. A lookup that succeeds gives
// an empty text, so comparing it with the expected message fails the test; other exception types
// pass through.
std::string ErrorOf(auto lookup) {
    try {
        lookup();
    } catch (const std::out_of_range& error) {
        return error.what();
    }
    return "";
}

TEST(HatTables, EveryHatHasANameAnElementKindBothWaysAndOneKindOfPicture) {
    ASSERT_EQ(g_hatToHatNameMap.size(), 32u);
    EXPECT_EQ(g_hatToHatNameMap.at(Hat{0}), "None");
    EXPECT_EQ(g_hatToMapElementIDMap.size(), 31u);
    // Starts at 1 because hat 0 has a name only: no element kind and no picture.
    for (unsigned k = 1; k <= 31; ++k) {
        const Hat hat{static_cast<uint8_t>(k)};
        SCOPED_TRACE(k);
        EXPECT_FALSE(g_hatToHatNameMap.at(hat).empty());
        // Kinds follow the hat number without gaps: hat 1 is 30234 and hat 31 is 30264.
        EXPECT_EQ(g_hatToMapElementIDMap.left.at(hat), 30233 + k);
        EXPECT_EQ(g_hatToMapElementIDMap.right.at(30233 + k), hat);
        const bool single = k == 2 || k == 6 || k == 7;
        EXPECT_EQ(g_hatBackOnlySpriteFrames.contains(hat), single);
        EXPECT_EQ(g_hatFrontBackSpriteFrames.contains(hat), !single);
    }
    // 31 hats less the three single ones (2, 6 and 7) leave 28, so an extra entry beyond hat 31
    // would show here.
    EXPECT_EQ(g_hatFrontBackSpriteFrames.size(), 28u);
    EXPECT_FALSE(g_hatFrontBackSpriteFrames.contains(Hat{0}));
    EXPECT_FALSE(g_hatBackOnlySpriteFrames.contains(Hat{0}));
}

TEST(HatTables, RowsReadAsTheTableGivesThem) {
    struct Row {
        unsigned hat;
        const char* name;
        const char* front;
        const char* back;
    };
    const Row rows[] = {
        {1, "Cap", "hat_cap_front.png", "hat_cap_back.png"},
        {2, "Halo", "", "hat_halo.png"},
        {5, "Propeller", "hat_propeller_hat_front.png", "hat_propeller_hat_back.png"},
        {7, "Bunny", "", "hat_bunny_ears.png"},
        {24, "Expired Cat", "hat_dead_cat_front.png", "hat_dead_cat_back.png"},
        {31, "Space", "hat_space_helmet_front.png", "hat_space_helmet_back.png"},
    };
    for (const Row& row : rows) {
        const Hat hat{static_cast<uint8_t>(row.hat)};
        EXPECT_EQ(g_hatToHatNameMap.at(hat), row.name);
        // An empty front name marks a hat with one picture, which is looked up in the back-only
        // map.
        if (*row.front == '\0') {
            EXPECT_EQ(g_hatBackOnlySpriteFrames.at(hat), row.back);
        } else {
            EXPECT_EQ(g_hatFrontBackSpriteFrames.at(hat).first, row.front);
            EXPECT_EQ(g_hatFrontBackSpriteFrames.at(hat).second, row.back);
        }
    }
}

TEST(HatTables, KindsOutsideTheHatsAndHatZeroAreNotInTheTwoWayMap) {
    // 30233 and 30265 lie just below and just above the range of kinds, so a range check that is
    // off by one fails here.
    for (const MapElementID kind : {30233u, 30265u, 0u}) {
        EXPECT_EQ(ErrorOf([kind] { (void)g_hatToMapElementIDMap.right.at(kind); }),
                  "bimap<>: invalid key")
            << kind;
        EXPECT_FALSE(IsHatElement(kind));
    }
    EXPECT_EQ(ErrorOf([] { (void)g_hatToMapElementIDMap.left.at(Hat{0}); }),
              "bimap<>: invalid key");
    EXPECT_TRUE(IsHatElement(30234));
    EXPECT_TRUE(IsHatElement(30264));
}

} // namespace
} // namespace Zaro
