/*
 * Runs a table of data-home and home values through SaveFolder::Default and compares the folder it
 * returns.
 */
#include "core/session/saves/SaveFolder.h"

#include <gtest/gtest.h>

namespace Zaro {
namespace {

TEST(SaveFolder, TheDefaultFolderFollowsTheDataHomeThenTheHomeFolder) {
    struct Case {
        const char* xdgDataHome;
        const char* home;
        std::optional<std::filesystem::path> folder;
    };
    // An absolute data home wins; a relative, empty or null one falls back to .local/share under
    // home, and without a home there is no folder.
    const Case cases[] = {
        {"/data", "/home/ana", std::filesystem::path("/data/velmora")},
        {"relative/data", "/home/ana", std::filesystem::path("/home/ana/.local/share/velmora")},
        {"", "/home/ana", std::filesystem::path("/home/ana/.local/share/velmora")},
        {nullptr, "/home/ana", std::filesystem::path("/home/ana/.local/share/velmora")},
        {nullptr, "", std::nullopt},
        {nullptr, nullptr, std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SaveFolder::Default(c.xdgDataHome, c.home), c.folder)
            << (c.xdgDataHome ? c.xdgDataHome : "(unset)") << " " << (c.home ? c.home : "(unset)");
    }
}

} // namespace
} // namespace Zaro
