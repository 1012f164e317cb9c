// The weighted floor and wall pictures: the draw walks the distribution in its order, the
// pictures each kind and phase takes, and the refusals.
#include "game/elements/tiles/SpriteSample.h"

#include "foundation/utilities/EasyRandom.h"
#include "game/elements/tiles/RandomSpriteGetter.h"

#include <gmock/gmock.h>
#include <map>
#include <stdexcept>

namespace {

// The sample is held as a function and not as a reference, so its table is fetched when the test
// runs, not while the rows are being registered. The name becomes the suffix of the test's name.
struct DrawRow {
    const char* name;
    const SpriteSample& (*sample)();
    int draw;
    const char* picture;
};

class SpriteSampleDraw : public ::testing::TestWithParam<DrawRow> {};

// Weights are added up in order until the sum is at least the draw. In P2Tiles the first weight is
// 30, so a draw of 30 still gives p2_floor_0.png and 31 moves on to p2_floor_2.png.
TEST_P(SpriteSampleDraw, TheFirstPairWhoseRunningSumReachesTheDrawGivesThePicture) {
    EXPECT_EQ(GetSample(GetParam().sample(), GetParam().draw), GetParam().picture);
}

// The rows sit on both sides of each boundary: 30 and 31 for the P2 tiles, 15 and 16 then 30 and
// 31 for the P4 tiles, 50 and 51 for the walls. The names must be unique and made of letters,
// digits and underscores, as GoogleTest requires.
INSTANTIATE_TEST_SUITE_P(
    Tables, SpriteSampleDraw,
    ::testing::Values(DrawRow{"p2_first", P2Tiles, 1, "p2_floor_0.png"},
                      DrawRow{"p2_sum_equal_to_draw", P2Tiles, 30, "p2_floor_0.png"},
                      DrawRow{"p2_just_beyond", P2Tiles, 31, "p2_floor_2.png"},
                      DrawRow{"p2_last", P2Tiles, 100, "p2_floor_2.png"},
                      DrawRow{"p4_floor_first", P4Tiles, 15, "p4_floor_1.png"},
                      DrawRow{"p4_floor_second", P4Tiles, 16, "p4_floor_2.png"},
                      DrawRow{"p4_floor_second_end", P4Tiles, 30, "p4_floor_2.png"},
                      DrawRow{"p4_floor_rest", P4Tiles, 31, "p4_floor_0.png"},
                      DrawRow{"p4_wall_first_half", P4Walls, 50, "p4_wall_0.png"},
                      DrawRow{"p4_wall_second_half", P4Walls, 51, "p4_wall_1.png"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SpriteSample, ADistributionShortOfTheDrawIsRefused) {
    // Each pair is an index into the names and a weight. The sums here are 50 and 90, so 90 is the
    // last draw that finds a picture, while 91 runs off the end of the list and throws.
    const SpriteSample ninety{{"a.png", "b.png"}, {{0, 50}, {1, 40}}};
    EXPECT_EQ(GetSample(ninety, 90), "b.png");
    for (int draw : {91, 100}) {
        try {
            GetSample(ninety, draw);
            ADD_FAILURE() << draw;
        } catch (const std::runtime_error& error) {
            EXPECT_STREQ(error.what(), "bad distribution order, check the hard code");
        }
    }
    // A pair that points past the names is refused the same way rather than read.
    EXPECT_THROW(GetSample(SpriteSample{{"a.png"}, {{3, 100}}}, 1), std::runtime_error);
}

TEST(SpriteSample, RandomDrawsFollowTheWeightsAndNeverTheUnnamedPicture) {
    // A fixed seed makes the 4000 draws the same on each run, so the shares checked below do not
    // vary by chance.
    Zavediduver::EasyRandom::Seed(43);
    std::map<std::string, int> counts;
    for (int i = 0; i < 4000; ++i) {
        ++counts[GetSample(P2Tiles())];
    }
    // The lookup uses count because operator[] would insert the missing picture and so upset the
    // size check that follows.
    EXPECT_EQ(counts.count("p2_floor_1.png"), 0u);
    EXPECT_EQ(counts.size(), 2u);
    // With 4000 draws at a share of 0.30 the standard deviation is about 0.007, so 0.03 allows
    // roughly four of them.
    EXPECT_NEAR(counts["p2_floor_0.png"] / 4000.0, 0.30, 0.03);
    EXPECT_NEAR(counts["p2_floor_2.png"] / 4000.0, 0.70, 0.03);
}

// A row with a null sample is a kind that must be left alone: the call returns false and the name
// passed in stays as given. For the other kinds the name is overwritten.
TEST(RandomSpriteGetter, OnlyThePhaseTwoAndFourTileKindsAreReplaced) {
    const struct {
        Zaro::MapElementID kind;
        const SpriteSample* sample;
    } rows[] = {{3, &P2Tiles()}, {4, &P2Tiles()},  {6, &P4Tiles()}, {7, &P4Tiles()},
                {8, &P4Tiles()}, {12, &P4Walls()}, {1, nullptr},    {5, nullptr},
                {9, nullptr},    {11, nullptr},    {13, nullptr},   {20002, nullptr}};
    for (const auto& row : rows) {
        std::string name = "given.png";
        const bool replaced = RandomSpriteGetter::GetRandomSpriteIfExists(row.kind, name, 7);
        EXPECT_EQ(replaced, row.sample != nullptr) << row.kind;
        if (row.sample == nullptr) {
            EXPECT_EQ(name, "given.png") << row.kind;
        } else {
            // The picture is drawn at random, so the check asks for one of the table's names, not
            // a particular one.
            EXPECT_THAT(row.sample->names, ::testing::Contains(name)) << row.kind;
        }
    }
}

// Phases 1 and 3 have one fixed frame each, while 2 and 4 are checked against the names in their
// weighted tables. Numbers below and above the range 1 to 4 throw.
TEST(RandomSpriteGetter, FloorFrameByPhase) {
    EXPECT_EQ(RandomSpriteGetter::GetFloorFrameByPhase(1), "floor_new_0.png");
    EXPECT_EQ(RandomSpriteGetter::GetFloorFrameByPhase(3), "p3_floor_0.png");
    EXPECT_THAT(P2Tiles().names, ::testing::Contains(RandomSpriteGetter::GetFloorFrameByPhase(2)));
    EXPECT_THAT(P4Tiles().names, ::testing::Contains(RandomSpriteGetter::GetFloorFrameByPhase(4)));
    for (int phase : {0, 5, -1}) {
        try {
            RandomSpriteGetter::GetFloorFrameByPhase(phase);
            ADD_FAILURE() << phase;
        } catch (const std::runtime_error& error) {
            EXPECT_STREQ(error.what(), "no such phase");
        }
    }
}

} // namespace
