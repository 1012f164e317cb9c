// "singleplayer.bin": its exact bytes, what the reader makes of damaged files, and saves that
// survive being cut short.
#include "core/session/progression/LevelProgressionManager.h"
#include "core/session/progression/SinglePlayerDataFileProcessor.h"
#include "core/session/progression/SinglePlayerDataHeader.h"
#include "core/session/saves/SaveFile.h"
#include "core/session/tests/GoldenBytes.h"
#include "foundation/utilities/tests/LogCapture.h"
#include "foundation/utilities/tests/TemporaryFolder.h"

#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <vector>

namespace Zaro {
namespace {

using testing::Bytes;
using testing::ExpectGoldenRows;
using testing::Golden;
using Zavediduver::Buffer;

constexpr uint64_t NoTime = LevelStatus::NoTime;
constexpr uint32_t NoDeaths = LevelStatus::NoDeathCount;

// The count is set before Reset, so the fresh game covers that many floors. Several tests compare
// against the result, and the first one spells out its bytes for 101 floors.
LevelProgressionManager NewGame(uint32_t floors) {
    LevelProgressionManager manager;
    manager.SetTotalLevels(floors);
    manager.Reset();
    return manager;
}

Buffer FileOf(const LevelProgressionManager& manager) {
    std::ostringstream out(std::ios::binary);
    manager.WriteToStream(out);
    const std::string text = out.str();
    return Buffer(reinterpret_cast<const unsigned char*>(text.data()),
                  reinterpret_cast<const unsigned char*>(text.data() + text.size()));
}

void Read(LevelProgressionManager& manager, const Buffer& file) {
    std::istringstream in(std::string(file.begin(), file.end()), std::ios::binary);
    manager.InitializeByStream(in);
}

// Appends one floor record of 1 + 8 + 4 + 1 = 14 bytes, the 14 in the size sums of these tests,
// and returns the same Bytes for chaining.
Bytes& Status(Bytes& bytes, bool locked, uint64_t time, uint32_t deaths, bool passed) {
    return bytes.U8(locked ? 1 : 0).U64(time).U32(deaths).U8(passed ? 1 : 0);
}

TEST(SinglePlayerSaveFileTest, AFreshProgressionOfTheStoryIs1714BytesFieldByField) {
    Bytes expected;
    // The third header field counts the record without the header: 32 bytes of head plus 14 for
    // each of 101 floors is 1446. With 268 header bytes the file comes to 1714.
    expected.U32(1).U32(0x13371337).U32(32 + 14 * 101);
    for (int i = 0; i < 256; ++i) {
        expected.U8(0);
    }
    // Level count, last unlocked, last played, the four flags, lives, limited-lives record,
    // limited-lives progress, total coins.
    expected.U32(101).U32(0).U32(0).U8(0).U8(0).U8(0).U8(0).U32(0).U32(0xFFFFFFFF).U32(0).U32(0);
    Status(expected, false, NoTime, NoDeaths, false);
    for (int floor = 1; floor < 101; ++floor) {
        Status(expected, true, NoTime, NoDeaths, false);
    }

    const Buffer file = FileOf(NewGame(101));
    EXPECT_EQ(file.size(), 1714u);
    // The opening is also written out by hand, so the byte order is checked apart from the Bytes
    // helper: 1446 is 0x05A6 and is stored as A6 05 00 00.
    const Buffer start{0x01, 0x00, 0x00, 0x00, 0x37, 0x13, 0x37, 0x13, 0xA6, 0x05, 0x00, 0x00};
    EXPECT_TRUE(std::equal(start.begin(), start.end(), file.begin()));
    EXPECT_EQ(file, Buffer(expected));
}

TEST(SinglePlayerSaveFileTest, RecordsWriteTheirFieldsInFileOrder) {
    LevelStatus status;
    status.locked = false;
    // No two bytes of this value are equal, so a wrong byte order or length cannot pass unnoticed.
    status.bestTime = 0x0102030405060708;
    status.bestDeathCount = 9;
    status.timeAttackPassed = true;

    SinglePlayerData data;
    data.levelCount = 2;
    data.lastUnlockedLevel = 1;
    data.lastPlayedLevel = 0x11;
    // The flags alternate, so two neighbours written in swapped order would change the bytes.
    data.modesUnlocked = true;
    data.limitedLivesOn = false;
    data.timeAttackOn = true;
    data.timerOn = false;
    data.lives = 0x22;
    data.limitedLivesRecord = 0x33;
    data.limitedLivesProgress = 0x44;
    data.totalCoins = 0x55;
    data.levelStatuses = {status, LevelStatus{}};

    Bytes dataBytes;
    dataBytes.U32(2).U32(1).U32(0x11).U8(1).U8(0).U8(1).U8(0).U32(0x22).U32(0x33).U32(0x44).U32(
        0x55);
    Status(dataBytes, false, 0x0102030405060708, 9, true);
    Status(dataBytes, true, NoTime, NoDeaths, false);

    Bytes headerBytes;
    // 60 is the record size for two floors: 32 + 2 * 14.
    headerBytes.U32(1).U32(0x13371337).U32(60);
    for (int i = 0; i < 256; ++i) {
        headerBytes.U8(0);
    }

    ExpectGoldenRows({
        Golden("a level status", status,
               Buffer{0x00, 0x08, 0x07, 0x06, 0x05, 0x04, 0x03, 0x02, 0x01, 0x09, 0x00, 0x00, 0x00,
                      0x01}),
        Golden("a progression of two floors", data, dataBytes),
        Golden("the header", SinglePlayerDataHeader(60), headerBytes),
    });
}

TEST(SinglePlayerSaveFileTest, AFileReadBackGivesTheSameProgression) {
    LevelProgressionManager played = NewGame(101);
    played.TurnOnScoreKeeper(ScoreKeeperID::Timer);
    played.SetLastPlayedLevel(0);
    ScoreInterpolationData score;
    score.deathCount = 2;
    score.timer = 7000;
    played.SetLevelStatusWithScoreInterpolationData(0, score);
    played.UnlockNext();
    played.SetTotalCoins(12);

    // This manager is never told a floor count; it takes the 101 floors from the file.
    LevelProgressionManager loaded;
    Read(loaded, FileOf(played));
    EXPECT_EQ(loaded.GetSinglePlayerData(), played.GetSinglePlayerData());
    EXPECT_EQ(loaded.GetLastUnlockedLevel(), 1u);
    EXPECT_TRUE(loaded.IsScoreKeeperOn(ScoreKeeperID::Timer));
}

// The stored lock flags are never believed: the progress of the run that is on decides.
TEST(SinglePlayerSaveFileTest, TheProgressRecomputesEveryFloorsLock) {
    SinglePlayerData data = NewGame(101).GetSinglePlayerData();
    data.lastUnlockedLevel = 5;
    data.limitedLivesProgress = 2;
    for (LevelStatus& status : data.levelStatuses) {
        status.locked = false; // the file claims every floor is open
    }
    // Floor 3 is the opposite error: marked locked although last unlocked floor 5 opens it. Floors
    // 6 to 100 are marked open although neither progress reaches them.
    data.levelStatuses[3].locked = true;

    struct Row {
        const char* name;
        bool limitedLivesOn;
        uint32_t unlockedThrough;
    };
    for (const Row& row : {Row{"limited lives off: floors 0 to 5", false, 5},
                           Row{"limited lives on with progress 2: floors 0 to 2", true, 2}}) {
        SCOPED_TRACE(row.name);
        data.limitedLivesOn = row.limitedLivesOn;
        LevelProgressionManager writer;
        writer.SetTotalLevels(101);
        Buffer file = FileOf(writer);
        // Patch the record in place so that the file carries exactly these flags.
        Zavediduver::BinaryStream record;
        // The record is serialized straight from the struct, past the manager, so the false lock
        // flags reach the file unchanged.
        data.Serialize(record);
        file.resize(SinglePlayerDataHeader::Size);
        file.AddToBuffer(record.GetBuffer().data(),
                         static_cast<unsigned int>(record.GetBuffer().size()));

        LevelProgressionManager loaded;
        Read(loaded, file);
        const auto& statuses = loaded.GetAllLevelStatuses();
        ASSERT_EQ(statuses.size(), 101u);
        for (uint32_t i = 0; i < statuses.size(); ++i) {
            // With limit 2, floors 0, 1 and 2 must be open and floor 3 onward locked. The
            // limited-lives progress takes the place of the last unlocked floor, yet both stored
            // numbers are kept.
            EXPECT_EQ(statuses[i].locked, i > row.unlockedThrough) << "floor " << i;
        }
        EXPECT_EQ(loaded.GetSinglePlayerData().lastUnlockedLevel, 5u);
        EXPECT_EQ(loaded.GetSinglePlayerData().limitedLivesProgress, 2u);
    }
}

// The value is copied in the host's byte order, which matches the file on a little-endian machine.
// The caller must make sure that four bytes from offset lie inside the buffer.
void PutU32(Buffer& file, std::size_t offset, uint32_t value) {
    std::memcpy(file.data() + offset, &value, 4);
}

// Every damaged file resets the progression. The floors stay those the manager had, unless
// the record was taken over before its progress turned out to lie beyond its floors.
TEST(SinglePlayerSaveFileTest, ADamagedFileResetsTheProgressionWithoutReadingPastIt) {
    // Offset of the record, right after the header. In it the floor count is at 0, the last
    // unlocked floor at 4, the limited-lives flag at 13 and the limited-lives progress at 24.
    constexpr std::size_t Record = SinglePlayerDataHeader::Size;
    struct Row {
        std::string name;
        std::function<void(Buffer&)> damage;
        uint32_t floorsAfter;
    };
    // The floors left after the reset tell how far reading got: 20 means the manager kept its own
    // count, 101 that the file's record was already in place. Declared sizes are probed one byte
    // above the true 1446, one floor below it at 1432, and one byte below the 32-byte head.
    const std::vector<Row> rows = {
        {"a wrong magic", [](Buffer& f) { f[4] ^= 0x01; }, 20},
        {"an empty file", [](Buffer& f) { f.clear(); }, 20},
        {"a 4-byte file", [](Buffer& f) { f.resize(4); }, 20},
        {"a header-only file", [](Buffer& f) { f.resize(Record); }, 20},
        {"a file cut inside the floor records", [](Buffer& f) { f.resize(1000); }, 20},
        {"a declared size past the file", [](Buffer& f) { PutU32(f, 8, 32 + 14 * 101 + 1); }, 20},
        {"a declared size of all ones", [](Buffer& f) { PutU32(f, 8, 0xFFFFFFFF); }, 20},
        {"a declared size smaller than the floor records need",
         [](Buffer& f) { PutU32(f, 8, 32 + 14 * 100); }, 20},
        {"a declared size smaller than the record's head", [](Buffer& f) { PutU32(f, 8, 31); }, 20},
        {"a level count the file cannot hold", [](Buffer& f) { PutU32(f, Record, 0xFFFFFFFF); },
         20},
        {"last unlocked 101 of 101 floors", [](Buffer& f) { PutU32(f, Record + 4, 101); }, 101},
        {"limited-lives progress 101 with limited lives on",
         [](Buffer& f) {
             // The progress decides the locks while limited lives are on, and 101 is one past the
             // last floor, 100.
             f[Record + 13] = 1;
             PutU32(f, Record + 24, 101);
         },
         101},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Buffer file = FileOf(NewGame(101));
        row.damage(file);

        // This manager has a different floor count and some progress of its own, so anything the
        // reset leaves behind shows up in the comparison with a new game.
        LevelProgressionManager manager = NewGame(20);
        manager.SetLastUnlockedLevel(10);
        manager.SetTotalCoins(50);
        manager.UnlockModes();
        Zavediduver::LogCapture log(Zavediduver::Logger::WARN);
        Read(manager, file);

        EXPECT_EQ(manager.GetSinglePlayerData(), NewGame(row.floorsAfter).GetSinglePlayerData());
        EXPECT_EQ(manager.GetLastUnlockedLevel(), 0u);
        const auto messages = log.Messages();
        ASSERT_EQ(messages.size(), 1u);
        // rfind with start 0 finds the text at the very beginning or not at all, so this is a
        // prefix check; the reason in brackets is left open.
        EXPECT_EQ(messages[0].rfind("WARN: singleplayer.bin cannot be read (", 0), 0u)
            << messages[0];
    }
}

TEST(SinglePlayerSaveFileTest, TheVersionFieldIsIgnored) {
    LevelProgressionManager stored = NewGame(101);
    stored.SetLastUnlockedLevel(5);
    stored.SetTotalCoins(50);
    for (const uint32_t version : {0u, 7u, 0xFFFFFFFFu}) {
        SCOPED_TRACE(version);
        Buffer file = FileOf(stored);
        // Overwrites the first four bytes, the version; the rest of the file stays valid, so
        // nothing else can influence the result.
        PutU32(file, 0, version);
        LevelProgressionManager manager;
        Read(manager, file);
        EXPECT_EQ(manager.GetSinglePlayerData(), stored.GetSinglePlayerData());
    }
}

TEST(SinglePlayerSaveFileTest, ALongerDeclaredRecordIsReadUpToItsFloors) {
    Buffer file = FileOf(NewGame(101));
    // The declared size grows by 6 and six bytes are really appended, so the size agrees with the
    // file. Floors are read by count and the surplus is ignored.
    PutU32(file, 8, 32 + 14 * 101 + 6);
    file.AddToBuffer("extra!", 6);
    LevelProgressionManager manager;
    Read(manager, file);
    EXPECT_EQ(manager.GetSinglePlayerData(), NewGame(101).GetSinglePlayerData());
}

std::filesystem::path WriteRaw(const std::filesystem::path& path, const Buffer& bytes,
                               std::size_t length) {
    // trunc throws away what the previous round wrote, so the file holds exactly length bytes. The
    // stream closes on return, before the caller loads.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(length));
    return path;
}

// A save is cut short at every byte: the temporary file holds the first bytes of the new
// progression and was never renamed. The previous progression must still load.
TEST(SinglePlayerSaveFileTest, ASaveCutShortAtAnyByteLeavesThePreviousFileReadable) {
    Zavediduver::TemporaryFolder folder;
    const std::filesystem::path file = folder.Path() / "singleplayer.bin";

    LevelProgressionManager previous = NewGame(101);
    previous.SetLastUnlockedLevel(3);
    previous.SetTotalCoins(9);
    ASSERT_TRUE(SinglePlayerDataFileProcessor::Save(previous, file));
    EXPECT_FALSE(std::filesystem::exists(SaveFile::TemporaryPath(file)));

    // Both values differ from the previous save, 4 against 3 and 10 against 9, so a load that took
    // the temporary file would be noticed.
    LevelProgressionManager next = NewGame(101);
    next.SetLastUnlockedLevel(4);
    next.SetTotalCoins(10);
    const Buffer nextBytes = FileOf(next);

    // Runs from an empty file to all 1714 bytes. In the last round the temporary file is complete
    // but not renamed, and the previous save must still win.
    for (std::size_t length = 0; length <= nextBytes.size(); ++length) {
        WriteRaw(SaveFile::TemporaryPath(file), nextBytes, length);
        LevelProgressionManager loaded;
        SinglePlayerDataFileProcessor::Load(loaded, file);
        ASSERT_EQ(loaded.GetSinglePlayerData(), previous.GetSinglePlayerData())
            << "cut after " << length << " bytes";
    }

    // The stale temporary file is simply overwritten by the next save.
    ASSERT_TRUE(SinglePlayerDataFileProcessor::Save(next, file));
    EXPECT_FALSE(std::filesystem::exists(SaveFile::TemporaryPath(file)));
    LevelProgressionManager loaded;
    SinglePlayerDataFileProcessor::Load(loaded, file);
    EXPECT_EQ(loaded.GetSinglePlayerData(), next.GetSinglePlayerData());
}

TEST(SinglePlayerSaveFileTest, AFirstLoadCreatesANewGameAndASecondRunSeesTheWin) {
    Zavediduver::TemporaryFolder folder;
    const std::filesystem::path file = folder.Path() / "singleplayer.bin";

    // Neither a file nor a floor count exists yet: Load itself starts the game with 101 floors and
    // writes it to disk.
    LevelProgressionManager first;
    SinglePlayerDataFileProcessor::Load(first, file);
    EXPECT_EQ(std::filesystem::file_size(file), 1714u);
    EXPECT_EQ(first.GetSinglePlayerData(), NewGame(101).GetSinglePlayerData());

    first.TurnOnScoreKeeper(ScoreKeeperID::DeathCount);
    first.SetLastPlayedLevel(0);
    ScoreInterpolationData score;
    score.deathCount = 1;
    first.SetLevelStatusWithScoreInterpolationData(0, score);
    first.UnlockNext();
    ASSERT_TRUE(SinglePlayerDataFileProcessor::Save(first, file));

    // Shares nothing with the first manager but the file, so what follows was read from disk.
    LevelProgressionManager second;
    SinglePlayerDataFileProcessor::Load(second, file);
    EXPECT_TRUE(second.GetLevelStatus(0).IsBeaten());
    EXPECT_EQ(second.GetLevelStatus(0).bestDeathCount, 1u);
    EXPECT_FALSE(second.GetLevelStatus(1).locked);
    EXPECT_EQ(second.GetLastUnlockedLevel(), 1u);
}

TEST(SinglePlayerSaveFileTest, ASaveThatCannotBeWrittenLeavesTheOldFileAndSaysSo) {
    Zavediduver::TemporaryFolder folder;
    const LevelProgressionManager manager = NewGame(101);

    EXPECT_FALSE(SinglePlayerDataFileProcessor::Save(manager, folder.Path() / "missing" / "x.bin"));

    // A folder where the file should be: the rename fails and nothing is left behind.
    const std::filesystem::path blocked = folder.Path() / "blocked";
    // The inner folder makes blocked a non-empty directory, which a rename cannot replace, and its
    // survival shows that the old content was left alone.
    std::filesystem::create_directories(blocked / "inside");
    EXPECT_FALSE(SaveFile::Write(blocked, Buffer{1, 2, 3}));
    EXPECT_TRUE(std::filesystem::is_directory(blocked / "inside"));
    EXPECT_FALSE(std::filesystem::exists(SaveFile::TemporaryPath(blocked)));
}

} // namespace
} // namespace Zaro
