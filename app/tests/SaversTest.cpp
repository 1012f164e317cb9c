// The small save files and "singleplayer.bin" through KivoFileIO in a scratch writable
// folder: a first start, short and damaged files, saves that replace a file whole, and all
// of them side by side.
#include "app/KivoActiveAchievementSaver.h"
#include "app/KivoCharacterSaver.h"
#include "app/KivoCollectableSaver.h"
#include "app/KivoFileIO.h"
#include "app/SinglePlayerDataKivoFileProcessor.h"
#include "app/ZUISettings.h"
#include "app/services/CloudStorage.h"
#include "app/services/ServiceGlobals.h"
#include "core/level/catalogue/BestScoreEntry.h"
#include "core/session/achievements/ActiveAchievementData.h"
#include "core/session/progression/LevelProgressionManager.h"
#include "testsupport/app/AppTestFixture.h"

#include <functional>
#include <gmock/gmock.h>
#include <sstream>

namespace AppTesting {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

using Savers = AppTest;

TEST_F(Savers, AFirstStartCreatesOnlyTheProgression) {
    // With no file present, these three loads leave default records and write nothing. Only the
    // progression's load below creates its file.
    KivoActiveAchievementSaver::Load();
    KivoCollectableSaver::Load();
    KivoCharacterSaver::Load();
    EXPECT_EQ(Zaro::g_activeAchievementData, Zaro::ActiveAchievementData());
    EXPECT_EQ(KivoCharacterSaver::MyCharacter, Zaro::Character());
    EXPECT_EQ(KivoCollectableSaver::GetCollectableData(), Zaro::CollectableData());
    EXPECT_THAT(filesInWritable(), IsEmpty());

    Zaro::LevelProgressionManager progress;
    SinglePlayerDataKivoFileProcessor::Load(progress);
    EXPECT_THAT(filesInWritable(), ElementsAre("singleplayer.bin"));
    EXPECT_EQ(readFile("singleplayer.bin").size(), 1714u);
    // The new progression has one status for each entry of the best score table, so the two sizes
    // have to move together.
    EXPECT_EQ(progress.GetAllLevelStatuses().size(), Zaro::g_bestScoreEntries.size());
    EXPECT_EQ(progress.GetLastUnlockedLevel(), 0u);
}

TEST_F(Savers, AShortFixedSizeFileGivesZeroForTheBytesItLacks) {
    struct Case {
        const char* name;
        std::string bytes;
        Zaro::Character character;
    };
    // The record is three bytes, one for each argument of Character in order. Two bytes, 1 and 5,
    // leave the third at 0, an empty file gives three zeros, and of five bytes the last two are
    // ignored.
    const std::vector<Case> cases{
        {"two bytes", std::string("\x01\x05", 2), Zaro::Character(1, Zaro::Hat{5}, 0)},
        {"empty", "", Zaro::Character(0, Zaro::Hat{0}, 0)},
        {"longer than the record", "\x02\x03\x04\x05\x06", Zaro::Character(2, Zaro::Hat{3}, 4)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Nines are put in first, so that a byte the load left untouched would show up as 9
        // instead of the expected 0.
        KivoCharacterSaver::MyCharacter = Zaro::Character(9, Zaro::Hat{9}, 9);
        writeFile("character.bin", c.bytes);
        KivoCharacterSaver::Load();
        EXPECT_EQ(KivoCharacterSaver::MyCharacter, c.character);
    }
    // The length is passed because the literal holds zero bytes. The first four bytes, lowest
    // first, make 7 deaths. The fifth is the low byte of the joins, and its three missing bytes
    // count as zero, which gives 3.
    writeFile("achievements.bin", std::string("\x07\x00\x00\x00\x03", 5));
    KivoActiveAchievementSaver::Load();
    EXPECT_EQ(Zaro::g_activeAchievementData.totalDeaths, 7u);
    EXPECT_EQ(Zaro::g_activeAchievementData.multiplayerJoins, 3u);
}

TEST_F(Savers, DamagedFilesKeepTheirRecords) {
    // The hats are set through the reference the saver hands out, so the record in memory differs
    // from an empty one before the bad file is read.
    KivoCollectableSaver::GetCollectableData().hats = {3, 4};
    writeFile("collectables.bin", "not a collectables file");
    KivoCollectableSaver::Load();
    EXPECT_EQ(KivoCollectableSaver::GetCollectableData().hats, (std::set<uint32_t>{3, 4}));

    Zaro::LevelProgressionManager progress;
    progress.SetTotalLevels(101);
    // A level other than 0 is set beforehand, so that the 0 expected after the load proves a reset
    // and not an untouched value. This differs from the collectables above, which keep what they
    // held.
    progress.SetLastUnlockedLevel(40);
    writeFile("singleplayer.bin", "garbage");
    // A file that exists but cannot be understood is left in place, unlike a missing one, which
    // this load creates.
    SinglePlayerDataKivoFileProcessor::Load(progress);
    EXPECT_EQ(progress.GetLastUnlockedLevel(), 0u) << "a damaged file starts a new game";
    EXPECT_EQ(readFile("singleplayer.bin"), "garbage") << "reading never writes";
}

// Every save goes through a temporary file that is renamed over the old one. With the
// temporary file's place taken, no save can go through, and each file stays as it was.
TEST_F(Savers, EverySaveReplacesItsFileWholeOrNotAtAll) {
    // Each save takes a number and puts it into its record, so that two calls with different
    // numbers must give different bytes.
    struct Case {
        const char* file;
        std::function<void(int)> save;
    };
    const std::vector<Case> cases{
        {"achievements.bin",
         [](int n) {
             Zaro::g_activeAchievementData.totalDeaths = uint32_t(n);
             KivoActiveAchievementSaver::Save();
         }},
        {"character.bin",
         [](int n) {
             KivoCharacterSaver::MyCharacter = Zaro::Character(0, Zaro::Hat(n), 5);
             KivoCharacterSaver::Save();
         }},
        {"collectables.bin",
         [](int n) {
             // A separate data object is passed here, so the saver has to take the new hats from
             // the argument.
             Zaro::CollectableData data;
             data.hats = {uint32_t(n)};
             KivoCollectableSaver::Save(Zaro::CollectableSaveData{0}, data);
         }},
        {"singleplayer.bin",
         [](int n) {
             // A fresh progression is built for every call, so the coins are exactly n and do not
             // add up over the calls.
             Zaro::LevelProgressionManager progress;
             progress.SetTotalLevels(101);
             progress.AddToTotalCoins(uint32_t(n));
             SinglePlayerDataKivoFileProcessor::Save(progress);
         }},
        {"settings.ini",
         [](int n) {
             GlobalSettings.musicVolume = n;
             GlobalSettings.WriteSettings();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        // Two good saves come first. Their results must differ, or the last check would also pass
        // for a saver that never writes anything.
        c.save(1);
        const std::string first = readFile(c.file);
        ASSERT_FALSE(first.empty());
        c.save(2);
        const std::string second = readFile(c.file);
        EXPECT_NE(second, first);
        // A folder with something in it takes the temporary file's name. It cannot be opened as a
        // file, nor removed by a plain delete, so the third save fails before it can touch the
        // real file.
        std::filesystem::create_directories(writable() / (std::string(c.file) + ".tmp") / "x");
        c.save(3);
        EXPECT_EQ(readFile(c.file), second);
    }
    // The .tmp entries are the folders made above. The good saves left no temporary file of their
    // own.
    EXPECT_THAT(filesInWritable(),
                ElementsAre("achievements.bin", "achievements.bin.tmp", "character.bin",
                            "character.bin.tmp", "collectables.bin", "collectables.bin.tmp",
                            "settings.ini", "settings.ini.tmp", "singleplayer.bin",
                            "singleplayer.bin.tmp"));
}

TEST_F(Savers, CollectablesSaveTheDataGivenOrTheirOwn) {
    Zaro::CollectableData won;
    won.coins = {11, 12};
    won.hats = {4};
    // The level is chosen before saving and again after the load further down, because the coins
    // read back are those of the current level.
    KivoCollectableSaver::SetLevel(3);
    KivoCollectableSaver::Save(Zaro::CollectableSaveData{3}, won);
    EXPECT_EQ(KivoCollectableSaver::GetCollectableData(), won) << "copied in";

    // The play scenes hold the saver's own data and save it as it is.
    Zaro::CollectableData& own = KivoCollectableSaver::GetCollectableData();
    // The argument of the next Save is the saver's own record, reached by reference. Copying must
    // cope with source and target being the same object: clearing the target first would lose the
    // coins and both hats.
    own.hats.insert(6);
    KivoCollectableSaver::Save(Zaro::CollectableSaveData{3}, own);

    // A fresh saver replaces the old one, so whatever is found after Load can only have come from
    // the file.
    KivoCollectableSaver::m_collectableSaver = Zaro::CollectableSaver();
    KivoCollectableSaver::Load();
    KivoCollectableSaver::SetLevel(3);
    EXPECT_EQ(KivoCollectableSaver::GetCollectableData().coins, (std::set<uint32_t>{11, 12}));
    EXPECT_EQ(KivoCollectableSaver::GetCollectableData().hats, (std::set<uint32_t>{4, 6}));
    // CleanUp empties the coins held in memory, as the check after it shows.
    KivoCollectableSaver::CleanUp();
    EXPECT_THAT(KivoCollectableSaver::GetCollectableData().coins, IsEmpty());
}

TEST_F(Savers, AllFiveFilesLieSideBySideAndComeBack) {
    Zaro::g_activeAchievementData.totalDeaths = 41;
    Zaro::g_activeAchievementData.multiplayerJoins = 2;
    KivoCharacterSaver::MyCharacter = Zaro::Character(0, Zaro::Hat{8}, 3);
    Zaro::CollectableData collected;
    collected.coins = {5};
    collected.hats = {1, 2};
    KivoCollectableSaver::SetLevel(7);
    KivoCollectableSaver::Save(Zaro::CollectableSaveData{7}, collected);
    Zaro::LevelProgressionManager progress;
    // There is no file yet, so this load sets up a new game and creates one. The values are
    // changed only afterwards, since a load would overwrite them.
    SinglePlayerDataKivoFileProcessor::Load(progress);
    progress.SetLastUnlockedLevel(12);
    progress.AddToTotalCoins(99);
    SinglePlayerDataKivoFileProcessor::Save(progress);
    KivoActiveAchievementSaver::Save();
    KivoCharacterSaver::Save();
    GlobalSettings.musicVolume = 10;
    GlobalSettings.WriteSettings();
    EXPECT_THAT(filesInWritable(),
                ElementsAre("achievements.bin", "character.bin", "collectables.bin", "settings.ini",
                            "singleplayer.bin"));
    EXPECT_EQ(KivoFileIO::GetKivoWriteablePath(), writable().string() + "/");
    // One byte for each argument of Character: 0, hat 8, then 3. The length is needed because the
    // first byte is zero and would otherwise end the string.
    EXPECT_EQ(readFile("character.bin"), std::string("\x00\x08\x03", 3));

    // Every record in memory goes back to its defaults before the loads, so that a load that did
    // nothing would be noticed.
    Zaro::g_activeAchievementData = Zaro::ActiveAchievementData();
    KivoCharacterSaver::MyCharacter = Zaro::Character();
    KivoCollectableSaver::m_collectableSaver = Zaro::CollectableSaver();
    GlobalSettings = ZUISettings();
    Zaro::LevelProgressionManager again;

    KivoActiveAchievementSaver::Load();
    KivoCollectableSaver::Load();
    KivoCharacterSaver::Load();
    SinglePlayerDataKivoFileProcessor::Load(again);
    GlobalSettings.ReadSettings();
    EXPECT_EQ(Zaro::g_activeAchievementData.totalDeaths, 41u);
    EXPECT_EQ(Zaro::g_activeAchievementData.multiplayerJoins, 2u);
    EXPECT_EQ(KivoCharacterSaver::MyCharacter, Zaro::Character(0, Zaro::Hat{8}, 3));
    // Comes after Load, to select the level whose coins were saved; the comparison then covers
    // coins and hats together.
    KivoCollectableSaver::SetLevel(7);
    EXPECT_EQ(KivoCollectableSaver::GetCollectableData(), collected);
    EXPECT_EQ(again.GetLastUnlockedLevel(), 12u);
    EXPECT_EQ(again.GetTotalCoins(), 99u);
    EXPECT_EQ(GlobalSettings.musicVolume, 10);
}

// A store where "achievements.bin" exists but cannot be opened, as a file without read
// permission is, and that writes down every file opened for writing.
class UnopenableAchievements : public ThirdParty::CloudStorage {
public:
    // Ready and enabled both say yes, so that neither answer turns the savers away from this
    // store.
    bool IsCloudReady() override { return true; }
    bool IsCloudEnabled() override { return true; }
    uint32_t GetFileCount() override { return 1; }
    std::vector<ThirdParty::FileProperty> GetFileList() override { return {}; }
    ThirdParty::StorageQuota GetQuota() override { return {}; }
    // The stream is not null but already failed, so a reader has to check the state of the stream;
    // checking the pointer tells it nothing.
    std::unique_ptr<std::istream> OpenFileRead(const std::string&) override {
        auto in = std::make_unique<std::istringstream>();
        in->setstate(std::ios::failbit);
        return in;
    }
    // The name is noted as soon as a file is opened, so even a save that writes no bytes would be
    // seen. What is written goes into a stream that nobody reads.
    std::unique_ptr<std::ostream> OpenFileWrite(const std::string& name) override {
        written.push_back(name);
        return std::make_unique<std::ostringstream>();
    }
    bool Delete(const std::string&) override { return false; }
    // A size above zero, together with Exists, makes the file look present and filled, so that a
    // failed open cannot pass for a first start.
    uint32_t GetFileSize(const std::string&) override { return 8; }
    uint64_t GetFileTimeStamp(const std::string&) override { return 0; }
    bool Exists(const std::string& name) override { return name == "achievements.bin"; }
    bool Synced(const std::string&) override { return true; }

    std::vector<std::string> written;
};

TEST_F(Savers, AnAchievementsFileThatCannotBeOpenedKeepsTheRecordAndIsLeftAlone) {
    UnopenableAchievements store;
    // The global points at a local object, so it has to be cleared before this function returns.
    g_tpCloudStorage = &store;
    Zaro::g_activeAchievementData.totalDeaths = 41;
    KivoActiveAchievementSaver::Load();
    EXPECT_EQ(Zaro::g_activeAchievementData.totalDeaths, 41u);
    Zaro::g_activeAchievementData.totalDeaths = 42;
    // The load never learned what the file holds, so a save now would replace unknown progress
    // with the 42 in memory. The saver remembers the failed load and opens nothing.
    KivoActiveAchievementSaver::Save();
    EXPECT_THAT(store.written, IsEmpty());
    g_tpCloudStorage = nullptr;

    // Once a load reads the file (here: finds none), saves write again.
    KivoActiveAchievementSaver::Load();
    // The store is gone and the load before this found no file in the folder, which counts as a
    // good read and lifts the block.
    KivoActiveAchievementSaver::Save();
    EXPECT_THAT(filesInWritable(), ElementsAre("achievements.bin"));
}

TEST_F(Savers, ANameThatLeavesTheFolderIsRefused) {
    // A refused name still gives a stream, one in the failed state, so callers can write to it
    // without a null check and find out from fail().
    std::unique_ptr<std::ostream> out = KivoFileIO::GetFileWrite("../escaped.bin");
    *out << "x";
    EXPECT_TRUE(out->fail());
    // The stream is destroyed before the folder is looked at, because a save may reach its final
    // place only when its stream is closed.
    out.reset();
    EXPECT_FALSE(std::filesystem::exists(writable().parent_path() / "escaped.bin"));
    std::unique_ptr<std::istream> in = KivoFileIO::GetFileRead("../escaped.bin");
    EXPECT_TRUE(in->fail());
    EXPECT_FALSE(KivoFileIO::FileExists("../escaped.bin"));
    EXPECT_FALSE(KivoFileIO::ShouldUseCloud());
}

} // namespace
} // namespace AppTesting
