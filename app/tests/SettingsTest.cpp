// "settings.ini": what the reader takes from a file, what it keeps when the file is bad, the
// exact text the writer makes, and how the settings reach the audio facade and the layout.
#include "app/AudioEngineEx.h"
#include "app/ScreenLayout.h"
#include "app/ZUISettings.h"
#include "foundation/utilities/Logger.h"
#include "testsupport/app/AppTestFixture.h"

#include <fstream>
#include <functional>
#include <gmock/gmock.h>

namespace AppTesting {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// Every field visited with its key, as text, to compare two records whole.
std::vector<std::string> Fields(const ZUISettings& settings) {
    // Each entry carries its key, so a failed comparison of two lists names the setting that
    // differs.
    std::vector<std::string> fields;
    // The lambda is generic because the fields have different types: signed and unsigned numbers,
    // flags and a string. boolalpha prints flags as true and false.
    ZUISettings::ForEachField(settings, [&fields](const char* key, const auto& value) {
        std::ostringstream text;
        text << std::boolalpha << key << "=" << value;
        fields.push_back(text.str());
    });
    return fields;
}

// Writes down each layout call as the toolkit's layout manager would receive it.
class RecordingLayout : public ScreenLayout {
public:
    void SetResolution(int width, int height) override {
        calls.push_back("resolution " + std::to_string(width) + " x " + std::to_string(height));
    }
    void SetBorderlessFullScreen() override { calls.push_back("borderless full screen"); }
    void SetFullScreen() override { calls.push_back("full screen"); }

    // The calls of all three methods in one list, so that tests can check their order and not just
    // their number.
    std::vector<std::string> calls;
};

class Settings : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        // The layout is installed after the base class is set up. It is a member of the fixture,
        // so it outlives the test body, and each test starts with an empty list because a new
        // fixture is made for it.
        ScreenLayout::Install(&m_layout);
    }
    // The settings as a file holding `text` gives them.
    ZUISettings read(const std::string& text) {
        // The settings start from their defaults, so a key the text lacks or the reader refuses
        // shows its default value in the result.
        writeFile(ZUISettings::FileName, text);
        ZUISettings settings;
        settings.ReadSettings();
        return settings;
    }
    // The game's log of this test, written to a file under the writable folder.
    void startLog() {
        Zavediduver::Logger::Enable();
        Zavediduver::Logger::AddFile((writable() / "log").string());
    }
    // The logger is ended first, so that all lines are in the file before it is read. AddFile was
    // given the name "log", and the lines are found in "log_0.log". If that file was never made,
    // the stream fails to open, getline stops at once and the result is empty, which is how a test
    // sees that nothing was logged.
    std::vector<std::string> logLines() {
        Zavediduver::Logger::End();
        std::vector<std::string> lines;
        std::ifstream in(writable() / "log_0.log");
        for (std::string line; std::getline(in, line);) {
            lines.push_back(line);
        }
        return lines;
    }

    RecordingLayout m_layout;
};

TEST_F(Settings, TheReaderTakesEachKeyThatConvertsAndKeepsTheRest) {
    struct Case {
        const char* name;
        std::string file;
        // Changes only the fields the file should set; every other field is expected to keep its
        // default.
        std::function<void(ZUISettings&)> expect;
    };
    // Values out of range are dropped and not pulled to the nearest limit: gateway 3 leaves the
    // default 0, and latency 301 leaves 133. Latency 20 and volume 250 are taken as they stand,
    // because the reader sets no limit there. A value must convert as a whole, so 3.5 does not
    // become 3. Keys match by exact case, and a key that follows a section header is ignored.
    const std::vector<Case> cases{
        {"an empty file", "", [](ZUISettings&) {}},
        {"only the music volume", "MUSIC_VOLUME=40\n", [](ZUISettings& s) { s.musicVolume = 40; }},
        {"the last gateway", "GATEWAY_INDEX=2\n", [](ZUISettings& s) { s.gatewayIndex = 2; }},
        {"a gateway beyond the three", "GATEWAY_INDEX=3\n", [](ZUISettings&) {}},
        {"the highest latency", "NETWORK_LATENCY=300\n",
         [](ZUISettings& s) { s.networkLatency = 300; }},
        {"a latency above it", "NETWORK_LATENCY=301\n", [](ZUISettings&) {}},
        {"a latency below the slider", "NETWORK_LATENCY=20\n",
         [](ZUISettings& s) { s.networkLatency = 20; }},
        {"a volume above 100 and one of 0", "EFFECT_VOLUME=250\nMUSIC_VOLUME=0\n",
         [](ZUISettings& s) {
             s.effectVolume = 250;
             s.musicVolume = 0;
         }},
        {"values that do not convert", "EFFECT_VOLUME=loud\nRES_INDEX=3.5\nFIRST_PLAY=maybe\n",
         [](ZUISettings&) {}},
        {"flags as words and digits", "FIRST_PLAY=false\nENABLE_JOYSTICK=1\n",
         [](ZUISettings& s) {
             // Words and digits are both accepted for a flag, and each value here is the opposite
             // of the field's default.
             s.firstPlay = false;
             s.enableJoystick = true;
         }},
        {"a name, with blanks around it", "LAST_MULTIPLAYER_NAME =  Ada Lovelace \n",
         [](ZUISettings& s) { s.lastMultiplayerName = "Ada Lovelace"; }},
        {"unknown keys and keys in sections", "VOLUME=3\n[video]\nRES_INDEX=7\n",
         [](ZUISettings&) {}},
        {"lower-case keys", "music_volume=40\n", [](ZUISettings&) {}},
        {"comments and blank lines", "; a note\n\n# another\nWINDOW_MODE=2\n",
         [](ZUISettings& s) { s.windowMode = 2; }},
        {"line endings of another system", "RES_INDEX=4\r\nLAST_ARCADE_INDEX=7\r\n",
         [](ZUISettings& s) {
             // The carriage return before each line break must be dropped, or "4\r" would not
             // convert as a number.
             s.resIndex = 4;
             s.lastArcadeIndex = 7;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ZUISettings expected;
        c.expect(expected);
        // All fields are compared, not only the one the row names, so a side effect on another
        // setting would fail the row too.
        EXPECT_EQ(Fields(read(c.file)), Fields(expected));
    }
}

// A line that cannot be taken costs only its own setting: it is named in the log, and every
// other key of the file is read.
TEST_F(Settings, ALineThatCannotBeTakenIsRefusedByItsNumberAndTheOthersAreRead) {
    // Each row gives the settings still taken from the file, together with the refusals the log
    // must show.
    struct Case {
        const char* name;
        std::string file;
        std::function<void(ZUISettings&)> expect;
        std::vector<std::string> refused; // the log lines' refusals, in order
    };
    // The number rows sit just past the limits: 4294967296 is one more than an unsigned 32-bit
    // field can hold, and 2147483648 one more than a signed one. The -1 is refused for an unsigned
    // field and must not wrap round to 4294967295, while -5 is a valid signed value and is taken,
    // since volumes have no lower limit here. Each refusal gives the line's number counted from 1.
    const std::vector<Case> cases{
        {"a line without a key",
         "MUSIC_VOLUME=40\nthis is not ini\nRES_INDEX=3\n",
         [](ZUISettings& s) {
             s.musicVolume = 40;
             s.resIndex = 3;
         },
         {"line 2 refused (not KEY=value)"}},
        {"a key given twice keeps the first",
         "MUSIC_VOLUME=40\nEFFECT_VOLUME=20\nMUSIC_VOLUME=50\n",
         [](ZUISettings& s) {
             s.musicVolume = 40;
             s.effectVolume = 20;
         },
         {"line 3 refused (MUSIC_VOLUME given before, on line 1)"}},
        {"a section never closed",
         "MUSIC_VOLUME=40\n[video\n",
         [](ZUISettings& s) { s.musicVolume = 40; },
         {"line 2 refused (a section name never closed)"}},
        {"a key without a name",
         "=40\nWINDOW_MODE=1\n",
         [](ZUISettings& s) { s.windowMode = 1; },
         {"line 1 refused (a value without a key)"}},
        {"a byte-order mark before the first key",
         "\xEF\xBB\xBFMUSIC_VOLUME=40\r\nFIRST_PLAY=false\r\n",
         [](ZUISettings& s) {
             // The three bytes of the mark are skipped without a refusal, so the first key is
             // still recognised as MUSIC_VOLUME.
             s.musicVolume = 40;
             s.firstPlay = false;
         },
         {}},
        {"negative and too large values in unsigned fields",
         "LAST_ARCADE_INDEX=-1\nNETWORK_LATENCY=4294967296\nGATEWAY_INDEX=1\n",
         [](ZUISettings& s) { s.gatewayIndex = 1; },
         {"line 1 refused (LAST_ARCADE_INDEX: not a whole number from 0 to 4294967295)",
          "line 2 refused (NETWORK_LATENCY: not a whole number from 0 to 4294967295)"}},
        {"a signed field beyond 32 bits",
         "EFFECT_VOLUME=2147483648\nMUSIC_VOLUME=-5\n",
         [](ZUISettings& s) { s.musicVolume = -5; },
         {"line 1 refused (EFFECT_VOLUME: not a whole number within 32 bits)"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The log file is made at its first line; a row without any must not find the last.
        std::filesystem::remove(writable() / "log_0.log");
        // The log is started for every row, because logLines ends it.
        startLog();
        writeFile(ZUISettings::FileName, c.file);
        ZUISettings settings;
        settings.ReadSettings();
        ZUISettings expected;
        c.expect(expected);
        EXPECT_EQ(Fields(settings), Fields(expected));
        const std::vector<std::string> lines = logLines();
        // The sizes are asserted first, since the loop below uses the same index for both lists
        // and would run past the end of the shorter one.
        ASSERT_EQ(lines.size(), c.refused.size());
        for (std::size_t i = 0; i < lines.size(); ++i) {
            // Only a part of the line is compared, so whatever else the logger puts on it does not
            // matter.
            EXPECT_THAT(lines[i], HasSubstr("settings.ini " + c.refused[i]));
        }
        // What was read goes back into the file at the next save.
        settings.WriteSettings();
        // Read into fresh defaults, so equal fields show that the saved file holds the accepted
        // values and no longer the refused lines.
        ZUISettings again;
        again.ReadSettings();
        EXPECT_EQ(Fields(again), Fields(expected));
    }
}

TEST_F(Settings, AFileFarTooLargeKeepsEveryValueWithOneLogLine) {
    startLog();
    ZUISettings settings;
    settings.musicVolume = 75;
    // The first line is valid on its own and the rest is one long comment, so only the size, a
    // little over 70000 bytes, speaks against the file. It is refused as a whole: the 40 is not
    // taken and the 75 set before stays.
    writeFile(ZUISettings::FileName, "MUSIC_VOLUME=40\n" + std::string(70000, ';'));
    settings.ReadSettings();
    EXPECT_EQ(settings.musicVolume, 75);
    const std::vector<std::string> lines = logLines();
    // One line for the whole file, not one for each line or key in it.
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_THAT(lines[0], HasSubstr("settings.ini cannot be read"));
    // The next save puts a good file in its place.
    settings.WriteSettings();
    ZUISettings again;
    again.ReadSettings();
    EXPECT_EQ(again.musicVolume, 75);
}

TEST_F(Settings, TheWriterGivesTheEighteenKeysInOrder) {
    // Untouched settings are written, so the text below pins the default values as well as the
    // names and order of the keys. Changing a default or adding a field means changing this text.
    ZUISettings settings;
    settings.WriteSettings();
    EXPECT_EQ(readFile("settings.ini"), "EFFECT_VOLUME=100\n"
                                        "MUSIC_VOLUME=100\n"
                                        "RES_INDEX=1\n"
                                        "WINDOW_MODE=0\n"
                                        "LAST_ARCADE_INDEX=2\n"
                                        "LAST_MULTIPLAYER_NAME=\n"
                                        "NETWORK_LATENCY=133\n"
                                        "LAST_CUSTOM_GAME_MAP_INDEX=0\n"
                                        "CUTSCENE_PLAY_INTRO=true\n"
                                        "PLAY_P1_SPLASH=true\n"
                                        "PLAY_P2_SPLASH=true\n"
                                        "PLAY_P3_SPLASH=true\n"
                                        "PLAY_P4_SPLASH=true\n"
                                        "GATEWAY_INDEX=0\n"
                                        "FIRST_PLAY=true\n"
                                        "ENABLE_TOUCH_CONTROLS=false\n"
                                        "ENABLE_JOYSTICK=false\n"
                                        "LEADERBOARD_SHOW_FRIENDS=false\n");
    // The save goes through a temporary file, which must be gone once it has succeeded.
    EXPECT_THAT(filesInWritable(), ElementsAre("settings.ini")) << "no temporary file is left";
}

TEST_F(Settings, EveryFieldComesBackAsItWasWritten) {
    // Each of the eighteen values differs from its default, so a field that the writer or the
    // reader leaves out comes back wrong. The gateway and the latency stay inside the ranges the
    // reader accepts, as it would drop anything beyond them.
    ZUISettings written;
    written.effectVolume = 35;
    written.musicVolume = 0;
    written.resIndex = 17;
    written.windowMode = 2;
    written.lastArcadeIndex = 9;
    // The name holds an equals sign with blanks, so the line must be split at its first equals
    // sign only.
    written.lastMultiplayerName = "Grace = Hopper";
    written.networkLatency = 50;
    written.lastCustomGameMapIndex = 12;
    written.cutscenePlayIntro = false;
    written.playP1Splash = false;
    written.playP2Splash = false;
    written.playP3Splash = false;
    written.playP4Splash = false;
    written.gatewayIndex = 1;
    written.firstPlay = false;
    written.enableTouchControls = true;
    written.enableJoystick = true;
    written.leaderboardShowFriends = true;
    written.WriteSettings();
    ZUISettings read;
    read.ReadSettings();
    EXPECT_EQ(Fields(read), Fields(written));
}

TEST_F(Settings, ANameWithLineBreaksIsWrittenOnOneLineAndTheFileStaysReadable) {
    ZUISettings written;
    written.musicVolume = 40;
    // Written as it is, this name would break into three lines, and only "Ada" would be read back.
    // Each line break character becomes one blank, so the pair \r\n gives the two blanks before
    // the x.
    written.lastMultiplayerName = "Ada\nMUSIC_VOLUME=0\r\nx";
    written.WriteSettings();
    ZUISettings read;
    read.ReadSettings();
    EXPECT_EQ(read.lastMultiplayerName, "Ada MUSIC_VOLUME=0  x");
    EXPECT_EQ(read.musicVolume, 40);
}

TEST_F(Settings, NoFileKeepsTheValuesAndReadingWritesNothing) {
    ZUISettings settings;
    settings.effectVolume = 12;
    // A missing file is not an error: the 12 stays. Neither reading nor applying creates the file;
    // only a save does.
    settings.ReadSettings();
    settings.ApplySettings();
    EXPECT_EQ(settings.effectVolume, 12);
    EXPECT_THAT(filesInWritable(), IsEmpty());
}

TEST_F(Settings, AFileThatCannotBeWrittenStaysAsItWas) {
    writeFile("settings.ini", "MUSIC_VOLUME=40\n");
    // The temporary file's place is taken, so the save cannot go through.
    std::filesystem::create_directories(writable() / "settings.ini.tmp" / "x");
    startLog();
    ZUISettings settings;
    settings.musicVolume = 90;
    // The failed save does not throw. The old file keeps its 40, the 90 stays in memory, and one
    // log line is the only sign of the failure.
    settings.WriteSettings();
    EXPECT_EQ(readFile("settings.ini"), "MUSIC_VOLUME=40\n");
    EXPECT_EQ(settings.musicVolume, 90);
    const std::vector<std::string> lines = logLines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_THAT(lines[0], HasSubstr("cannot write"));
}

TEST_F(Settings, ApplyingSetsTheVolumesThenLaysOutThenSetsTheWindowMode) {
    struct Case {
        int32_t windowMode;
        std::vector<std::string> calls;
    };
    // Each row begins with the call that lays out the screen. Mode 0 then sets the resolution a
    // second time, 1 and 2 choose their kind of full screen, and 3, which stands for no mode, adds
    // no call.
    const std::vector<Case> cases{
        {0, {"resolution 1280 x 800", "resolution 1280 x 800"}},
        {1, {"resolution 1280 x 800", "borderless full screen"}},
        {2, {"resolution 1280 x 800", "full screen"}},
        {3, {"resolution 1280 x 800"}},
    };
    // The fractions are cut off, not rounded: 1280.9 becomes 1280, where rounding would give 1281.
    director().setFrameSize(Scena::Size(1280.9f, 800.2f));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.windowMode);
        // The recorder is shared by all rows, so the calls of the row before have to go first.
        m_layout.calls.clear();
        ZUISettings settings =
            read("MUSIC_VOLUME=40\nWINDOW_MODE=" + std::to_string(c.windowMode) + "\n");
        settings.ApplySettings();
        // The file's 40 is divided by 100. The effect volume is not in the file, so its default of
        // 100 gives 1.0.
        EXPECT_FLOAT_EQ(AudioEngineEx::Get().GetGlobalMusicVolume(), 0.4f);
        EXPECT_FLOAT_EQ(AudioEngineEx::Get().GetGlobalEffectVolume(), 1.0f);
        EXPECT_EQ(m_layout.calls, c.calls);
    }
}

TEST_F(Settings, VolumesAreAppliedAsReadWithoutLimits) {
    // The loop is started before the settings are applied, to show that a change of the global
    // volume reaches sounds already playing.
    const int32_t effect = AudioEngineEx::Get().PlayEffectLoop("saw.mp3", 0.5f, 1.0f);
    ZUISettings settings = read("EFFECT_VOLUME=0\nMUSIC_VOLUME=150\n");
    settings.ApplySettings();
    EXPECT_FLOAT_EQ(audio().getVolume(effect), 0.0f);
    // 150 is passed on as 1.5 and not held at 1.0; no limit is applied between the file and the
    // audio facade.
    EXPECT_FLOAT_EQ(AudioEngineEx::Get().GetGlobalMusicVolume(), 1.5f);
    settings.SetGlobalEffectVolume(60);
    EXPECT_EQ(settings.effectVolume, 60);
    // 0.5 * 0.6 = 0.3. The sound's own 0.5 must have been kept while it played at 0, because it
    // could not be worked out again from a volume of 0.
    EXPECT_FLOAT_EQ(audio().getVolume(effect), 0.3f);
    settings.SetGlobalMusicVolume(20);
    EXPECT_EQ(settings.musicVolume, 20);
    EXPECT_FLOAT_EQ(AudioEngineEx::Get().GetGlobalMusicVolume(), 0.2f);
}

TEST_F(Settings, TheResolutionIndexIsKeptWhileTheSelectorSteps) {
    ZUISettings settings = read("RES_INDEX=5\n");
    // Neither call stores its argument in resIndex, and both lay out at the same 1024 x 576, so
    // the number passed does not choose the size. SetWindowMode is different: it stores its
    // argument.
    settings.SetResolution(6);
    settings.SetResolution(7);
    settings.SetWindowMode(1);
    EXPECT_THAT(m_layout.calls, ElementsAre("resolution 1024 x 576", "resolution 1024 x 576",
                                            "borderless full screen"));
    EXPECT_EQ(settings.windowMode, 1);
    settings.WriteSettings();
    // The file still has the 5 it was read with, while the window mode has moved on to 1.
    EXPECT_THAT(readFile("settings.ini"), HasSubstr("RES_INDEX=5\n"));
    EXPECT_THAT(readFile("settings.ini"), HasSubstr("WINDOW_MODE=1\n"));
}

TEST_F(Settings, AnOnlineGamePlaysBackWithinTheSlidersRange) {
    // Pairs of the stored latency and the one a game uses, held between 50 and 300: 20 is raised
    // to 50, 5000 is lowered to 300, and the limits themselves pass unchanged.
    const std::pair<uint32_t, uint32_t> cases[]{{0, 50},    {20, 50},   {50, 50},
                                                {133, 133}, {300, 300}, {5000, 300}};
    for (const auto& [stored, applied] : cases) {
        ZUISettings settings;
        // The field is set directly, because a file could not bring in 5000: the reader refuses
        // anything above 300.
        settings.networkLatency = stored;
        EXPECT_EQ(settings.GetAppliedNetworkLatency(), applied) << stored;
    }
}

} // namespace
} // namespace AppTesting
