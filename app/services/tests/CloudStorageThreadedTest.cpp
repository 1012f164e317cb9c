// The cloud storage over the scripted platform layer: when files are known, and how a file
// goes in and out through its streams.
#include "app/services/PlatformCloudStorage.h"
#include "testsupport/services/ScriptedConnection.h"
#include "foundation/utilities/tests/LogCapture.h"

#include <gtest/gtest.h>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

namespace ThirdParty {
namespace {

using testing::ScriptedConnection;

// The storage shares the queue of the base class, so the file list it asks for is applied when the
// frame runs that queue.
struct CloudWorld : ScriptedConnection {
    CloudWorld() : storage(queue) {}

    std::string ReadAll(const std::string& name) {
        // Stream buffer iterators take every byte as it is. Formatted reading would skip white
        // space and spoil the comparison.
        std::unique_ptr<std::istream> in = storage.OpenFileRead(name);
        return std::string(std::istreambuf_iterator<char>(*in), std::istreambuf_iterator<char>());
    }

    PlatformCloudStorage storage;
};

std::vector<char> Bytes(const std::string& text) {
    return std::vector<char>(text.begin(), text.end());
}

// The text of the std::runtime_error the call throws, or "nothing".
std::string ThrownBy(const std::function<void()>& call) {
    // Just std::runtime_error is turned into text. An exception of another kind passes through and
    // fails the test instead of looking like "nothing".
    try {
        call();
    } catch (const std::runtime_error& error) {
        return error.what();
    }
    return "nothing";
}

TEST(CloudStorageThreaded, FilesAreKnownOnlyOnceTheListArrived) {
    CloudWorld world;
    world.factory.PutSnapshot("settings.ini", Bytes("VOLUME=3"), 1700000000000);
    world.factory.PutSnapshot("character.bin", Bytes("abc"), 1600000000000);
    // Enabled and ready are separate states: the cloud is enabled before Init, but ready only when
    // the list has been applied.
    EXPECT_TRUE(world.storage.IsCloudEnabled());
    world.storage.Init();
    world.factory.WaitForAnswers();
    // The answer has come but waits in the queue, so the storage still knows no file. Update is
    // what applies it.
    EXPECT_FALSE(world.storage.IsCloudReady());
    EXPECT_FALSE(world.storage.Exists("settings.ini")) << "the list waits for the frame";

    world.system.Update(0.016f);
    EXPECT_TRUE(world.storage.IsCloudReady());
    EXPECT_TRUE(world.storage.Exists("settings.ini"));
    EXPECT_FALSE(world.storage.Exists("collectables.bin"));
    EXPECT_EQ(world.storage.GetFileCount(), 2u);
    const std::vector<FileProperty> list = world.storage.GetFileList();
    ASSERT_EQ(list.size(), 2u);
    // The list is ordered by name and not by when the files were put: character.bin was the second
    // one put, but comes first.
    EXPECT_EQ(list[0].name, "character.bin");
    // The list gives size 0 even for a file of three bytes. The real size comes from GetFileSize,
    // which gives 8 for "VOLUME=3" below.
    EXPECT_EQ(list[0].size, 0u);
    EXPECT_EQ(list[0].modificationTime, 1600000000000u);
    EXPECT_EQ(list[1].name, "settings.ini");
    EXPECT_EQ(world.storage.GetQuota().totalBytes, 1048576u);
    // The available bytes equal the total although two files are stored, so the quota does not
    // reflect what is in use.
    EXPECT_EQ(world.storage.GetQuota().availableBytes, 1048576u);
    EXPECT_EQ(world.storage.GetFileSize("settings.ini"), 8u);
    EXPECT_EQ(world.storage.GetFileTimeStamp("settings.ini"), 1700000000000u);
    EXPECT_TRUE(world.storage.Synced("settings.ini"));

    EXPECT_TRUE(world.storage.Delete("settings.ini"));
    EXPECT_EQ(world.factory.Deleted(), std::vector<std::string>{"settings.ini"});
    EXPECT_TRUE(world.storage.Exists("settings.ini")) << "a deleted name stays known";
}

TEST(CloudStorageThreaded, AFailedListLeavesTheStorageNotReady) {
    CloudWorld world;
    world.factory.PutSnapshot("settings.ini", Bytes("VOLUME=3"));
    // The file exists at the service, but a stale list is not taken over, so neither readiness nor
    // the name follows from it.
    world.factory.SetSnapshotListStatus(ServiceStatus::Stale);
    world.storage.Init();
    world.Settle();
    EXPECT_FALSE(world.storage.IsCloudReady());
    EXPECT_FALSE(world.storage.Exists("settings.ini"));
    // A file can still be opened by name, and is known from then on.
    EXPECT_EQ(world.ReadAll("settings.ini"), "VOLUME=3");
    EXPECT_TRUE(world.storage.Exists("settings.ini"));
}

TEST(CloudStorageThreaded, AFileOfTenThousandBytesIsCommittedOnceWhole) {
    CloudWorld world;
    world.factory.PutSnapshot("singleplayer.bin", {});
    std::string contents;
    // The letters repeat every 26 bytes, so a swapped or misplaced block shows: the second write
    // starts at byte 3000 with 'k', since 3000 % 26 is 10, and not with 'a'.
    for (int i = 0; i < 10000; ++i) {
        contents.push_back(static_cast<char>('a' + i % 26));
    }
    {
        // The inner block sets the life of the stream. The writes only gather bytes, and the
        // commit happens when the stream is destroyed at the closing brace, so a caller that keeps
        // the stream open has stored nothing yet.
        std::unique_ptr<std::ostream> out = world.storage.OpenFileWrite("singleplayer.bin");
        out->write(contents.data(), 3000);
        out->write(contents.data() + 3000, 7000);
        EXPECT_TRUE(world.factory.Commits().empty()) << "nothing is stored before the close";
    }
    const auto commits = world.factory.Commits();
    // Two writes still make one commit, which holds all 10000 bytes in order.
    ASSERT_EQ(commits.size(), 1u);
    EXPECT_EQ(commits[0].fileName, "singleplayer.bin");
    EXPECT_EQ(commits[0].description, "");
    EXPECT_EQ(std::string(commits[0].bytes.begin(), commits[0].bytes.end()), contents);
    EXPECT_EQ(world.ReadAll("singleplayer.bin"), contents);
}

TEST(CloudStorageThreaded, AnEmptyFileEndsAtOnceAndAnUnreadableOneThrows) {
    CloudWorld world;
    world.factory.PutSnapshot("collectables.bin", {});
    std::unique_ptr<std::istream> in = world.storage.OpenFileRead("collectables.bin");
    char byte = 0;
    // An empty file opens normally, and the very first read meets the end. This differs from a
    // file that cannot be opened, which throws.
    EXPECT_FALSE(in->read(&byte, 1));
    EXPECT_TRUE(in->eof());

    EXPECT_EQ(ThrownBy([&] { world.storage.OpenFileRead("missing.bin"); }), "invalid file");
    EXPECT_EQ(ThrownBy([&] { world.storage.OpenFileWrite("missing.bin"); }), "invalid file");
    EXPECT_EQ(ThrownBy([&] { world.storage.Delete("missing.bin"); }), "invalid file");
    // The failed attempts did not add the name, unlike a successful open, which makes a file
    // known.
    EXPECT_FALSE(world.storage.Exists("missing.bin"));

    // Known from the list, gone from the service by the time it is read.
    world.factory.PutSnapshot("achievements.bin", {});
    world.storage.Init();
    world.Settle();
    // The file is removed after the list was applied, so the storage still knows the name. Opening
    // then fails at the reading step, with a text of its own, while asking for the size gives 0
    // and does not throw.
    world.factory.RemoveSnapshot("collectables.bin");
    EXPECT_EQ(ThrownBy([&] { world.storage.OpenFileRead("collectables.bin"); }),
              "invalid file read");
    EXPECT_EQ(world.storage.GetFileSize("collectables.bin"), 0u);
}

TEST(CloudStorageThreaded, AFailedCommitIsLogged) {
    Zavediduver::LogCapture log(Zavediduver::Logger::ERROR);
    CloudWorld world;
    world.factory.PutSnapshot("character.bin", {});
    // The commit is made to fail, not the opening, so the failure appears only when the stream
    // closes. There it is logged and not thrown, so the writer gets no sign of it.
    world.factory.FailCommits();
    {
        std::unique_ptr<std::ostream> out = world.storage.OpenFileWrite("character.bin");
        *out << "xyz";
    }
    // The attempt is recorded even though it failed, while the snapshot keeps its old empty
    // content.
    EXPECT_EQ(world.factory.Commits().size(), 1u);
    EXPECT_EQ(world.factory.Snapshot("character.bin"), std::vector<char>{});
    EXPECT_EQ(log.Messages(),
              std::vector<std::string>{"ERROR: Could not store character.bin in the cloud"});
}

} // namespace
} // namespace ThirdParty
