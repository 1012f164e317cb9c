// Outside input the tools refuse: each bad map file, input file or save folder ends the tool
// with its message and status 2, before anything is played, within 100 MB of memory and
// without a crash. The tools run as their own processes, as a person runs them.
#include "foundation/utilities/tests/TemporaryFolder.h"
#include "testsupport/process/ProgramRun.h"

#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <iterator>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Both go unused under AddressSanitizer, whose shadow memory no such limit allows for.
[[maybe_unused]] constexpr long kMostResidentKb = 100'000'000 / 1024;
// A reader without a bound runs into this long before it could fill the machine.
[[maybe_unused]] constexpr rlim_t kAddressSpace = rlim_t{1} << 30;

std::string Contents(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

TestSupport::ProgramOutcome RunTool(std::vector<std::string> arguments, const fs::path& scratch) {
#ifndef VELMORA_ADDRESS_SANITIZER
    // AddressSanitizer maps terabytes of shadow memory, more than any such limit.
    return TestSupport::RunProgram(std::move(arguments), scratch, kAddressSpace);
#else
    return TestSupport::RunProgram(std::move(arguments), scratch);
#endif
}

void Write(const fs::path& file, const std::string& text) {
    std::ofstream(file, std::ios::binary) << text;
}

// A folder the tool cannot write in, whoever runs it: one without write permission, or for a
// user whom permissions do not stop, a folder of the kernel's that takes no files. Empty when
// this machine has neither.
fs::path UnwritableFolder(const fs::path& scratch) {
    const fs::path folder = scratch / "read-only";
    fs::create_directory(folder);
    fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec);
    const fs::path probe = folder / "probe";
    const int fd = open(probe.c_str(), O_WRONLY | O_CREAT, 0644);
    if (fd < 0) {
        return folder;
    }
    close(fd);
    fs::remove(probe);
    for (const fs::path kernel : {"/sys/kernel", "/proc/self"}) {
        const fs::path kernelProbe = kernel / "velmora-probe";
        const int kernelFd = open(kernelProbe.c_str(), O_WRONLY | O_CREAT, 0644);
        if (kernelFd < 0 && fs::is_directory(kernel)) {
            return kernel;
        }
        if (kernelFd >= 0) {
            close(kernelFd);
            fs::remove(kernelProbe);
        }
    }
    return {};
}

TEST(ToolRefusal, EveryBadInputEndsWithItsMessageAndStatusTwo) {
    Zavediduver::TemporaryFolder temporary;
    const fs::path& scratch = temporary.Path();
    const std::string map = "assets/maps/demo.map";
    const std::string inputs = "assets/inputs/demo.inputs";
    const std::string saves = (scratch / "saves").string();

    // 200 MB of zeros without using the disk.
    const std::string big = (scratch / "big.map").string();
    Write(big, "");
    fs::resize_file(big, 200'000'000);
    const std::string escapes = (scratch / "escapes.inputs").string();
    Write(escapes, "0 tap 176 176\n5 \x1b[2J\x1b]0;title\x07\n");
    const std::string nul = (scratch / "nul.inputs").string();
    Write(nul, std::string("0 dialog\0 and more\n", 19));
    const std::string farTick = (scratch / "far-tick.inputs").string();
    Write(farTick, "0 tap 176 176\n4294967295 dialog\n");
    const std::string cut = (scratch / "cut.map").string();
    const std::string demo = Contents("assets/maps/demo.map");
    Write(cut, demo.substr(0, demo.size() / 2));
    const fs::path unwritable = UnwritableFolder(scratch);

    struct Row {
        const char* name;
        std::vector<std::string> arguments;
        std::string errors;
    };
    const std::string play = VELMORA_PLAY_TOOL;
    const std::string maptool = VELMORA_MAP_TOOL;
    std::vector<Row> rows = {
        {"maptool on a folder",
         {maptool, "assets/maps"},
         "maptool: assets/maps: is a folder, not a map file\n"},
        {"maptool on a device without end",
         {maptool, "/dev/zero"},
         "maptool: /dev/zero: map stream too long\n"},
        {"maptool on a 200 MB file", {maptool, big}, "maptool: " + big + ": map stream too long\n"},
        {"maptool on a text file", {maptool, "README.md"}, "maptool: README.md: not a map file\n"},
        {"play on a text file",
         {play, "--save-folder", saves, "README.md", inputs},
         "play: README.md: not a map file\n"},
        {"play on a map cut short",
         {play, "--save-folder", saves, cut, inputs},
         "play: " + cut + ": bad map file: "},
        {"play on a folder as the map",
         {play, "--save-folder", saves, "assets/maps", inputs},
         "play: assets/maps: is a folder, not a map file\n"},
        {"play on a device without end",
         {play, "--save-folder", saves, "/dev/zero", inputs},
         "play: /dev/zero: map stream too long\n"},
        {"play on a 200 MB map",
         {play, "--save-folder", saves, big, inputs},
         "play: " + big + ": map stream too long\n"},
        {"play on a folder as the input file",
         {play, "--save-folder", saves, map, "assets/maps"},
         "play: bad input file assets/maps: the input file could not be read\n"},
        {"escape sequences in the input file",
         {play, "--save-folder", saves, map, escapes},
         "play: bad input file " + escapes +
             ": line 2: unknown input \"\\x1b[2J\\x1b]0;title\\x07\"\n"},
        {"a NUL byte in the input file",
         {play, "--save-folder", saves, map, nul},
         "play: bad input file " + nul + ": line 1: unknown input \"dialog\\x00\"\n"},
        {"a tick years away",
         {play, "--save-folder", saves, map, farTick},
         "play: bad input file " + farTick +
             ": line 2: tick 4294967295 is past the last tick 120000, an hour of play\n"},
    };
    if (!unwritable.empty()) {
        rows.push_back(
            {"a save folder that cannot be written in",
             {play, "--save-folder", unwritable.string(), map, inputs},
             "play: cannot use the save folder " + unwritable.string() + ": cannot write in it"});
    }
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const TestSupport::ProgramOutcome outcome = RunTool(row.arguments, scratch);
        EXPECT_TRUE(outcome.exited) << "ended by signal " << -outcome.status;
        EXPECT_EQ(outcome.status, 2);
        EXPECT_EQ(outcome.errors.substr(0, row.errors.size()), row.errors) << outcome.errors;
#ifndef VELMORA_ADDRESS_SANITIZER
        // AddressSanitizer's shadow and quarantine take more than the tool itself; its build
        // checks that nothing crashes, the others the memory.
        EXPECT_LT(outcome.residentKb, kMostResidentKb);
#endif
        // Refused before the game: no tick was played.
        EXPECT_EQ(outcome.output.find("tick "), std::string::npos) << outcome.output;
        // Refused before the save folder is made, so nothing of a refused run stays.
        EXPECT_FALSE(fs::exists(saves));
    }
    EXPECT_FALSE(unwritable.empty()) << "no folder on this machine refuses files";
    fs::permissions(scratch / "read-only", fs::perms::owner_all);
}

} // namespace
