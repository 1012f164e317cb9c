/*
 * Checks playback through SdlAudioBackend on real files: ends, pausing, looping, seeking, refused
 * files and the choice of back end. The fixture first writes small sounds into a scratch asset
 * root and then opens the back end, so the tests start from a running device. A test starts a
 * sound, keeps the id it gets, hangs a callback on that id and pumps director frames until the end
 * arrives. Real time drives the audio thread, so waits are bounded by a clock and not by a frame
 * count.
 */
#include "engine/audio/AudioBackend.h"
#include "engine/audio/SdlAudioBackend.h"
#include "testsupport/engine/SceneTestFixture.h"

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gmock/gmock.h>
#include <thread>

namespace Scena::Testing {
namespace {

using ::testing::HasSubstr;

// Shifts out the lowest byte first: 22050 is 0x5622, so four bytes give 22 56 00 00. Bits above
// `bytes` are dropped, and `bytes` must not pass 4, as the shift would then reach the width of the
// value.
void writeLittleEndian(std::ofstream& out, uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) {
        out.put(static_cast<char>((value >> (8 * i)) & 0xFF));
    }
}

// A mono 16-bit PCM WAV of a quiet square wave, `samples` long at 22050 Hz.
void writeWav(const std::filesystem::path& path, uint32_t samples) {
    // Binary mode matters: text mode on some platforms would expand sample bytes that equal a
    // newline and shift the data after them.
    std::ofstream out(path, std::ios::binary);
    const uint32_t dataBytes = samples * 2;
    out << "RIFF";
    // The RIFF size leaves out its own 8 byte header: 4 for "WAVE", 24 for the format chunk with
    // its header and 8 for the data header make 36, plus the samples.
    writeLittleEndian(out, 36 + dataBytes, 4);
    out << "WAVEfmt ";
    // The length of the format fields that follow: 2 + 2 + 4 + 4 + 2 + 2 bytes.
    writeLittleEndian(out, 16, 4);
    writeLittleEndian(out, 1, 2);         // PCM
    writeLittleEndian(out, 1, 2);         // mono
    writeLittleEndian(out, 22050, 4);     // sample rate
    writeLittleEndian(out, 22050 * 2, 4); // bytes per second
    writeLittleEndian(out, 2, 2);         // block size
    writeLittleEndian(out, 16, 2);        // bits per sample
    out << "data";
    writeLittleEndian(out, dataBytes, 4);
    for (uint32_t i = 0; i < samples; ++i) {
        // The sign flips after 50 samples, so a full wave takes 100 samples, 220.5 Hz at this
        // rate. 0xFC00 read as a signed 16-bit number is -1024, the mirror of 0x0400.
        writeLittleEndian(out, (i / 50) % 2 == 0 ? 0x0400 : 0xFC00, 2);
    }
}

// The SDL2_mixer back end on SDL's dummy audio driver, which mixes on its audio thread like a
// real device but sends the sound nowhere, so the test runs headless. The sounds are WAV
// files written into a scratch asset root; the ends arrive as the device plays them, so the
// test runs frames until they do, within a bound.
class SdlAudio : public SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        // Has to be set before the back end opens, as SDL looks at the variable when it picks its
        // audio driver.
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        m_root = std::make_unique<ScratchAssetRoot>("scena-audio");
        const std::filesystem::path sounds = m_root->path() / "sounds";
        std::filesystem::create_directories(sounds);
        writeWav(sounds / "blip.wav", 1100);     // 0.05 s
        writeWav(sounds / "hum.wav", 22050 / 2); // 0.5 s
        writeWav(sounds / "long.wav", 22050);    // 1 s
        // A sound by its name but not by its content, for the decoding failure. The temporary
        // stream closes at the end of the statement, so the text is on disk before a test reads
        // it.
        std::ofstream(sounds / "noise.wav") << "no sound in here";
        runScene();
        m_audio = SdlAudioBackend::open();
        // A fatal failure here skips the test body but still runs TearDown, which copes with a
        // null back end. The last log line is shown as the likely reason.
        ASSERT_NE(m_audio, nullptr) << (m_log.empty() ? "" : m_log.back());
    }
    void TearDown() override {
        // The back end goes before the files it plays from. Left to the destructor the order would
        // be the opposite, since members are destroyed in reverse order of declaration.
        m_audio.reset();
        m_root.reset();
        SceneTest::TearDown();
    }

    // Runs frames until `done` holds or five seconds of real time pass.
    template <typename Done> bool runUntil(Done done) {
        // `done` is asked before a frame is run, so a condition that already holds costs no frame.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (!done() && std::chrono::steady_clock::now() < deadline) {
            // The sleep gives the audio thread real time to mix. The step handed to the director
            // is a fixed 1/60 s, so game time and real time do not match here.
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
            director().mainLoop(1.0f / 60);
        }
        // Asked once more after the loop, so that an end delivered by the very last frame still
        // counts.
        return done();
    }

    // Runs frames for `seconds` of real time, as long as a device takes to play that much.
    void runForRealTime(double seconds) {
        // Must stay below the five seconds of runUntil, which would otherwise cut the wait short
        // without a sign, as its result is not looked at.
        const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        runUntil([&] { return std::chrono::steady_clock::now() >= end; });
    }

    std::unique_ptr<SdlAudioBackend> m_audio;
    std::unique_ptr<ScratchAssetRoot> m_root;
};

TEST_F(SdlAudio, ASoundThatPlaysToItsEndIsFinishedOnTheMainThreadOnce) {
    const std::thread::id mainThread = std::this_thread::get_id();
    std::vector<std::string> finished;
    const int id = m_audio->play("sounds/blip.wav", false, 0.5f);
    ASSERT_GT(id, 0);
    EXPECT_TRUE(m_audio->isPlaying(id));
    EXPECT_FLOAT_EQ(m_audio->getVolume(id), 0.5f);
    // The callback is attached after the sound has started, yet no frame has run in between.
    // Comparing thread ids shows that the end is handed over by the main thread and not by the
    // mixing thread.
    m_audio->setFinishCallback(id, [&](int ended, const std::string& file) {
        EXPECT_EQ(std::this_thread::get_id(), mainThread);
        finished.push_back(std::to_string(ended) + " " + file);
    });
    ASSERT_TRUE(runUntil([&] { return !finished.empty(); }));
    EXPECT_EQ(finished, std::vector<std::string>{std::to_string(id) + " sounds/blip.wav"});
    EXPECT_FALSE(m_audio->isPlaying(id));

    // Its channel serves the next sound, which gets a new id and its own end.
    const int again = m_audio->play("sounds/blip.wav", false, 1.0f);
    // Ids go up and are not reused, so an old id cannot come to mean a newer sound.
    EXPECT_GT(again, id);
    m_audio->setFinishCallback(
        again, [&](int ended, const std::string&) { finished.push_back(std::to_string(ended)); });
    ASSERT_TRUE(runUntil([&] { return finished.size() == 2; }));
    EXPECT_EQ(finished.back(), std::to_string(again));
    // Further frames give a second delivery of the same end the chance to show up.
    runFrames(5, 1.0f / 60);
    EXPECT_EQ(finished.size(), 2u) << "each end is delivered once";
}

TEST_F(SdlAudio, StoppedAndLoopingSoundsAreNotFinished) {
    std::vector<int> finished;
    // One callback shared by the sounds of this test; it records the id, so the list tells which
    // of them ended and in what order.
    auto note = [&](int id, const std::string&) { finished.push_back(id); };
    const int stopped = m_audio->play("sounds/blip.wav", false, 1.0f);
    m_audio->setFinishCallback(stopped, note);
    m_audio->stop(stopped);
    EXPECT_FALSE(m_audio->isPlaying(stopped));

    const int looping = m_audio->play("sounds/blip.wav", true, 1.0f);
    m_audio->setFinishCallback(looping, note);
    const int paused = m_audio->play("sounds/long.wav", false, 1.0f);
    m_audio->setFinishCallback(paused, note);
    m_audio->pause(paused);
    const int uncached = m_audio->play("sounds/hum.wav", false, 1.0f);
    m_audio->setFinishCallback(uncached, note);
    m_audio->uncache("sounds/hum.wav");
    EXPECT_FALSE(m_audio->isPlaying(uncached)) << "uncaching stops the file's sounds";
    // A sound that does reach its end. Without it an empty list could also mean that no ends are
    // delivered at all.
    const int marker = m_audio->play("sounds/blip.wav", false, 1.0f);
    m_audio->setFinishCallback(marker, note);

    ASSERT_TRUE(runUntil([&] { return !finished.empty(); }));
    // Longer than the paused sound, had it played on.
    runForRealTime(1.5);
    // In 1.5 s the looping blip of 0.05 s has come round about 30 times, and coming round does not
    // count as an end.
    EXPECT_EQ(finished, std::vector<int>{marker});
    EXPECT_TRUE(m_audio->isPlaying(looping));
    EXPECT_TRUE(m_audio->isPlaying(paused));

    m_audio->setVolume(looping, 3.0f);
    EXPECT_FLOAT_EQ(m_audio->getVolume(looping), 1.0f) << "volume is held to the range";
    m_audio->resume(paused);
    ASSERT_TRUE(runUntil([&] { return finished.size() == 2; }));
    EXPECT_EQ(finished.back(), paused) << "a resumed sound plays on to its end";
    m_audio->stopAll();
    EXPECT_FALSE(m_audio->isPlaying(looping));
}

TEST_F(SdlAudio, TheCurrentTimeFollowsTheMixAndASetTimePlaysOnFromThere) {
    std::vector<int> finished;
    const int id = m_audio->play("sounds/long.wav", false, 1.0f);
    m_audio->setFinishCallback(id,
                               [&](int ended, const std::string&) { finished.push_back(ended); });
    // The position moves as the device mixes, so the test waits for it to leave zero before it
    // compares anything.
    ASSERT_TRUE(runUntil([&] { return m_audio->getCurrentTime(id) > 0.0f; }));
    EXPECT_LT(m_audio->getCurrentTime(id), 1.0f);
    // The file is 1 s long, so 1.5 s is refused. The sound goes on, as the later seek on the same
    // id shows.
    EXPECT_FALSE(m_audio->setCurrentTime(id, 1.5f)) << "past the end of the file";
    EXPECT_FALSE(m_audio->setCurrentTime(id + 100, 0.0f)) << "not playing";
    EXPECT_EQ(m_audio->getCurrentTime(id + 100), 0.0f);

    ASSERT_TRUE(m_audio->setCurrentTime(id, 0.9f));
    // Slightly below 0.9 to leave room for rounding. There is no upper bound, because the sound
    // keeps playing between the two calls.
    EXPECT_GE(m_audio->getCurrentTime(id), 0.899f);
    const auto set = std::chrono::steady_clock::now();
    ASSERT_TRUE(runUntil([&] { return !finished.empty(); }));
    // From 0.9 s about 0.1 s remains, while a sound that had started over would need a full
    // second. The bound of 0.7 s tells the two apart and leaves slack for a slow machine.
    EXPECT_LT(std::chrono::steady_clock::now() - set, std::chrono::milliseconds(700))
        << "a tenth of a second was left to play";
    EXPECT_EQ(finished, std::vector<int>{id}) << "the end is the sound's, once";

    const int loop = m_audio->play("sounds/hum.wav", true, 1.0f);
    // Paused first, so the position cannot move between setting and reading it.
    m_audio->pause(loop);
    ASSERT_TRUE(m_audio->setCurrentTime(loop, 0.4f));
    EXPECT_NEAR(m_audio->getCurrentTime(loop), 0.4f, 1e-3f) << "paused, it stays there";
    m_audio->resume(loop);
    // From 0.4 s of a 0.5 s file the sound wraps after 0.1 s, and the reported time drops with it.
    ASSERT_TRUE(runUntil([&] { return m_audio->getCurrentTime(loop) < 0.4f; }))
        << "the loop comes round to its start";
    EXPECT_TRUE(m_audio->isPlaying(loop));
    m_audio->stop(loop);
}

TEST_F(SdlAudio, AFileThatCannotBePlayedGetsNoIdAndALoggedReason) {
    struct Row {
        const char* name;
        std::string file;
        std::string logged;
    };
    const Row rows[] = {
        {"missing file", "sounds/gone.wav", "audio: sounds/gone.wav not found"},
        {"not a sound", "sounds/noise.wav", "audio: cannot decode sounds/noise.wav"},
        {"name stepping out of the root", "../sounds/blip.wav",
         "audio: ../sounds/blip.wav not found"},
    };
    for (const Row& row : rows) {
        // Emptied for each row, so the last line checked below was logged by this row's `play`.
        m_log.clear();
        EXPECT_EQ(m_audio->play(row.file, false, 1.0f), AudioBackend::kInvalidId) << row.name;
        ASSERT_FALSE(m_log.empty()) << row.name;
        EXPECT_THAT(m_log.back(), HasSubstr(row.logged)) << row.name;
        // Starts as the opposite of the expected answer: it turns false only if the callback has
        // run before `preload` returns.
        bool loaded = true;
        m_audio->preload(row.file, [&](bool ok) { loaded = ok; });
        EXPECT_FALSE(loaded) << row.name;
    }
    bool loaded = false;
    m_audio->preload("sounds/blip.wav", [&](bool ok) { loaded = ok; });
    EXPECT_TRUE(loaded);
}

TEST_F(SdlAudio, TheBackEndIsChosenByNameAndTheDeviceIsHeldOnce) {
    EXPECT_EQ(SdlAudioBackend::open(), nullptr) << "a second back end cannot open the device";
    // Gives the device back, so that the choice by name below can open it again.
    m_audio.reset();
    setenv("SCENA_AUDIO", "sdl", 1);
    Audio::chooseBackendAtStartUp();
    // Removed at once, so that the second choice below runs without it and no later test inherits
    // it.
    unsetenv("SCENA_AUDIO");
    // The cast tells which concrete back end sits behind the shared interface.
    EXPECT_NE(dynamic_cast<SdlAudioBackend*>(&Audio::backend()), nullptr);
    EXPECT_FALSE(Audio::useBackend("speakers"));
    EXPECT_NE(dynamic_cast<SdlAudioBackend*>(&Audio::backend()), nullptr)
        << "an unknown name keeps the back end in use";
    EXPECT_TRUE(Audio::useBackend("recording"));
    EXPECT_NE(dynamic_cast<RecordingAudioBackend*>(&Audio::backend()), nullptr);
    Audio::chooseBackendAtStartUp();
    EXPECT_NE(dynamic_cast<RecordingAudioBackend*>(&Audio::backend()), nullptr)
        << "without the variable the recording back end stays";
}

} // namespace
} // namespace Scena::Testing
