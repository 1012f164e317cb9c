#include "tools/PlayProgress.h"

#include "foundation/utilities/tests/TemporaryFolder.h"

#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

namespace Zaro {
namespace {

TEST(PlayProgress, TheDefaultFolderFollowsTheDataHomeThenTheHomeFolder) {
    struct Case {
        const char* xdgDataHome;
        const char* home;
        std::optional<std::filesystem::path> folder;
    };
    const Case cases[] = {
        {"/data", "/home/ana", std::filesystem::path("/data/velmora")},
        {"relative/data", "/home/ana", std::filesystem::path("/home/ana/.local/share/velmora")},
        {"", "/home/ana", std::filesystem::path("/home/ana/.local/share/velmora")},
        {nullptr, "/home/ana", std::filesystem::path("/home/ana/.local/share/velmora")},
        {nullptr, "", std::nullopt},
        {nullptr, nullptr, std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PlayProgress::DefaultFolder(c.xdgDataHome, c.home), c.folder)
            << (c.xdgDataHome ? c.xdgDataHome : "(unset)") << " " << (c.home ? c.home : "(unset)");
    }
}

ScoreInterpolationData Score(uint32_t deaths, uint64_t milliseconds, int32_t money) {
    ScoreInterpolationData score;
    score.deathCount = deaths;
    score.timer = milliseconds;
    score.money = money;
    return score;
}

TEST(PlayProgress, AWinIsKeptInTheSaveFolderAndTheBestRecordStays) {
    Zavediduver::TemporaryFolder temporary;
    const auto folder = temporary.Path() / "made" / "on first use";
    std::ostringstream out;
    {
        PlayProgress progress(folder);
        progress.ReportBefore(out);
        EXPECT_TRUE(progress.RecordWin(Score(1, 12340, 5), {}, out));
    }
    {
        PlayProgress progress(folder);
        progress.ReportBefore(out);
        EXPECT_TRUE(progress.RecordWin(Score(3, 9000, 2), {}, out));
    }
    PlayProgress progress(folder);
    progress.ReportBefore(out);
    EXPECT_EQ(out.str(),
              "progress in " + (folder / "singleplayer.bin").string() +
                  ": floor 0 not beaten yet\n"
                  "progress saved: floor 0 beaten, best deaths 1, best time 12.34s; floors 0 to "
                  "1 unlocked, 5 coins\n"
                  "progress in " +
                  (folder / "singleplayer.bin").string() +
                  ": floor 0 beaten, best deaths 1, best time 12.34s\n"
                  "progress saved: floor 0 beaten, best deaths 1, best time 9.00s; floors 0 to 1 "
                  "unlocked, 7 coins\n"
                  "progress in " +
                  (folder / "singleplayer.bin").string() +
                  ": floor 0 beaten, best deaths 1, best time 9.00s\n");
}

TEST(PlayProgress, AFolderThatCannotBeMadeIsRefusedBeforeAnythingIsPlayed) {
    Zavediduver::TemporaryFolder temporary;
    std::ofstream(temporary.Path() / "a file") << "not a folder";
    EXPECT_THROW(PlayProgress(temporary.Path() / "a file" / "saves"),
                 std::filesystem::filesystem_error);
}

} // namespace
} // namespace Zaro
