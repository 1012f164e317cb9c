/*
 * Checks how death counts, times and medals turn into pictures and "next medal" texts. Counts and
 * times are first compared with a floor's thresholds in `g_bestScoreEntries`, and the
 * `Kivo2DMedalHelper` and `ZUIMedalHelper` results are held against the same expected frames.
 * Other tests pass a medal directly, or a floor outside the table, which must give a fallback and
 * a log line.
 */
#include "core/level/catalogue/BestScoreEntry.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"
#include "frontend/medals/Kivo2DMedalHelper.h"
#include "frontend/medals/ZUIMedalHelper.h"
#include "frontend/tests/FrontendTestFixture.h"

#include <gmock/gmock.h>
#include <string>

namespace FrontendTesting {
namespace {

using ::testing::ElementsAre;
using Zaro::LevelScoreMedal;

// The largest values of their types stand for a missing record. They exceed the thresholds of
// floor 0, so a plain "at most" comparison already ends at the empty picture.
constexpr uint32_t kNoCount = 0xFFFFFFFFu;
constexpr uint64_t kNoTime = 0xFFFFFFFFFFFFFFFFull;

class MedalHelpersTest : public FrontendTest {};

// Floor 0 earns gold up to 0 deaths, silver up to 2, bronze up to 4, and by time gold up to
// 8 s, silver up to 12 s, bronze up to 24 s; floor 100 has its own row.
TEST_F(MedalHelpersTest, CountsAndTimesEarnTheirFloorsPictures) {
    // The rows below are written for exactly these thresholds. If the table changes, the test
    // stops here instead of failing row by row with misleading messages.
    ASSERT_EQ(Zaro::g_bestScoreEntries[0].deathThresholds, (std::array<uint32_t, 3>{0, 2, 4}));
    ASSERT_EQ(Zaro::g_bestScoreEntries[0].timerThresholds,
              (std::array<uint64_t, 3>{8000, 12000, 24000}));
    // Its thresholds are read from the table, not written out, so these rows hold whatever the
    // numbers are, as long as its bronze and gold limits differ from the next better ones.
    const Zaro::BestScoreEntry& last = Zaro::g_bestScoreEntries[100];
    const struct {
        const char* name;
        uint32_t floor;
        uint32_t deaths;
        const char* deathFrame;
    } deathRows[] = {
        {"at the gold threshold", 0, 0, "medal_death_count_gold.png"},
        {"one above gold", 0, 1, "medal_death_count_silver.png"},
        {"at the silver threshold", 0, 2, "medal_death_count_silver.png"},
        {"one above silver", 0, 3, "medal_death_count_bronze.png"},
        {"at the bronze threshold", 0, 4, "medal_death_count_bronze.png"},
        {"above bronze", 0, 5, "medal_death_count_empty.png"},
        {"no record", 0, kNoCount, "medal_death_count_empty.png"},
        {"the last floor's bronze", 100, last.deathThresholds[2], "medal_death_count_bronze.png"},
    };
    for (const auto& row : deathRows) {
        SCOPED_TRACE(row.name);
        // Both helpers get the same row, so they can't drift apart in how they judge a count.
        EXPECT_TRUE(ShowsFrame(Kivo2DMedalHelper::GetDeathCountTrophy(row.floor, row.deaths),
                               row.deathFrame));
        EXPECT_TRUE(
            ShowsFrame(ZUIMedalHelper::CreateDeathMedal(row.floor, row.deaths), row.deathFrame));
    }
    // Times are in milliseconds: 8000 is the 8 s gold limit, and 8001 already drops to silver.
    const struct {
        const char* name;
        uint32_t floor;
        uint64_t ms;
        const char* timerFrame;
    } timerRows[] = {
        {"at the gold time", 0, 8000, "medal_timer_gold.png"},
        {"a millisecond over gold", 0, 8001, "medal_timer_silver.png"},
        {"at the silver time", 0, 12000, "medal_timer_silver.png"},
        {"a millisecond over silver", 0, 12001, "medal_timer_bronze.png"},
        {"at the bronze time", 0, 24000, "medal_timer_bronze.png"},
        {"over bronze", 0, 24001, "medal_timer_empty.png"},
        {"no record", 0, kNoTime, "medal_timer_empty.png"},
        {"the last floor's gold", 100, last.timerThresholds[0], "medal_timer_gold.png"},
    };
    for (const auto& row : timerRows) {
        SCOPED_TRACE(row.name);
        EXPECT_TRUE(
            ShowsFrame(Kivo2DMedalHelper::GetTimerTrophy(row.floor, row.ms), row.timerFrame));
        EXPECT_TRUE(
            ShowsFrame(ZUIMedalHelper::CreateTimerMedal(row.floor, row.ms), row.timerFrame));
    }
    // Neither a missing record nor the last floor, 100, is worth a log line; only a floor outside
    // the table is, as the next test shows.
    EXPECT_TRUE(m_log.empty());
}

TEST_F(MedalHelpersTest, AnUnknownFloorShowsTheEmptyPicturesAndTheBronzeTextWithALogLine) {
    // Zero deaths would be gold on floor 0, so the empty picture here can come only from the
    // unknown floor, 101 being the first past the last one tested above.
    EXPECT_TRUE(
        ShowsFrame(Kivo2DMedalHelper::GetDeathCountTrophy(101, 0), "medal_death_count_empty.png"));
    EXPECT_TRUE(
        ShowsFrame(ZUIMedalHelper::CreateTimerMedal(0xFFFFFFFF, 1), "medal_timer_empty.png"));
    // The medal passed in is ignored for an unknown floor: gold would otherwise give the praise
    // text. With no threshold to name, the text carries "-" for deaths and "None" for time.
    EXPECT_EQ(Kivo2DMedalHelper::GetBetterDeathLabel(101, LevelScoreMedal::Gold)->getString(),
              "Get - DEATH or less for BRONZE");
    EXPECT_EQ(Kivo2DMedalHelper::GetBetterTimerLabel(101, LevelScoreMedal::Silver)->getString(),
              "Get None or less\nfor BRONZE");
    // One line for each of the four calls above, in their order. The floor is printed unsigned, so
    // 0xFFFFFFFF reads 4294967295 and not -1.
    EXPECT_THAT(m_log, ElementsAre("medals: no story floor 101, shown without a medal",
                                   "medals: no story floor 4294967295, shown without a medal",
                                   "medals: no story floor 101, shown without a medal",
                                   "medals: no story floor 101, shown without a medal"));
}

TEST_F(MedalHelpersTest, MedalsPickTheirPicturesDirectly) {
    // A null `lives` marks a medal without a limited-lives picture. The value 7 is no named medal
    // and must be treated like `None`.
    const struct {
        LevelScoreMedal medal;
        const char* death;
        const char* timer;
        const char* lives;
    } rows[] = {
        {LevelScoreMedal::Gold, "medal_death_count_gold.png", "medal_timer_gold.png",
         "medal_limited_lives_gold.png"},
        {LevelScoreMedal::Silver, "medal_death_count_silver.png", "medal_timer_silver.png",
         "medal_limited_lives_silver.png"},
        {LevelScoreMedal::Bronze, "medal_death_count_bronze.png", "medal_timer_bronze.png",
         "medal_limited_lives_bronze.png"},
        {LevelScoreMedal::None, "medal_death_count_empty.png", "medal_timer_empty.png", nullptr},
        {LevelScoreMedal(7), "medal_death_count_empty.png", "medal_timer_empty.png", nullptr},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(int(row.medal));
        EXPECT_TRUE(ShowsFrame(Kivo2DMedalHelper::GetDeathCountTrophy(row.medal), row.death));
        EXPECT_TRUE(ShowsFrame(Kivo2DMedalHelper::GetTimerTrophy(row.medal), row.timer));
        // The null case is checked apart because `ShowsFrame` counts a null sprite as a failure.
        if (row.lives == nullptr) {
            EXPECT_EQ(Kivo2DMedalHelper::GetLimitedLivesTrophy(row.medal), nullptr) << "no picture";
        } else {
            EXPECT_TRUE(ShowsFrame(Kivo2DMedalHelper::GetLimitedLivesTrophy(row.medal), row.lives));
        }
    }
    // These pictures depend on no floor or threshold: time attack is either passed or not, and the
    // generic limited-lives picture takes no argument.
    EXPECT_TRUE(ShowsFrame(Kivo2DMedalHelper::GetTimeAttackTrophy(), "medal_time_attack_gold.png"));
    EXPECT_TRUE(ShowsFrame(Kivo2DMedalHelper::GetLimitedLivesTrophyGeneric(),
                           "mode_limited_lives_angel.png"));
    EXPECT_TRUE(
        ShowsFrame(ZUIMedalHelper::CreateTimeAttackMedal(true), "medal_time_attack_gold.png"));
    EXPECT_TRUE(
        ShowsFrame(ZUIMedalHelper::CreateTimeAttackMedal(false), "medal_time_attack_empty.png"));
}

TEST_F(MedalHelpersTest, NextMedalLabelsNameWhatEarnsTheNextMedal) {
    // `earned` is the medal already held, and the text names the threshold of the next better one.
    // On floor 0, silver leads to the gold limits, 0 deaths and 8000 ms shown as 8.00s; bronze
    // leads to 2 and 12.00s, and none to 4 and 24.00s. The unnamed value 7 again counts as none.
    const struct {
        LevelScoreMedal earned;
        const char* death;
        const char* timer;
    } rows[] = {
        {LevelScoreMedal::Gold, "You're AMAZING!", "SUPER-SPEED!"},
        {LevelScoreMedal::Silver, "Get 0 DEATH or less for GOLD", "Get 8.00s or less\nfor GOLD"},
        {LevelScoreMedal::Bronze, "Get 2 DEATH or less for SILVER",
         "Get 12.00s or less\nfor SILVER"},
        {LevelScoreMedal::None, "Get 4 DEATH or less for BRONZE", "Get 24.00s or less\nfor BRONZE"},
        {LevelScoreMedal(7), "Get 4 DEATH or less for BRONZE", "Get 24.00s or less\nfor BRONZE"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(int(row.earned));
        Scena::Label* death = Kivo2DMedalHelper::GetBetterDeathLabel(0, row.earned);
        Scena::Label* timer = Kivo2DMedalHelper::GetBetterTimerLabel(0, row.earned);
        EXPECT_EQ(death->getString(), row.death);
        EXPECT_EQ(timer->getString(), row.timer);
        // Both labels must share one style, so it is checked in one loop.
        for (const Scena::Label* label : {death, timer}) {
            EXPECT_EQ(label->getFontFile(), "fonts/boogaloo.ttf");
            EXPECT_EQ(label->getFontSize(), 30.0f);
            EXPECT_EQ(label->getAdditionalKerning(), 1.0f);
            EXPECT_EQ(label->getHorizontalAlignment(), Scena::TextHAlignment::Center);
        }
    }
    // Each floor names its own thresholds: floor 1's bronze time is 30 s.
    EXPECT_EQ(Kivo2DMedalHelper::GetBetterTimerLabel(1, LevelScoreMedal::None)->getString(),
              "Get 30.00s or less\nfor BRONZE");
}

} // namespace
} // namespace FrontendTesting
