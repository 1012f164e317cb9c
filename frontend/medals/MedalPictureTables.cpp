/*
 * Fills the three constant tables that turn a medal into its sprite-frame name, one table for each
 * kind of score.
 */
#include "frontend/medals/MedalPictureTables.h"

using Zaro::LevelScoreMedal;

const MedalPictureTable g_deathCountMap = {
    {LevelScoreMedal::Gold, "medal_death_count_gold.png"},
    {LevelScoreMedal::Silver, "medal_death_count_silver.png"},
    {LevelScoreMedal::Bronze, "medal_death_count_bronze.png"},
    {LevelScoreMedal::None, "medal_death_count_empty.png"},
};

const MedalPictureTable g_timerMap = {
    {LevelScoreMedal::Gold, "medal_timer_gold.png"},
    {LevelScoreMedal::Silver, "medal_timer_silver.png"},
    {LevelScoreMedal::Bronze, "medal_timer_bronze.png"},
    {LevelScoreMedal::None, "medal_timer_empty.png"},
};

// Three entries against four in the other tables: `at` throws for None here, so look a medal up
// with `find`.
const MedalPictureTable g_limitedLives = {
    {LevelScoreMedal::Gold, "medal_limited_lives_gold.png"},
    {LevelScoreMedal::Silver, "medal_limited_lives_silver.png"},
    {LevelScoreMedal::Bronze, "medal_limited_lives_bronze.png"},
};
