// The desktop program run as a person runs it, offscreen: what its options take and refuse,
// with which message and exit status, and what a scripted play leaves in the save folder.
#include "core/session/progression/LevelProgressionManager.h"
#include "engine/assets/PictureDecoder.h"
#include "foundation/utilities/tests/TemporaryFolder.h"
#include "testsupport/process/ProgramRun.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gmock/gmock.h>
#include <iterator>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

using ::testing::HasSubstr;
using ::testing::Not;
using ::testing::StartsWith;

const std::string kVelmora = VELMORA_PROGRAM;
const std::string kInputs = "assets/inputs/demo.inputs";

class VelmoraProgram : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        setenv("LP_NUM_THREADS", "0", 1);
    }

    TestSupport::ProgramOutcome Run(std::vector<std::string> arguments) {
        arguments.insert(arguments.begin(), kVelmora);
        return TestSupport::RunProgram(std::move(arguments), scratch());
    }
    const fs::path& scratch() const { return m_temporary.Path(); }
    std::string saves() const { return (scratch() / "saves").string(); }

private:
    Zavediduver::TemporaryFolder m_temporary;
};

// A folder no save can be written in, whoever runs the test: one without write permission,
// or a folder of the kernel's that takes no files.
fs::path UnwritableFolder(const fs::path& scratch) {
    const fs::path folder = scratch / "read-only";
    fs::create_directory(folder);
    fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec);
    if (std::ofstream(folder / "probe")) {
        fs::remove(folder / "probe");
        return "/proc/self";
    }
    return folder;
}

TEST_F(VelmoraProgram, OptionsAreTakenOrRefusedWithTheirMessageAndStatus) {
    const std::string readme = fs::absolute("README.md").string();
    const fs::path unwritable = UnwritableFolder(scratch());
    struct Row {
        const char* name;
        std::vector<std::string> arguments;
        int status;
        std::string errors; // the start of the standard error
    };
    const std::vector<Row> rows{
        {"an unknown option is named", {"--bogus"}, 2, "velmora: unknown option --bogus\n"},
        {"an option without its value", {"--seed"}, 2, "velmora: --seed needs a value\n"},
        {"a seed of the full 32 bits",
         {"--seed", "4294967295", "--frames", "1", "--save-folder", saves()},
         0,
         ""},
        {"a seed beyond 32 bits",
         {"--seed", "4294967296"},
         2,
         "velmora: --seed takes a whole number from 0 to 4294967295\n"},
        {"a floor named below the maps folder",
         {"--floor", "demo.map", "--frames", "1", "--save-folder", saves()},
         0,
         ""},
        {"a text file as the floor",
         {"--floor", readme, "--save-folder", saves()},
         2,
         "velmora: " + readme + ": not a map file\n"},
        {"a save folder that cannot be written in",
         {"--frames", "1", "--save-folder", unwritable.string()},
         2,
         "velmora: cannot use the save folder " + unwritable.string() + ": cannot write in it"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const TestSupport::ProgramOutcome outcome = Run(row.arguments);
        EXPECT_TRUE(outcome.exited) << "ended by signal " << -outcome.status;
        EXPECT_EQ(outcome.status, row.status) << outcome.errors;
        if (row.status == 0) {
            EXPECT_THAT(outcome.output, HasSubstr("ran 1 frames headless"));
        } else {
            EXPECT_THAT(outcome.errors, StartsWith(row.errors));
            EXPECT_THAT(outcome.output, Not(HasSubstr("ran ")));
        }
    }
    fs::permissions(scratch() / "read-only", fs::perms::owner_all);
}

Zaro::LevelProgressionManager ReadProgression(const fs::path& file) {
    Zaro::LevelProgressionManager saved;
    std::ifstream in(file, std::ios::binary);
    saved.InitializeByStream(in);
    return saved;
}

uint32_t SavedCoins(const fs::path& file) {
    return ReadProgression(file).GetTotalCoins();
}

TEST_F(VelmoraProgram, ScriptedPlaysOnOneSaveFolderPayTheCoinOnceAndMendADamagedSave) {
    const std::vector<std::string> play = {"--floor",       "demo.map",
                                           "--inputs",      kInputs,
                                           "--pictures",    (scratch() / "pictures").string(),
                                           "--save-folder", saves()};
    const fs::path progression = fs::path(saves()) / "singleplayer.bin";
    for (int run = 1; run <= 2; ++run) {
        SCOPED_TRACE(run);
        const TestSupport::ProgramOutcome outcome = Run(play);
        EXPECT_EQ(outcome.status, 0) << outcome.errors;
        EXPECT_THAT(outcome.output, HasSubstr("(start)"));
        EXPECT_THAT(outcome.output, HasSubstr(", the floor was won;"));
        EXPECT_EQ(SavedCoins(progression), 10u);
    }
    std::ofstream(progression, std::ios::binary) << "garbage";
    const TestSupport::ProgramOutcome mended = Run(play);
    EXPECT_EQ(mended.status, 0) << mended.errors;
    EXPECT_THAT(mended.output,
                StartsWith(saves() + "/singleplayer.bin held no story progression: a new game "
                                     "starts in its place\n"));
    EXPECT_EQ(fs::file_size(progression), 1714u);
    const Zaro::LevelProgressionManager saved = ReadProgression(progression);
    EXPECT_TRUE(saved.GetLevelStatus(0).IsBeaten());
    EXPECT_EQ(saved.GetTotalCoins(), 0u) << "a new game; the coin stays collected";
}

TEST_F(VelmoraProgram, AScriptedPlayEndingOnTheGameOverPanelIsNoWin) {
    // The limited-lives run with its last life: the demo floor's kill tile ends it.
    Zaro::LevelProgressionManager lastLife;
    lastLife.SetTotalLevels(101);
    lastLife.Reset();
    lastLife.TurnOnScoreKeeper(Zaro::ScoreKeeperID::LimitedLives);
    lastLife.ResetLimitedLives();
    lastLife.SetLives(1);
    fs::create_directories(saves());
    {
        std::ofstream out(fs::path(saves()) / "singleplayer.bin", std::ios::binary);
        lastLife.WriteToStream(out);
    }
    const TestSupport::ProgramOutcome outcome =
        Run({"--floor", "demo.map", "--inputs", kInputs, "--pictures",
             (scratch() / "pictures").string(), "--save-folder", saves()});
    EXPECT_EQ(outcome.status, 1);
    EXPECT_THAT(outcome.errors, HasSubstr("velmora: the floor was not won\n"));
    EXPECT_THAT(outcome.output, HasSubstr("-game-over.png (game-over)"));
    EXPECT_THAT(outcome.output, Not(HasSubstr("won")));
    EXPECT_THAT(outcome.output, Not(HasSubstr("(exit)")));
}

// An input file's first tap at tick 0 walks the player as the play tool takes it: onto the
// demo floor's kill tile, where the player falls at tick 33.
TEST_F(VelmoraProgram, TheFirstTapAtTickZeroIsTaken) {
    const fs::path inputs = scratch() / "first-tap.inputs";
    std::ofstream(inputs) << "0 tap 224 224\n30 dialog\n";
    const TestSupport::ProgramOutcome outcome =
        Run({"--floor", "demo.map", "--inputs", inputs.string(), "--pictures",
             (scratch() / "pictures").string(), "--save-folder", saves()});
    EXPECT_THAT(outcome.output, HasSubstr("tick 33: picture "));
    EXPECT_THAT(outcome.output, HasSubstr("-death.png (death)\n"));
}

// The first frame of a floor holds at most this much memory, the pictures the GPU holds on the
// software rasteriser included: the launch decodes only the sheets the first frames draw.
constexpr long kFirstFrameResidentKb = 250'000'000 / 1024;

TEST_F(VelmoraProgram, TheFirstFrameOfAFloorFitsItsMemory) {
    const TestSupport::ProgramOutcome outcome =
        Run({"--floor", "BlankRoom.map", "--frames", "1", "--save-folder", saves()});
    ASSERT_TRUE(outcome.exited) << "ended by signal " << -outcome.status;
    EXPECT_EQ(outcome.status, 0) << outcome.errors;
    if (!TestSupport::kUnderAddressSanitizer) {
        EXPECT_LE(outcome.residentKb, kFirstFrameResidentKb);
    }
}

// The near-white pixels in the box of `side` pixels round (x, y) of a picture file: the bulb of
// a boss's open eye is white, the floor it rises from is not.
int WhitePixelsAround(const fs::path& picture, int x, int y, int side) {
    std::ifstream file(picture, std::ios::binary);
    const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(file),
                                     std::istreambuf_iterator<char>()};
    const Scena::DecodedPicture decoded = Scena::PictureDecoder::decode(bytes);
    EXPECT_EQ(decoded.error, "") << picture;
    int white = 0;
    for (int row = std::max(0, y - side / 2); row < std::min(decoded.image.height, y + side / 2);
         ++row) {
        for (int column = std::max(0, x - side / 2);
             column < std::min(decoded.image.width, x + side / 2); ++column) {
            const uint8_t* pixel = decoded.image.pixel(column, row);
            white += pixel[0] >= 235 && pixel[1] >= 235 && pixel[2] >= 235 ? 1 : 0;
        }
    }
    return white;
}

// The first boss floor played with its route: a picture at each of the boss's three hits shows
// both its eyes risen from the floor of its row, and the floor between them bare, and the door
// to the exit opens after the last hit.
TEST_F(VelmoraProgram, EachHitOnTheBossIsPicturedWithItsEyesOpen) {
    const fs::path pictures = scratch() / "pictures";
    const TestSupport::ProgramOutcome outcome =
        Run({"--floor", "p1/p1_BossSinglePhase.map", "--inputs",
             "assets/inputs/p1_BossSinglePhase.inputs", "--pictures", pictures.string(),
             "--save-folder", saves()});
    EXPECT_EQ(outcome.status, 0) << outcome.errors;
    EXPECT_THAT(outcome.output, HasSubstr("05-door.png (door)"));
    // Where the cells of the boss's row are on the screen, the camera resting on the room's
    // bottom wall.
    constexpr int kRowY = 55;
    constexpr int kLeftEyeX = 433;
    constexpr int kBetweenX = 553;
    constexpr int kRightEyeX = 673;
    for (const char* hit : {"02-boss-hit.png", "03-boss-hit.png", "04-boss-hit.png"}) {
        EXPECT_GT(WhitePixelsAround(pictures / hit, kLeftEyeX, kRowY, 60), 500) << hit;
        EXPECT_GT(WhitePixelsAround(pictures / hit, kRightEyeX, kRowY, 60), 500) << hit;
        EXPECT_LT(WhitePixelsAround(pictures / hit, kBetweenX, kRowY, 60), 20) << hit;
    }
}

} // namespace
