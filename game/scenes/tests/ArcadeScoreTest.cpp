// The arcade score sheets: each mode's final score with its 32-bit arithmetic and the clamp
// at 0, the rows' texts and columns, and the titles and rows popping in one by one.
#include "engine/nodes/Label.h"
#include "game/scenes/arcade/ZUIArcadeScore.h"
#include "game/scenes/tests/OverlayTestFixture.h"

#include <gmock/gmock.h>
#include <string>
#include <vector>

namespace {

using ::testing::ElementsAreArray;

using ArcadeScore = GameScenesTesting::OverlayTest;

// Reads the label strings in reveal order, so comparing the result checks the order as well as the
// wording. The cast is to a reference: a node in the list that is not a Label throws std::bad_cast
// instead of being skipped.
std::vector<std::string> Texts(const ZUIArcadeScore& sheet) {
    std::vector<std::string> texts;
    for (const Scena::Node* node : sheet.GetRevealList()) {
        texts.push_back(dynamic_cast<const Scena::Label&>(*node).getString());
    }
    return texts;
}

// The time penalty is taken from the milliseconds, while the row prints whole seconds: 3599 and
// 3600 ms both show 3, yet cost 0 and 1. Fractions are dropped, so 95400 / 3600 = 26.5 costs 26,
// and 700 - 60 - 26 = 614. In the wrapping case 3000000000 - 2^32 = -1294967296, which the row
// shows as it is while the final score is clamped to 0.
TEST_F(ArcadeScore, AscendoScoresLevelsDeathsAndTime) {
    const struct {
        const char* what;
        uint32_t levels, deaths;
        uint64_t ms;
        uint32_t score;
        std::vector<std::string> values;
    } rows[] = {
        {"the worked example",
         7,
         3,
         95400,
         614,
         {"7 x 100 = 700", "3 x -20 = -60", "95 / -3.6 = -26", "614"}},
        {"3599 ms costs nothing",
         1,
         0,
         3599,
         100,
         {"1 x 100 = 100", "0 x -20 = 0", "3 / -3.6 = 0", "100"}},
        {"3600 ms costs a point",
         1,
         0,
         3600,
         99,
         {"1 x 100 = 100", "0 x -20 = 0", "3 / -3.6 = -1", "99"}},
        {"a negative sum is 0", 0, 1, 0, 0, {"0 x 100 = 0", "1 x -20 = -20", "0 / -3.6 = 0", "0"}},
        {"levels wrap in 32 bits",
         30000000,
         0,
         0,
         0,
         {"30000000 x 100 = -1294967296", "0 x -20 = 0", "0 / -3.6 = 0", "0"}},
    };
    for (const auto& row : rows) {
        // The sheet is never added to a scene here: score and texts must be complete once create
        // returns.
        ZUIAscendoScore* sheet = ZUIAscendoScore::create(row.levels, row.deaths, row.ms);
        ASSERT_NE(sheet, nullptr);
        EXPECT_EQ(sheet->GetFinalScore(), row.score) << row.what;
        // The title comes first, then each name directly before its value, nine texts in all.
        std::vector<std::string> expected{"Your Score",     "Levels bonus", row.values[0],
                                          "Deaths penalty", row.values[1],  "Time penalty",
                                          row.values[2],    "Final score",  row.values[3]};
        EXPECT_THAT(Texts(*sheet), ElementsAreArray(expected)) << row.what;
    }
}

TEST_F(ArcadeScore, TheDanceAndTheSpeedRunScoreTheirTimes) {
    ZUIRussianDanceScore* dance = ZUIRussianDanceScore::create(61234, 0);
    EXPECT_EQ(dance->GetFinalScore(), 61234u);
    EXPECT_THAT(Texts(*dance), ElementsAreArray(std::vector<std::string>{
                                   "Your Score", "Time Bonus", "61234", "Lives Bonus",
                                   "0 x 1000 = 0", "Final score", "61234"}));
    // Each life adds 1000 to the time: 500 + 3 x 1000 = 3500.
    EXPECT_EQ(ZUIRussianDanceScore::create(500, 3)->GetFinalScore(), 3500u);
    // The low word 0x80000000 reads as -2147483648 when signed, so the clamp applies.
    EXPECT_EQ(ZUIRussianDanceScore::create(0x80000000ull, 0)->GetFinalScore(), 0u)
        << "a time whose low word is negative scores 0";

    ZUISpeedrunScore* run = ZUISpeedrunScore::create(83456);
    EXPECT_EQ(run->GetFinalScore(), 83456u);
    // The time is shown as minutes, seconds and hundredths: 83456 ms is 1 min 23 s and 456 ms, cut
    // to 45.
    EXPECT_THAT(Texts(*run),
                ElementsAreArray(std::vector<std::string>{"Your Score", "Final time", "01:23:45"}));
}

TEST_F(ArcadeScore, RowsAlignOnTheirColumnsAndPopInOneByOne) {
    ZUIAscendoScore* sheet = ZUIAscendoScore::create(7, 3, 95400);
    m_scene->addChild(sheet);
    const std::vector<Scena::Node*>& nodes = sheet->GetRevealList();
    // Stops the test on a wrong count, since the loop below reads index + 1 up to 8.
    ASSERT_EQ(nodes.size(), 9u);
    // Names sit at odd indices, with their values right after. Stepping by two puts the rows 100
    // apart: y is 100, 0, -100 and -200.
    for (size_t index = 1; index < nodes.size(); index += 2) {
        const Scena::Rect name = nodes[index]->getBoundingBox();
        const Scena::Rect value = nodes[index + 1]->getBoundingBox();
        EXPECT_NEAR(name.minX(), -600.0f, 0.01f);
        EXPECT_NEAR(value.maxX(), 600.0f, 0.01f);
        EXPECT_FLOAT_EQ(nodes[index]->getPosition().y,
                        100.0f - 50.0f * static_cast<float>(index - 1));
    }
    for (const Scena::Node* node : nodes) {
        EXPECT_FALSE(node->isVisible());
    }

    sheet->PlayText();
    runFor(0.1f, 0.01f);
    EXPECT_GT(nodes[0]->getScale(), 0.0f) << "the title pops first";
    // The first value is third in line and starts at 2 x 0.15 = 0.3 s, so at 0.1 s it has not
    // begun to grow.
    EXPECT_FLOAT_EQ(nodes[2]->getScale(), 0.0f);
    // The last of nine starts 8 x 0.15 s after the title and takes 0.15 s.
    runFor(1.3f, 0.01f);
    // By now 1.4 s have run, just past the 1.35 s at which the last pop ends.
    for (const Scena::Node* node : nodes) {
        EXPECT_TRUE(node->isVisible());
        EXPECT_FLOAT_EQ(node->getScale(), 1.0f);
        // A full scale alone could be a passing value; no running actions shows that the pop is
        // over.
        EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
    }
}

} // namespace
