// The audio facade over the recording back end: base volumes, factors and global volumes,
// the tables as sounds end, and music chains with pause, resume and stop.
#include "app/AudioEngineEx.h"

#include "testsupport/app/AppTestFixture.h"

#include <algorithm>
#include <functional>
#include <gmock/gmock.h>

namespace AppTesting {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Each test has a facade of its own; the process's instance is left to the launch.
class AudioFacade : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        audio().setDuration("intro.mp3", 2.0f);
        audio().setDuration("verse.mp3", 3.0f);
        audio().setDuration("loop.mp3", 4.0f);
    }
    // Advances the back end, whose finish callbacks continue the chains.
    void advance(float seconds) { audio().update(seconds); }

    AudioEngineEx facade;
};

TEST_F(AudioFacade, TwoPlaysOfOneFileAreTwoSoundsEachWithItsBaseVolume) {
    const int32_t first = facade.PlayEffect("spike.mp3", 0.8f, 1.0f);
    const int32_t second = facade.PlayEffect("spike.mp3", 0.3f, 1.0f);
    EXPECT_NE(first, second);
    EXPECT_FLOAT_EQ(facade.GetEffectBaseVolume(first), 0.8f);
    EXPECT_FLOAT_EQ(facade.GetEffectBaseVolume(second), 0.3f);
    EXPECT_FALSE(facade.MusicExists(first));
}

TEST_F(AudioFacade, TheFactorIsOneOffAndAGlobalChangeAppliesBaseTimesGlobal) {
    const int32_t effect = facade.PlayEffect("door.mp3", 1.0f, 0.5f);
    const int32_t music = facade.PlayMusicLoop("theme.mp3", 0.6f, 0.5f);
    EXPECT_THAT(takeSounds(), ElementsAre("play door.mp3 volume=0.50 id=1",
                                          "play theme.mp3 loop volume=0.30 id=2"));
    facade.SetGlobalEffectVolume(1.0f);
    facade.SetGlobalMusicVolume(0.5f);
    EXPECT_THAT(takeSounds(), ElementsAre("volume 1 1.00", "volume 2 0.30"));
    EXPECT_FLOAT_EQ(facade.GetGlobalMusicVolume(), 0.5f);
    // A new sound starts at the new global volume.
    facade.PlayMusic("sting.mp3", 1.0f, 1.0f);
    EXPECT_THAT(takeSounds(), ElementsAre("play sting.mp3 volume=0.50 id=3"));
    // A new base is kept and played at base x global; an id not in the table is ignored.
    facade.SetMusicVolume(music, 0.2f);
    facade.SetEffectVolume(music, 0.9f);
    EXPECT_THAT(takeSounds(), ElementsAre("volume 2 0.10"));
    EXPECT_FLOAT_EQ(facade.GetMusicBaseVolume(music), 0.2f);
    EXPECT_TRUE(facade.EffectExists(effect));
}

TEST_F(AudioFacade, ASoundThatEndsLeavesItsTableButALoopStays) {
    const int32_t effect = facade.PlayEffect("coin.mp3", 0.7f, 1.0f);
    const int32_t loop = facade.PlayEffectLoop("conveyor.mp3", 0.7f, 1.0f);
    const int32_t music = facade.PlayMusic("sting.mp3", 0.7f, 1.0f);
    advance(1.5f);
    EXPECT_FALSE(facade.EffectExists(effect));
    EXPECT_FLOAT_EQ(facade.GetEffectBaseVolume(effect), 0.0f);
    EXPECT_FALSE(facade.MusicExists(music));
    EXPECT_TRUE(facade.EffectExists(loop));
    facade.StopEffect(loop);
    EXPECT_FALSE(facade.EffectExists(loop));
    EXPECT_FALSE(audio().isPlaying(loop));
}

TEST_F(AudioFacade, ARefusedFileIsKeptUnderTheInvalidId) {
    audio().setMissing("missing.mp3");
    EXPECT_EQ(facade.PlayEffect("missing.mp3", 1.0f, 1.0f), -1);
    EXPECT_TRUE(facade.EffectExists(-1));
    facade.SetEffectVolume(-1, 0.5f);
    facade.StopAllEffect();
    EXPECT_FALSE(facade.EffectExists(-1));
}

TEST_F(AudioFacade, ATwoFileChainPlaysTheFirstOnceThenLoopsTheSecond) {
    const int32_t key = facade.PlayMusicChainLastLoop({"intro.mp3", "loop.mp3"}, 0.8f, 1.0f);
    EXPECT_THAT(takeSounds(), ElementsAre("play intro.mp3 volume=0.80 id=1", "preload loop.mp3"));
    advance(1.0f);
    EXPECT_THAT(takeSounds(), IsEmpty());
    advance(1.0f);
    EXPECT_THAT(takeSounds(), ElementsAre("finish 1", "play loop.mp3 loop volume=0.80 id=2"));
    // The table keeps the first part's id, which now names the chain.
    EXPECT_TRUE(facade.MusicExists(key));
    EXPECT_FLOAT_EQ(facade.GetMusicBaseVolume(key), 0.8f);
    advance(10.0f);
    EXPECT_TRUE(audio().isPlaying(2)) << "the last part loops";
    // A global change reaches the part playing now, at the chain's base.
    facade.SetGlobalMusicVolume(0.5f);
    EXPECT_THAT(takeSounds(), ElementsAre("volume 2 0.40"));
    facade.SetMusicVolume(key, 0.2f);
    EXPECT_THAT(takeSounds(), ElementsAre("volume 2 0.10"));
    facade.StopMusic(key);
    EXPECT_THAT(takeSounds(), ElementsAre("stop 2"));
    EXPECT_FALSE(facade.MusicExists(key));
    // Nothing of the chain is left for a later global change to reach.
    facade.SetGlobalMusicVolume(1.0f);
    EXPECT_THAT(takeSounds(), IsEmpty());
    EXPECT_FALSE(facade.MusicExists(key));
}

TEST_F(AudioFacade, AChainGoesThroughEveryPartAtTheGlobalVolumeOfItsMoment) {
    facade.PlayMusicChainLastLoop({"intro.mp3", "verse.mp3", "loop.mp3"}, 1.0f, 0.5f);
    advance(2.0f);
    facade.SetGlobalMusicVolume(0.5f);
    advance(3.0f);
    EXPECT_THAT(takeSounds(),
                ElementsAre("play intro.mp3 volume=0.50 id=1", "preload verse.mp3",
                            "preload loop.mp3", "finish 1", "play verse.mp3 volume=0.50 id=2",
                            "volume 2 0.50", "finish 2", "play loop.mp3 loop volume=0.25 id=3"));
}

TEST_F(AudioFacade, AOneFileChainIsAMusicLoopAndAnEmptyOnePlaysNothing) {
    AudioEngineEx other;
    const int32_t chain = facade.PlayMusicChainLastLoop({"theme.mp3"}, 0.6f, 0.5f);
    const int32_t loop = other.PlayMusicLoop("theme.mp3", 0.6f, 0.5f);
    EXPECT_THAT(takeSounds(), ElementsAre("play theme.mp3 loop volume=0.30 id=1",
                                          "play theme.mp3 loop volume=0.30 id=2"));
    EXPECT_FLOAT_EQ(facade.GetMusicBaseVolume(chain), other.GetMusicBaseVolume(loop));
    EXPECT_EQ(facade.PlayMusicChainLastLoop({}, 1.0f, 1.0f), -1);
    EXPECT_THAT(takeSounds(), IsEmpty());
}

// Whatever the whole-table operations do to music, they do to a chain's later parts too, so
// going to the background silences a chain as it does the rest. The chain's first part (id 2)
// has ended, so the back end no longer answers for it.
TEST_F(AudioFacade, PausingResumingAndStoppingAllMusicReachTheChainsPlayingPart) {
    struct Case {
        const char* name;
        std::function<void(AudioEngineEx&)> operation;
        std::vector<std::string> lines;
        bool keyStays;
    };
    const std::vector<Case> cases{
        {"pause all music", [](AudioEngineEx& a) { a.PauseAllMusic(); }, {"pause 3"}, true},
        {"pause all audio",
         [](AudioEngineEx& a) { a.PauseAllAudio(); },
         {"pause 1", "pause 3"},
         true},
        {"stop all music", [](AudioEngineEx& a) { a.StopAllMusic(); }, {"stop 3"}, false},
        {"stop all audio", [](AudioEngineEx& a) { a.StopAllAudio(); }, {"stop 1", "stop 3"}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto backend = std::make_unique<Scena::RecordingAudioBackend>();
        Scena::RecordingAudioBackend& recording = *backend;
        Scena::Audio::setBackend(std::move(backend));
        recording.setDuration("intro.mp3", 2.0f);
        AudioEngineEx tables;
        tables.PlayEffectLoop("wind.mp3", 1.0f, 1.0f);
        const int32_t key = tables.PlayMusicChainLastLoop({"intro.mp3", "loop.mp3"}, 1.0f, 1.0f);
        recording.update(2.0f);
        recording.takeNewLines();

        c.operation(tables);
        std::vector<std::string> lines;
        for (const std::string& line : recording.takeNewLines()) {
            lines.push_back(line.substr(line.find(": ") + 2));
        }
        std::sort(lines.begin(), lines.end());
        EXPECT_EQ(lines, c.lines);
        EXPECT_EQ(tables.MusicExists(key), c.keyStays);
        if (c.keyStays) {
            tables.ResumeAllAudio();
            EXPECT_TRUE(recording.isPlaying(3));
            EXPECT_FALSE(recording.takeNewLines().empty());
        } else {
            EXPECT_FALSE(recording.isPlaying(3));
        }
    }
}

TEST_F(AudioFacade, AChainStoppedDuringItsFirstPartNeverGoesOn) {
    const int32_t key = facade.PlayMusicChainLastLoop({"intro.mp3", "loop.mp3"}, 1.0f, 1.0f);
    facade.StopMusic(key);
    advance(5.0f);
    EXPECT_THAT(takeSounds(),
                ElementsAre("play intro.mp3 volume=1.00 id=1", "preload loop.mp3", "stop 1"));
}

TEST_F(AudioFacade, TimesArePassedToTheBackEnd) {
    const int32_t music = facade.PlayMusicLoop("loop.mp3", 1.0f, 1.0f);
    AudioEngineEx::SetMusicTime(music, 1.5f);
    EXPECT_FLOAT_EQ(AudioEngineEx::GetMusicTime(music), 1.5f);
    AudioEngineEx::Preload("door.mp3");
    EXPECT_THAT(takeSounds(), ElementsAre("play loop.mp3 loop volume=1.00 id=1", "time 1 1.50",
                                          "preload door.mp3"));
}

TEST_F(AudioFacade, AFinishAfterTheFacadeIsGoneDoesNothing) {
    {
        AudioEngineEx shortLived;
        shortLived.PlayEffect("coin.mp3", 1.0f, 1.0f);
        shortLived.PlayMusicChainLastLoop({"intro.mp3", "loop.mp3"}, 1.0f, 1.0f);
    }
    advance(3.0f);
    EXPECT_THAT(takeSounds(),
                ElementsAre("play coin.mp3 volume=1.00 id=1", "play intro.mp3 volume=1.00 id=2",
                            "preload loop.mp3", "finish 1", "finish 2"));
}

} // namespace
} // namespace AppTesting
