/*
 * Checks two things that both end up as plain text: the log of a recording audio backend, and the
 * transcript a runner returns after playing a script of frame-numbered commands against a scene.
 * The audio tests drive the backend by hand through update(), so time moves only by the steps they
 * pass in. The runner tests load a script first, then call run() with a function that builds the
 * scene and a number of frames. Most checks compare exact text, so wording, sound ids and frame
 * numbers are a contract here, and a change to any of them breaks these tests.
 */
#include "engine/runner/HeadlessRunner.h"

#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/audio/AudioBackend.h"
#include "engine/input/EventDispatcher.h"
#include "engine/nodes/Label.h"
#include "testsupport/engine/SceneTestFixture.h"

#include <cstdio>
#include <fstream>
#include <gmock/gmock.h>

namespace Scena::Testing {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

using RecordingAudio = SceneTest;

TEST_F(RecordingAudio, CallsAreWrittenDownAndFinishedSoundsCallBack) {
    RecordingAudioBackend audio;
    // The length decides when the click ends: two updates of 0.25 s add up to 0.5 s, so the
    // callback must stay silent after the first and come with the second.
    audio.setDuration("sound/click.mp3", 0.5f);
    audio.setMissing("sound/none.mp3");
    std::vector<int> finished;
    const int click = audio.play("sound/click.mp3", false, 2.0f);
    const int music = audio.play("sound/music/menu.mp3", true, 0.5f);
    EXPECT_EQ(audio.play("sound/none.mp3", false, 1.0f), AudioBackend::kInvalidId);
    audio.setFinishCallback(click, [&](int id, const std::string&) { finished.push_back(id); });
    EXPECT_EQ(audio.getVolume(click), 1.0f) << "volume held to 1";
    audio.pause(music);
    audio.update(0.25f);
    EXPECT_TRUE(finished.empty());
    audio.update(0.25f);
    EXPECT_THAT(finished, ElementsAre(click));
    EXPECT_FALSE(audio.isPlaying(click));
    audio.update(10.0f);
    // The music was paused above and nothing has resumed it, so this also shows that a paused
    // sound still counts as playing.
    EXPECT_TRUE(audio.isPlaying(music)) << "a loop never finishes";
    audio.stop(music);
    // A failed play leaves a line too, while update() adds one only when a sound finishes. The
    // number before the colon stays 0, although 10.5 s have been passed to update(), so it does
    // not measure seconds.
    EXPECT_THAT(audio.getLog(), ElementsAre("0: play sound/click.mp3 volume=1.00 id=1",
                                            "0: play sound/music/menu.mp3 loop volume=0.50 id=2",
                                            "0: play sound/none.mp3 failed", "0: pause 2",
                                            "0: finish 1", "0: stop 2"));
}

TEST_F(RecordingAudio, TheCurrentTimeFollowsPlayingAndCanBeSet) {
    RecordingAudioBackend audio;
    audio.setDuration("sound/music/menu.mp3", 2.0f);
    const int music = audio.play("sound/music/menu.mp3", true, 1.0f);
    audio.update(0.5f);
    EXPECT_FLOAT_EQ(audio.getCurrentTime(music), 0.5f);
    EXPECT_TRUE(audio.setCurrentTime(music, 1.75f));
    // 1.75 + 0.5 = 2.25 s in a file of 2 s, so the position wraps to 0.25 and the sound goes on
    // under the same id.
    audio.update(0.5f);
    EXPECT_FLOAT_EQ(audio.getCurrentTime(music), 0.25f) << "a loop starts its file again";
    EXPECT_FALSE(audio.setCurrentTime(music, 2.5f)) << "past the end of the file";
    EXPECT_FALSE(audio.setCurrentTime(music, -1.0f));
    EXPECT_FALSE(audio.setCurrentTime(music + 1, 0.0f)) << "not playing";
    EXPECT_EQ(audio.getCurrentTime(music + 1), 0.0f);
    // The last line is the successful set to 1.75: the three refused calls after it must write
    // nothing.
    EXPECT_EQ(audio.takeNewLines().back(), "0: time 1 1.75");
}

// A small screen: a label that counts taps, plays a click for each and shows typed text.
Scene* makeCounterScene() {
    Scene* scene = Scene::create();
    Label* label = Label::createWithTTF("0", "fonts/riffic.ttf", 40);
    label->setPosition(512, 288);
    scene->addChild(label);
    auto* taps = EventListenerTouchOneByOne::create();
    // Claims a touch wherever it lands. The end handler runs only for claimed touches, so
    // returning false here would stop the counting.
    taps->onTouchBegan = [](Touch*) { return true; };
    taps->onTouchEnded = [label](Touch* touch) {
        // The label's text is the counter itself, so it has to stay a number: std::stoi throws on
        // anything else.
        label->setString(std::to_string(std::stoi(label->getString()) + 1));
        label->setPosition(touch->location);
        Audio::backend().play("sound/click.mp3", false, 1.0f);
    };
    // Tied to the label, the listener lives and dies with it, which matters because the handlers
    // keep a bare pointer to the label.
    Director::getInstance().getEventDispatcher().addEventListenerWithSceneGraphPriority(taps,
                                                                                        label);
    auto* keys = EventListenerKeyboard::create();
    keys->onKeyPressed = [label](KeyCode key) {
        if (key == KeyCode::Escape) {
            label->runAction(RotateBy::create(0.1f, 90.0f));
        }
    };
    Director::getInstance().getEventDispatcher().addEventListenerWithSceneGraphPriority(keys,
                                                                                        label);
    return scene;
}

using Runner = SceneTest;

TEST_F(Runner, AScriptReplaysToTheSameTranscript) {
    HeadlessRunner runner(1.0f / 60.0f);
    runner.loadScript("# two taps, a key, a dump\n"
                      "3 tap 100 200\n"
                      "5 tap 300 400\n"
                      "5 sounds\n"
                      "6 key BACK\n"
                      "20 dump\n"
                      "80 sounds\n");
    // Passing the builder and not a scene lets run() start from a fresh one, with the label back
    // at "0". The equal transcripts also require the sound ids to start again at 1.
    const std::string first = runner.run(makeCounterScene, 90);
    const std::string second = runner.run(makeCounterScene, 90);
    EXPECT_EQ(first, second);
    // What a command sets off in frame n is logged under n + 1: the taps of frames 3 and 5 show up
    // as 4 and 6. The tap of frame 5 is included because its line stands before the sounds line in
    // the script.
    EXPECT_THAT(first, HasSubstr("frame 5 sounds\n  4: play sound/click.mp3 volume=1.00 id=1\n"
                                 "  6: play sound/click.mp3 volume=1.00 id=2\n"));
    // The dump shows the sum of the script: two taps give "2", the last tap gives the position,
    // and BACK, which reaches listeners as Escape, started a turn of 0.1 s, about 6 frames, that
    // is over well before frame 20.
    EXPECT_THAT(first, HasSubstr("Label pos=(300, 400) anchor=(0.5, 0.5) size=(20, 50) rot=90 "
                                 "z=0 text=\"2\""));
    // A sounds command prints just the lines added since the one before it, so the two plays are
    // not repeated. Both clicks last 61 frames: 65 - 4 and 67 - 6.
    EXPECT_THAT(first, HasSubstr("frame 80 sounds\n  65: finish 1\n  67: finish 2\n"));
}

TEST_F(Runner, AScriptFileReadsLikeItsText) {
    ScratchAssetRoot scratch("scena-runner");
    const std::string path = (scratch.path() / "script.txt").string();
    { std::ofstream(path) << "2 tap 512 288\n3 dump\n"; }
    HeadlessRunner fromFile;
    fromFile.loadScriptFile(path);
    HeadlessRunner fromText;
    fromText.loadScript("2 tap 512 288\n3 dump\n");
    EXPECT_EQ(fromFile.run(makeCounterScene, 5), fromText.run(makeCounterScene, 5));
    std::remove(path.c_str());
    // The file was deleted just above, so loading it again must throw and not leave an empty
    // script.
    EXPECT_THROW(fromFile.loadScriptFile(path), std::runtime_error);
}

TEST_F(Runner, ASnapshotLineHandsTheSceneAndFileToTheWriter) {
    HeadlessRunner runner;
    runner.loadScript("1 snapshot shots/frame one.png\n2 snapshot late.png\n");
    // Two frames are numbers 0 and 1, so the line for frame 2 is not reached here; the run of 3
    // frames below reaches it. The file name is the rest of the line, blanks included.
    EXPECT_EQ(runner.run(makeCounterScene, 2),
              "frame 1 snapshot shots/frame one.png failed: no renderer\n");
    std::vector<std::string> asked;
    runner.setSnapshotWriter([&](Scene& scene, const std::string& file) {
        asked.push_back(file + (scene.getChildrenCount() > 0 ? " of the scene" : ""));
        // The writer reports by its result: an empty string means the file was written, other text
        // is the reason that goes into the transcript after "failed:".
        return file == "late.png" ? std::string("disk full") : std::string();
    });
    EXPECT_EQ(runner.run(makeCounterScene, 3), "frame 1 snapshot shots/frame one.png\n"
                                               "frame 2 snapshot late.png failed: disk full\n");
    EXPECT_THAT(asked, ElementsAre("shots/frame one.png of the scene", "late.png of the scene"));
}

TEST_F(Runner, UnreadableScriptLinesNameTheirLine) {
    // The errors come from loadScript(), before a frame runs. Blank lines count in the numbering,
    // as the fourth row shows, and -3e9 is refused because it lies below the smallest 32-bit int,
    // -2147483648.
    const std::pair<const char*, const char*> rows[] = {
        {"x tap 1 2", "script line 1: no frame number"},
        {"-1 tap 1 2", "script line 1: no frame number"},
        {"1 jump", "script line 1: unknown command 'jump'"},
        {"\n1 tap 1", "script line 2: 'tap' needs 2 numbers"},
        {"1 key F1", "script line 1: unknown key 'F1'"},
        {"1 touch pressed 1 2 3", "script line 1: unknown touch phase 'pressed'"},
        {"1 touch began 1 2", "script line 1: 'touch' needs 3 numbers"},
        {"1 touch began 1e20 2 3", "script line 1: touch id out of range"},
        {"1 touch ended -3e9 2 3", "script line 1: touch id out of range"},
        {"1 snapshot  ", "script line 1: 'snapshot' needs a file name"},
    };
    for (const auto& [script, message] : rows) {
        HeadlessRunner runner;
        try {
            runner.loadScript(script);
            // Reached only if the bad script was accepted; without it such a row would pass
            // unnoticed.
            ADD_FAILURE() << script;
        } catch (const std::runtime_error& error) {
            EXPECT_STREQ(error.what(), message) << script;
        }
    }
}

} // namespace
} // namespace Scena::Testing
