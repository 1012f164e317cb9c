// "collectables.bin": its exact bytes, the per-floor coin rules, and what the reader makes of
// damaged files.
#include "core/session/saves/CollectableSaver.h"
#include "core/session/saves/SaveFile.h"
#include "core/session/tests/GoldenBytes.h"
#include "foundation/utilities/tests/LogCapture.h"
#include "foundation/utilities/tests/TemporaryFolder.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace Zaro {
namespace {

using testing::Bytes;
using Zavediduver::Buffer;

constexpr uint32_t Magic = CollectableSaver::Magic;

// Saving is not a pure read: unless floors are not saved, Save first stores the saver's current
// coins under the given level, and the next SetLevel depends on that. Some tests therefore call
// this helper only for its effect and drop the returned bytes.
Buffer FileOf(CollectableSaver& saver, uint32_t level) {
    std::ostringstream out(std::ios::binary);
    saver.Save(out, CollectableSaveData{level});
    const std::string bytes = out.str();
    Buffer buffer;
    buffer.AddToBuffer(bytes.data(), static_cast<unsigned int>(bytes.size()));
    return buffer;
}

// The string is built from a begin and end pair, so the zero bytes that fill most of these files
// are kept instead of ending the text early.
void LoadBytes(CollectableSaver& saver, const Buffer& bytes) {
    std::istringstream in(std::string(bytes.begin(), bytes.end()), std::ios::binary);
    saver.Load(in);
}

// A saver that holds floor 5 with coins {3, 7} in its file.
CollectableSaver SaverWithFloorFive() {
    CollectableSaver saver;
    // The length 24 covers the six values after it: one floor, its number 5, two coins, 3 and 7,
    // and a hat count of 0. The magic and the length itself are not counted.
    LoadBytes(saver, Bytes().U32(Magic).U32(24).U32(1).U32(5).U32(2).U32(3).U32(7).U32(0));
    return saver;
}

// The expected bytes are spelled out by hand so that a change of layout fails here even if writer
// and reader change together. The layout is magic, payload length, floor count, each floor with
// its coin count and coins, then hat count and hats.
TEST(CollectablesFile, WritesItsExactBytes) {
    CollectableSaver empty;
    empty.DontSaveLevel();
    // Values are little-endian, so the magic 0x13370000 comes out as 00 00 37 13. The payload is
    // just two zero counts, floors and hats, which gives the length 8.
    EXPECT_EQ(FileOf(empty, 0), Buffer({0x00, 0x00, 0x37, 0x13, 0x08, 0x00, 0x00, 0x00, 0x00, 0x00,
                                        0x00, 0x00, 0x00, 0x00, 0x00, 0x00}));

    CollectableSaver one;
    one.SetLevel(2);
    one.GetCollectableData().coins = {9};
    one.GetCollectableData().hats = {30234};
    EXPECT_EQ(FileOf(one, 2),
              Buffer(Bytes().U32(Magic).U32(24).U32(1).U32(2).U32(1).U32(9).U32(1).U32(30234)));

    // Floors, coins and hats in ascending order, whatever order they were collected in.
    CollectableSaver two;
    // Floor 8 is filled before floor 3, and the coins and hats are given in descending order, so
    // the ascending file cannot come from insertion order.
    two.SetLevel(8);
    two.GetCollectableData().coins = {40, 4};
    // Called for its effect: it stores coins 40 and 4 under floor 8. Without it the SetLevel(3)
    // below would replace the current coins and floor 8 would be missing from the file.
    FileOf(two, 8);
    two.SetLevel(3);
    two.GetCollectableData().coins = {1};
    two.GetCollectableData().hats = {9, 2};
    EXPECT_EQ(FileOf(two, 3), Buffer(Bytes()
                                         .U32(Magic)
                                         .U32(44)
                                         .U32(2)
                                         .U32(3)
                                         .U32(1)
                                         .U32(1)
                                         .U32(8)
                                         .U32(2)
                                         .U32(4)
                                         .U32(40)
                                         .U32(2)
                                         .U32(2)
                                         .U32(9)));
}

TEST(CollectablesFile, ReadsBackWhatItWrote) {
    CollectableSaver saver;
    saver.SetLevel(2);
    saver.GetCollectableData().coins = {9, 11};
    saver.GetCollectableData().hats = {30234, 30240};
    const Buffer bytes = FileOf(saver, 2);

    CollectableSaver read;
    // A hat held beforehand tells a merge from a replacement: after the load the set is 1 together
    // with the two hats from the file.
    read.GetCollectableData().hats = {1};
    LoadBytes(read, bytes);
    EXPECT_EQ(read.GetSavedCoins(), (std::map<uint32_t, std::set<uint32_t>>{{2, {9, 11}}}));
    // Hats held before the load stay.
    EXPECT_EQ(read.GetCollectableData().hats, (std::set<uint32_t>{1, 30234, 30240}));
    // Loading fills the saved floors only. The current coins stay empty until SetLevel picks a
    // floor.
    EXPECT_TRUE(read.GetCollectableData().coins.empty());
}

TEST(CollectablesFile, FloorsRestoreTheirCoins) {
    CollectableSaver saver = SaverWithFloorFive();
    saver.SetLevel(5);
    EXPECT_EQ(saver.GetCollectableData().coins, (std::set<uint32_t>{3, 7}));
    // Floor 6 has no entry in the file, so entering it empties the current coins instead of
    // leaving those of floor 5 in place.
    saver.SetLevel(6);
    EXPECT_TRUE(saver.GetCollectableData().coins.empty());

    saver.SetLevel(5);
    // CleanUp drops the current coins but not the stored ones, so the floor can still be restored
    // later. Reset, further down, is the call that forgets the stored floors.
    saver.CleanUp();
    EXPECT_TRUE(saver.GetCollectableData().coins.empty());
    EXPECT_EQ(saver.GetSavedCoins().at(5), (std::set<uint32_t>{3, 7}));

    saver.Reset();
    EXPECT_TRUE(saver.GetSavedCoins().empty());
}

TEST(CollectablesFile, SavesStoreTheCurrentCoinsUnlessFloorsAreNotSaved) {
    CollectableSaver saver = SaverWithFloorFive();
    saver.SetLevel(5);
    saver.GetCollectableData().coins = {3, 7, 8};
    saver.GetCollectableData().hats = {30234};
    // The save replaces the entry of floor 5 with the current set, so coin 8 joins 3 and 7 in the
    // saved coins.
    FileOf(saver, 5);
    EXPECT_EQ(saver.GetSavedCoins().at(5), (std::set<uint32_t>{3, 7, 8}));

    CollectableSaver online = SaverWithFloorFive();
    online.SetLevel(5);
    // From here the current coins no longer reach the saved floors. The file keeps floor 5 with 3
    // and 7 as loaded and coin 1 is left out, but the new hat is still written: seven values, 28
    // bytes.
    online.DontSaveLevel();
    online.GetCollectableData().coins = {1};
    online.GetCollectableData().hats = {30234};
    EXPECT_EQ(
        FileOf(online, 5),
        Buffer(Bytes().U32(Magic).U32(28).U32(1).U32(5).U32(2).U32(3).U32(7).U32(1).U32(30234)));
}

TEST(CollectablesFile, DamagedFilesTakeNothing) {
    struct Row {
        std::string name;
        Buffer bytes;
        std::string problem; // the start of the reason in the log line
    };
    // The rows go through the file front to back: header size, magic, length, then each count. In
    // the coin row, 3 coins are declared where 4 bytes remain, room for one; in the hat row before
    // the last, 2 hats are declared where none remain.
    const std::vector<Row> rows = {
        {"empty file", Bytes(), "it holds 0 bytes"},
        {"half a header", Bytes().U32(Magic), "it holds 4 bytes"},
        {"bad magic", Bytes().U32(0x13370001).U32(8).U32(0).U32(0), "it is not a collectables"},
        {"length 0xFFFFFFFF", Bytes().U32(Magic).U32(0xFFFFFFFF).U32(0).U32(0),
         "it declares 4294967295 bytes of payload but holds 8"},
        {"payload shorter than declared", Bytes().U32(Magic).U32(12).U32(0).U32(0),
         "it declares 12 bytes"},
        {"floor count past the payload", Bytes().U32(Magic).U32(8).U32(2).U32(0),
         "bad count for collected floors"},
        {"coin count past the payload", Bytes().U32(Magic).U32(16).U32(1).U32(5).U32(3).U32(0),
         "bad count for value list"},
        {"hat count past the payload",
         Bytes().U32(Magic).U32(20).U32(1).U32(5).U32(1).U32(3).U32(2), "bad count for value list"},
        // The length frames the payload: counts are held to it, not to the file's end.
        {"hats past the length, inside the file",
         Bytes().U32(Magic).U32(8).U32(0).U32(1).U32(30234), "bad count for value list"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // The saver starts with a stored floor and a hat so that both outcomes show: a failed load
        // clears the saved floors, while the hats held before it stay.
        CollectableSaver saver = SaverWithFloorFive();
        saver.GetCollectableData().hats = {77};
        Zavediduver::LogCapture log;
        LoadBytes(saver, row.bytes);
        EXPECT_TRUE(saver.GetSavedCoins().empty());
        EXPECT_EQ(saver.GetCollectableData().hats, (std::set<uint32_t>{77}));
        const std::vector<std::string> messages = log.Messages();
        // This must stop the row on failure, because the next check indexes the first message.
        ASSERT_EQ(messages.size(), 1u);
        // A search that may start only at position 0 returns 0 exactly when the message begins
        // with this text, so the rest of the reason is free to vary.
        EXPECT_EQ(messages[0].rfind("WARN: collectables.bin cannot be read (" + row.problem, 0), 0u)
            << messages[0];
    }
}

TEST(CollectablesFile, FilesAreReplacedWhole) {
    Zavediduver::TemporaryFolder folder;
    const std::filesystem::path file = folder.Path() / CollectableSaver::FileName;

    CollectableSaver missing;
    missing.GetCollectableData().hats = {4};
    // A file that is not there leaves the saver as it was, the normal case on a first start.
    missing.LoadFromFile(file);
    EXPECT_EQ(missing.GetCollectableData().hats, (std::set<uint32_t>{4}));

    CollectableSaver saver;
    saver.SetLevel(2);
    saver.GetCollectableData().coins = {9};
    saver.GetCollectableData().hats = {30234};
    ASSERT_TRUE(saver.SaveToFile(file, CollectableSaveData{2}));
    // The data goes to a temporary path first. After a successful save that file must be gone,
    // with only the final name left.
    EXPECT_FALSE(std::filesystem::exists(SaveFile::TemporaryPath(file)));
    std::ifstream in(file, std::ios::binary);
    // The extra parentheses around the first iterator keep the compiler from reading this line as
    // a function declaration.
    const std::string written((std::istreambuf_iterator<char>(in)),
                              std::istreambuf_iterator<char>());
    const Buffer expected = FileOf(saver, 2);
    EXPECT_EQ(written, std::string(expected.begin(), expected.end()));

    CollectableSaver read;
    read.LoadFromFile(file);
    EXPECT_EQ(read.GetSavedCoins(), saver.GetSavedCoins());
    EXPECT_EQ(read.GetCollectableData().hats, saver.GetCollectableData().hats);

    // A folder that does not exist cannot take the temporary file: the save says so.
    Zavediduver::LogCapture log;
    EXPECT_FALSE(saver.SaveToFile(folder.Path() / "absent" / CollectableSaver::FileName,
                                  CollectableSaveData{2}));
    EXPECT_EQ(log.Messages().size(), 1u);
}

} // namespace
} // namespace Zaro
