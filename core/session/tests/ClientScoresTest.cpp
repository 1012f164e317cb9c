// The client's scores as they arrive behind each snapshot, and the medals and texts of a won
// floor.
#include "core/level/catalogue/BestScoreEntry.h"
#include "core/session/scores/MedalHelper.h"
#include "core/session/scores/ScoreFinalizer.h"
#include "core/session/scores/ScoreInterpolator.h"
#include "core/session/tests/GoldenBytes.h"
#include "foundation/utilities/ByteReader.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <stdexcept>
#include <string>
#include <vector>

namespace Zaro {
namespace {

using testing::Bytes;

// Minutes are split off first: 65430 ms is one minute and 5430 ms, shown as 5.43. Milliseconds are
// cut to hundredths, not rounded, so 1005 gives 1.00 and 7 gives an empty text. Whole minutes show
// no seconds but keep the trailing space. The largest 64-bit value means that there is no record.
TEST(MedalHelper, TimerTexts) {
    const struct {
        uint64_t ms;
        const char* text;
    } rows[] = {
        {65430, "1m 5.43s"},
        {5050, "5.05s"},
        {8500, "8.50s"},
        {120000, "2m "},
        {60000, "1m "},
        {1005, "1.00s"},
        {7, ""},
        {0, ""},
        {10, "0.01s"},
        {61009, "1m 1.00s"},
        {0xFFFFFFFFFFFFFFFFull, "None"},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(MedalHelper::GetTimerString(row.ms), row.text) << row.ms << " ms";
    }
}

TEST(MedalHelper, DeathCountTexts) {
    EXPECT_EQ(MedalHelper::GetDeathCountString(0), "0");
    EXPECT_EQ(MedalHelper::GetDeathCountString(17), "17");
    // The largest 32-bit value stands for no record, so it must not be printed as a number.
    EXPECT_EQ(MedalHelper::GetDeathCountString(0xFFFFFFFF), "-");
}

// Only the records 1 to 3 have praise. Values on either side, 0 and 4, come out as the bare
// number, and the largest value again means no record.
TEST(MedalHelper, LimitedLivesTextsPraiseTheLivesKept) {
    const struct {
        uint32_t record;
        const char* text;
    } rows[] = {
        {0, "0"},
        {1, "12 Deaths! Amazing!"},
        {2, "21 Death! Great Job!"},
        {3, "3Zero Death! God Level!"},
        {4, "4"},
        {0xFFFFFFFF, "No record"},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(MedalHelper::GetLimitedLivesString(row.record), row.text) << row.record;
    }
}

// Runs the finalizer with a single score keeper and returns its one result.
FinalLevelScore Only(ScoreKeeperID id, const ScoreInterpolationData& score, uint32_t level = 0) {
    ScoreFinalizer finalizer;
    finalizer.SetLevel(level);
    finalizer.AddScoreKeeper(id);
    const std::vector<FinalLevelScore> results = finalizer.GetMedalsFromFinalScore(score);
    EXPECT_EQ(results.size(), 1u);
    // A failed EXPECT_EQ does not stop the function, so at() is used: with no result it throws
    // instead of reading past the end.
    return results.at(0);
}

TEST(ScoreFinalizer, MedalBoundariesOnFloorZero) {
    // The times in the rows are built around these thresholds. If the table changes, the test
    // stops here instead of failing row by row.
    ASSERT_EQ(g_bestScoreEntries[0].timerThresholds, (std::array<uint64_t, 3>{8000, 12000, 24000}));
    // A threshold still earns its medal: 8000 ms is gold and 8001 ms is silver, though both read
    // "8.00s". For deaths the limits are 0 for gold, 2 for silver and 4 for bronze. A time without
    // a medal loses its text to "No medal", while a death count keeps its number.
    const struct {
        const char* name;
        ScoreKeeperID kind;
        uint32_t deaths;
        uint64_t ms;
        LevelScoreMedal medal;
        const char* text;
    } rows[] = {
        {"no death", ScoreKeeperID::DeathCount, 0, 0, LevelScoreMedal::Gold, "0"},
        {"one death", ScoreKeeperID::DeathCount, 1, 0, LevelScoreMedal::Silver, "1"},
        {"two deaths", ScoreKeeperID::DeathCount, 2, 0, LevelScoreMedal::Silver, "2"},
        {"three deaths", ScoreKeeperID::DeathCount, 3, 0, LevelScoreMedal::Bronze, "3"},
        {"four deaths", ScoreKeeperID::DeathCount, 4, 0, LevelScoreMedal::Bronze, "4"},
        {"five deaths", ScoreKeeperID::DeathCount, 5, 0, LevelScoreMedal::None, "5"},
        {"no death record", ScoreKeeperID::DeathCount, 0xFFFFFFFF, 0, LevelScoreMedal::None, "-"},
        {"gold time", ScoreKeeperID::Timer, 0, 8000, LevelScoreMedal::Gold, "8.00s"},
        {"just past gold", ScoreKeeperID::Timer, 0, 8001, LevelScoreMedal::Silver, "8.00s"},
        {"silver time", ScoreKeeperID::Timer, 0, 12000, LevelScoreMedal::Silver, "12.00s"},
        {"just past silver", ScoreKeeperID::Timer, 0, 12001, LevelScoreMedal::Bronze, "12.00s"},
        {"bronze time", ScoreKeeperID::Timer, 0, 24000, LevelScoreMedal::Bronze, "24.00s"},
        {"too slow", ScoreKeeperID::Timer, 0, 24001, LevelScoreMedal::None, "No medal"},
        {"time attack", ScoreKeeperID::TimeAttack, 0, 0, LevelScoreMedal::None,
         "Time attack completed!"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // A new score for each row, so fields the row does not set stay at their defaults.
        ScoreInterpolationData score;
        score.deathCount = row.deaths;
        score.timer = row.ms;
        EXPECT_EQ(Only(row.kind, score), (FinalLevelScore{row.kind, row.medal, row.text}));
    }
    ScoreInterpolationData lives;
    lives.lives = 2;
    // Limited lives never earn a medal here, and the text is the plain number, not the praise that
    // MedalHelper::GetLimitedLivesString has for 2.
    EXPECT_EQ(Only(ScoreKeeperID::LimitedLives, lives),
              (FinalLevelScore{ScoreKeeperID::LimitedLives, LevelScoreMedal::None, "2"}));
}

// The results follow the order of AddScoreKeeper, unlike ScoreInterpolator, which sorts its
// keepers. A screen that lists the results depends on that order.
TEST(ScoreFinalizer, ReportsInTheOrderAddedAndRefusesTheMoneyKeeper) {
    ScoreFinalizer finalizer;
    for (const auto id : {ScoreKeeperID::Timer, ScoreKeeperID::DeathCount,
                          ScoreKeeperID::LimitedLives, ScoreKeeperID::TimeAttack}) {
        finalizer.AddScoreKeeper(id);
    }
    std::vector<ScoreKeeperID> kinds;
    for (const FinalLevelScore& result : finalizer.GetMedalsFromFinalScore({})) {
        kinds.push_back(result.kind);
    }
    EXPECT_EQ(kinds,
              (std::vector<ScoreKeeperID>{ScoreKeeperID::Timer, ScoreKeeperID::DeathCount,
                                          ScoreKeeperID::LimitedLives, ScoreKeeperID::TimeAttack}));
    // Adding the money keeper is accepted. The error comes when the medals are asked for, and it
    // costs the results of the other four keepers as well.
    finalizer.AddScoreKeeper(ScoreKeeperID::Money);
    try {
        finalizer.GetMedalsFromFinalScore({});
        FAIL() << "no exception";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "no such handler for scorekeeper");
    }
}

TEST(ScoreFinalizer, ALevelWithoutEntryKeepsTheSelection) {
    ScoreFinalizer finalizer;
    finalizer.SetLevel(3);
    const auto floors = static_cast<uint32_t>(g_bestScoreEntries.size());
    try {
        // One past the last entry. The level must be checked before it is stored, or the failed
        // call would leave the finalizer on a floor without thresholds.
        finalizer.SetLevel(floors);
        FAIL() << "no exception";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "no such level score");
    }
    EXPECT_EQ(finalizer.GetLevel(), 3u);
    finalizer.SetLevel(floors - 1);
    EXPECT_EQ(finalizer.GetLevel(), floors - 1);
}

// The bytes carry no keeper ids, so both sides must agree on the order of the blocks. Here the
// keepers are added with money first and twice, yet the deaths are read first and money has one
// block.
TEST(ScoreInterpolator, CutsTheBlocksInAscendingKeeperOrder) {
    ScoreInterpolator scores;
    scores.AppendScoreKeeperID(ScoreKeeperID::Money);
    scores.AppendScoreKeeperID(ScoreKeeperID::DeathCount);
    scores.AppendScoreKeeperID(ScoreKeeperID::Money);
    // The death block is a count of 2 and two pairs of client and deaths, five words or 20 bytes.
    // The money block is a count of 1 and one pair, three words or 12 bytes. The cast stores -40
    // as its unsigned bit pattern, which is read back as a signed amount.
    const Zavediduver::Buffer bytes =
        Bytes().U32(2).U32(0).U32(3).U32(5).U32(1).U32(1).U32(5).U32(static_cast<uint32_t>(-40));
    Zavediduver::ByteReader in(bytes.data(), bytes.size());
    // The return value is the number of bytes the block took, so a caller can step through blocks
    // it reads one by one.
    EXPECT_EQ(scores.DeserializeScore(ScoreKeeperID::DeathCount, in), 20u);
    EXPECT_EQ(scores.DeserializeScore(ScoreKeeperID::Money, in), 12u);
    EXPECT_TRUE(in.AtEnd());

    ScoreInterpolator again;
    again.AppendScoreKeeperID(ScoreKeeperID::Money);
    again.AppendScoreKeeperID(ScoreKeeperID::DeathCount);
    Zavediduver::ByteReader whole(bytes.data(), bytes.size());
    // Reads the blocks of all registered keepers in one call and must end with the same records as
    // the two single reads above.
    again.DeserializeScores(whole);
    EXPECT_TRUE(whole.AtEnd());
    for (ScoreInterpolator* read : {&scores, &again}) {
        EXPECT_EQ(read->GetScore(0).deathCount, 3u);
        EXPECT_EQ(read->GetScore(5).deathCount, 1u);
        EXPECT_EQ(read->GetScore(5).money, -40);
        // Client 0 has no entry in the money block, so its amount stays at zero.
        EXPECT_EQ(read->GetScore(0).money, 0);
    }
    EXPECT_EQ(again.GetScoreKeeperIDs(),
              (std::vector<ScoreKeeperID>{ScoreKeeperID::DeathCount, ScoreKeeperID::Money}));
}

// The blocks are read one after another into the same interpolator, so a block that wrote outside
// its own field would spoil what an earlier one left. No keeper is registered: DeserializeScore
// goes by the id it is given.
TEST(ScoreInterpolator, EachBlockSetsItsOwnField) {
    ScoreInterpolator scores;
    // Set by hand, to show that none of the blocks below touches the deaths.
    scores.GetScore(2).deathCount = 4;
    // An entry is a client id and a value after the leading count: 4 + 4 + 8 bytes for a timer, 4
    // + 4 + 4 for lives or money. The countdown has neither count nor client id, just its eight
    // bytes.
    const struct {
        const char* name;
        ScoreKeeperID id;
        Zavediduver::Buffer block;
        uint32_t size;
    } rows[] = {
        {"timer", ScoreKeeperID::Timer, Bytes().U32(1).U32(2).U64(65430), 16},
        {"lives", ScoreKeeperID::LimitedLives, Bytes().U32(1).U32(2).U32(3), 12},
        {"money", ScoreKeeperID::Money, Bytes().U32(1).U32(2).U32(25), 12},
        {"countdown", ScoreKeeperID::TimeAttack, Bytes().U64(9000), 8},
        {"a timer entry for a new client", ScoreKeeperID::Timer, Bytes().U32(1).U32(7).U64(100),
         16},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        Zavediduver::ByteReader in(row.block.data(), row.block.size());
        EXPECT_EQ(scores.DeserializeScore(row.id, in), row.size);
    }
    const ScoreInterpolationData& two = scores.GetScore(2);
    EXPECT_EQ(two.deathCount, 4u);
    // The last row brought a timer block that names only client 7. Client 2 keeps its time, so a
    // client absent from a block is not reset.
    EXPECT_EQ(two.timer, 65430u);
    EXPECT_EQ(two.lives, 3u);
    EXPECT_EQ(two.money, 25);
    // The countdown is a static member, one value for all clients and all interpolators.
    EXPECT_EQ(ScoreInterpolationData::countdownTime, 9000u);
    const ScoreInterpolationData& seven = scores.GetScore(7);
    EXPECT_EQ(seven.timer, 100u);
    EXPECT_EQ(seven.deathCount, 0u);
    EXPECT_EQ(seven.lives, 0u);
    EXPECT_EQ(seven.money, 0);
    // Being static, the value would outlive this test and show up in others.
    ScoreInterpolationData::countdownTime = 0;
}

TEST(ScoreInterpolator, RefusesUnknownKeepersAndShortBlocks) {
    ScoreInterpolator scores;
    const Zavediduver::Buffer bytes = Bytes().U32(0);
    Zavediduver::ByteReader in(bytes.data(), bytes.size());
    try {
        // 5 is not the value of a known keeper, and without one the length of the block cannot be
        // known, so reading has to stop.
        scores.DeserializeScore(static_cast<ScoreKeeperID>(5), in);
        FAIL() << "no exception";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "no such scorekeeper");
    }
    // A peer's count that claims more entries than the bytes hold changes no record.
    const Zavediduver::Buffer cut = Bytes().U32(2).U32(1).U32(9).U32(2);
    Zavediduver::ByteReader short_(cut.data(), cut.size());
    EXPECT_THROW(scores.DeserializeScore(ScoreKeeperID::DeathCount, short_),
                 Zavediduver::ReadError);
    EXPECT_EQ(scores.GetScore(1).deathCount, 0u);
    // Removing a client that was never given a score is allowed. After a removal GetScore starts
    // again from a zeroed record, so a client that comes back with the same id does not inherit
    // the five deaths.
    scores.RemoveClientID(1);
    scores.GetScore(1).deathCount = 5;
    scores.RemoveClientID(1);
    EXPECT_EQ(scores.GetScore(1).deathCount, 0u);
}

} // namespace
} // namespace Zaro
