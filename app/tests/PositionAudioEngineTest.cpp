// Positional audio over a node tree and the recording back end: the distance factor, one
// sound per clip and frame for nodes close together, and volumes that follow their nodes.
#include "app/AudioEngineEx.h"
#include "app/PositionAudioEngineImpl.h"
#include "testsupport/app/AppTestFixture.h"
#include "engine/nodes/Node.h"

#include <gmock/gmock.h>

namespace AppTesting {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The default instance, its listener at the centre of the 1024 x 576 screen, over a map
// node at the origin with nodes placed to the listener's right at the distances the tests
// name.
class PositionalAudio : public AppTest {
protected:
    // The base class sets up first, so the nodes are made in a running test application. Both are
    // retained because nothing else holds them: neither is ever added to a parent.
    void SetUp() override {
        AppTest::SetUp();
        m_map = Scena::Node::create();
        m_map->retain();
        m_other = Scena::Node::create();
        m_other->retain();
    }
    // Each release pairs with a retain in SetUp and comes before the base class takes the
    // application down.
    void TearDown() override {
        m_map->release();
        m_other->release();
        AppTest::TearDown();
    }

    PositionAudioEngineImpl& engine() { return PositionAudioEngineImpl::GetDefault(); }
    // The distance is added to x alone, with y at the listener's 288, so it is the exact distance
    // from the listener. A negative value puts the node to the left: -700 gives x = -188. The
    // parent stays at the origin, so local and world positions agree. No reference is kept for the
    // caller; the node lives through its parent.
    Scena::Node* nodeAt(float distance, Scena::Node* parent = nullptr) {
        Scena::Node* node = Scena::Node::create();
        node->setPosition(512.0f + distance, 288.0f);
        (parent != nullptr ? parent : m_map)->addChild(node);
        return node;
    }

    // The default parent of nodeAt. The engine knows it as its map only in tests that call
    // SetMapNode.
    Scena::Node* m_map = nullptr;
    // A second parent that is never given to the engine, for nodes that must not count as siblings
    // of those under m_map.
    Scena::Node* m_other = nullptr;
};

TEST_F(PositionalAudio, TheDefaultInstanceListensAtTheCentreOfTheScreen) {
    PositionAudioEngineImpl& made = PositionAudioEngineImpl::GetDefault();
    EXPECT_EQ(PositionAudioEngine::m_default, &made);
    EXPECT_EQ(&PositionAudioEngine::Get(), &made);
    EXPECT_FLOAT_EQ(made.GetMaximumDistance(), 750.0f);
    EXPECT_FLOAT_EQ(made.GetFullVolumeRadius(), 375.0f);
    EXPECT_EQ(made.GetListener(), Scena::Vec2(512.0f, 288.0f));
    // With the pointer cleared, Get has to throw rather than make an instance, which is what sets
    // it apart from GetDefault.
    PositionAudioEngine::m_default = nullptr;
    try {
        PositionAudioEngine::Get();
        FAIL() << "no default instance";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "positionAudioEngine not instantiated!");
    }
}

// The factor is 1 up to the radius of 375, then falls in a straight line to 0 at 750. At 600 it is
// (750 - 600) / 375 = 0.40. At 749 it is 1 / 375, which prints as 0.00, yet the effect still
// starts; at exactly 750 it does not.
TEST_F(PositionalAudio, TheVolumeFallsOffFromTheRadiusToTheMaximumDistance) {
    // An effectId of -1 goes with a null effect: nothing was started and no id was used up, so the
    // loop that follows gets id 1 instead of 2.
    struct Case {
        float distance;
        int32_t effectId;
        const char* effect;
        const char* loop;
    };
    const Case cases[]{
        {0.0f, 1, "play a.mp3 volume=1.00 id=1", "play a.mp3 loop volume=1.00 id=2"},
        {375.0f, 1, "play a.mp3 volume=1.00 id=1", "play a.mp3 loop volume=1.00 id=2"},
        {600.0f, 1, "play a.mp3 volume=0.40 id=1", "play a.mp3 loop volume=0.40 id=2"},
        {749.0f, 1, "play a.mp3 volume=0.00 id=1", "play a.mp3 loop volume=0.00 id=2"},
        {750.0f, -1, nullptr, "play a.mp3 loop volume=0.00 id=1"},
        {2000.0f, -1, nullptr, "play a.mp3 loop volume=0.00 id=1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.distance);
        // Every row expects ids that count from 1, so back end, facade and engine are all put back
        // first. The recording reference is taken after this, because it must name the back end
        // now in use.
        Scena::Audio::setBackend(nullptr);
        AudioEngineEx::Get().StopAllAudio();
        engine().Reset();
        auto& recording = static_cast<Scena::RecordingAudioBackend&>(Scena::Audio::backend());
        Scena::Node* node = nodeAt(c.distance);
        EXPECT_EQ(engine().PlayEffect(node, "a.mp3", 1.0f), c.effectId);
        // A loop gets a valid id at any distance here, at volume 0 when out of range, so that it
        // can be raised later.
        EXPECT_GT(engine().PlayEffectLoop(node, "a.mp3", 1.0f), 0);
        std::vector<std::string> expected;
        if (c.effect != nullptr) {
            expected.push_back(std::string("0: ") + c.effect);
        }
        expected.push_back(std::string("0: ") + c.loop);
        EXPECT_EQ(recording.takeNewLines(), expected);
        // Music is never started out of range, and is not followed.
        const int32_t music = engine().PlayMusic(node, "m.mp3", 1.0f);
        const int32_t musicLoop = engine().PlayMusicLoop(node, "m.mp3", 1.0f);
        // Only whether the music started is compared with the effect's result; the ids themselves
        // are not pinned.
        EXPECT_EQ(music == -1, c.effectId == -1);
        EXPECT_EQ(musicLoop == -1, c.effectId == -1);
        EXPECT_EQ(AudioEngineEx::Get().MusicExists(music), c.effectId != -1);
        // Takes the row's node out of the map, so that nodes of earlier rows do not pile up under
        // it.
        node->removeFromParent();
    }
}

TEST_F(PositionalAudio, ANodeWithoutAParentPlaysNothing) {
    // The node sits exactly on the listener, where the factor would be 1, so each -1 below comes
    // from the missing parent and not from the distance. Even loops are refused, unlike loops that
    // are merely out of range.
    Scena::Node* loose = Scena::Node::create();
    loose->setPosition(512.0f, 288.0f);
    EXPECT_EQ(engine().PlayEffect(loose, "a.mp3", 1.0f), -1);
    EXPECT_EQ(engine().PlayEffectLoop(loose, "a.mp3", 1.0f), -1);
    EXPECT_EQ(engine().PlayMusic(loose, "a.mp3", 1.0f), -1);
    EXPECT_EQ(engine().PlayMusicLoop(loose, "a.mp3", 1.0f), -1);
    EXPECT_EQ(engine().PlayEffect(nullptr, "a.mp3", 1.0f), -1);
    EXPECT_THAT(takeSounds(), IsEmpty());
}

TEST_F(PositionalAudio, OneClipInOneFrameForNodesCloseTogetherUnderOneParent) {
    engine().SetMapNode(m_map);
    Scena::Node* first = nodeAt(0.0f);
    Scena::Node* second = nodeAt(100.0f);
    const int32_t id = engine().PlayEffect(first, "spike.mp3", 1.0f);
    // The second request, 100 away from the first and under the same parent, gets the running
    // sound's id and adds no play line.
    EXPECT_EQ(engine().PlayEffect(second, "spike.mp3", 1.0f), id);
    EXPECT_THAT(takeSounds(), ElementsAre("play spike.mp3 volume=1.00 id=1"));
    EXPECT_EQ(second->getTag(), id);

    // The same clip under another parent is a sound of its own.
    Scena::Node* elsewhere = nodeAt(100.0f, m_other);
    // This node has the same position as second, so the parent is the only difference between a
    // shared sound and a new one.
    EXPECT_NE(engine().PlayEffect(elsewhere, "spike.mp3", 1.0f), id);
    // So is a node 750 or more from the one that started it, within range of the listener.
    Scena::Node* far = nodeAt(-700.0f);
    // At 700 to the left the node is still heard, at 50 / 375 = 0.13. It is 800 away from second,
    // the node last registered for sound 1.
    EXPECT_NE(engine().PlayEffect(far, "spike.mp3", 1.0f), id);
    EXPECT_THAT(takeSounds(),
                ElementsAre("play spike.mp3 volume=1.00 id=2", "play spike.mp3 volume=0.13 id=3"));

    // The sound follows the node it was registered for last.
    first->setPosition(512.0f + 600.0f, 288.0f);
    // Moving first changes nothing, because sound 1 now belongs to second. Moving second to 600
    // below gives the 0.40.
    engine().Update(0.016f);
    EXPECT_THAT(takeSounds(), IsEmpty());
    second->setPosition(512.0f + 600.0f, 288.0f);
    engine().Update(0.016f);
    EXPECT_THAT(takeSounds(), ElementsAre("volume 1 0.40"));

    // The next frame the clip starts again.
    EXPECT_EQ(engine().PlayEffect(first, "spike.mp3", 1.0f), 4);
}

TEST_F(PositionalAudio, AFreedNodeThatStartedAClipIsNotAskedWhereItIs) {
    Scena::Node* first = nodeAt(0.0f);
    const int32_t id = engine().PlayEffect(first, "spike.mp3", 1.0f);
    // Removal drops the parent's reference, and nodeAt kept none. The engine's record of this
    // frame's clip must therefore not lead it to read the old node's position. The next node is
    // only 10 away and would otherwise share the sound.
    first->removeFromParent();
    Scena::Node* second = nodeAt(10.0f);
    EXPECT_NE(engine().PlayEffect(second, "spike.mp3", 1.0f), id);
}

TEST_F(PositionalAudio, AVolumeFollowsItsNodeAtTheGlobalVolume) {
    engine().SetMapNode(m_map);
    // The played volume is the product of base, distance factor and global volume: 1.0 * 0.40 *
    // 0.5 = 0.20.
    AudioEngineEx::Get().SetGlobalEffectVolume(0.5f);
    Scena::Node* node = nodeAt(600.0f);
    const int32_t id = engine().PlayEffect(node, "saw.mp3", 1.0f);
    EXPECT_THAT(takeSounds(), ElementsAre("play saw.mp3 volume=0.20 id=1"));
    // Several frames are run because a global volume multiplied in again on each update would sink
    // from 0.20 to 0.10 and further, with a volume line each time.
    for (int frame = 0; frame < 3; ++frame) {
        engine().Update(0.016f);
    }
    EXPECT_THAT(takeSounds(), IsEmpty()) << "a node that stays keeps its volume";
    EXPECT_FLOAT_EQ(audio().getVolume(id), 0.2f);
    EXPECT_FLOAT_EQ(AudioEngineEx::Get().GetEffectBaseVolume(id), 1.0f);
}

TEST_F(PositionalAudio, ALoopStartedOutOfRangeRisesAsItsNodeComesCloser) {
    engine().SetMapNode(m_map);
    Scena::Node* node = nodeAt(900.0f);
    const int32_t id = engine().PlayEffectLoop(node, "conveyor.mp3", 1.0f);
    EXPECT_EQ(node->getTag(), id);
    std::vector<std::string> volumes;
    // Five steps give three lines, since only a changed volume is sent: 800 stays at 0, 700 gives
    // 0.13, 600 gives 0.40, 300 gives 1.00 and 200 stays at 1.00.
    for (float distance : {800.0f, 700.0f, 600.0f, 300.0f, 200.0f}) {
        node->setPosition(512.0f + distance, 288.0f);
        engine().Update(0.016f);
    }
    EXPECT_THAT(takeSounds(), ElementsAre("play conveyor.mp3 loop volume=0.00 id=1",
                                          "volume 1 0.13", "volume 1 0.40", "volume 1 1.00"));
}

TEST_F(PositionalAudio, AFollowedSoundIsLetGoWhenItEndsOrItsNodeLeavesTheMap) {
    engine().SetMapNode(m_map);
    Scena::Node* leaving = nodeAt(600.0f);
    Scena::Node* retagged = nodeAt(600.0f);
    Scena::Node* ending = nodeAt(600.0f);
    engine().PlayEffectLoop(leaving, "a.mp3", 1.0f);
    engine().PlayEffectLoop(retagged, "b.mp3", 1.0f);
    engine().PlayEffect(ending, "c.mp3", 1.0f);
    // Three ways to lose a sound are set up before one Update: a node off the map, a tag that no
    // longer holds the sound's id, and a one-shot that has played out after a second of audio
    // time.
    leaving->removeFromParent();
    retagged->setTag(99);
    audio().update(1.0f);
    engine().Update(0.016f);
    takeSounds();
    // None of them is followed any more: moving the nodes changes nothing.
    retagged->setPosition(512.0f, 288.0f);
    ending->setPosition(512.0f, 288.0f);
    // The node returns with its old tag, 1, the id its loop was given. Were the entry only skipped
    // and not dropped, it would match again and the volume would rise from 0.40 to 1.00.
    m_map->addChild(leaving);
    leaving->setTag(1);
    leaving->setPosition(512.0f, 288.0f);
    engine().Update(0.016f);
    EXPECT_THAT(takeSounds(), IsEmpty());
}

TEST_F(PositionalAudio, WithoutAMapNodeFollowedSoundsAreLeftAlone) {
    Scena::Node* node = nodeAt(600.0f);
    engine().PlayEffectLoop(node, "a.mp3", 1.0f);
    node->setPosition(512.0f, 288.0f);
    engine().Update(0.016f);
    EXPECT_THAT(takeSounds(), ElementsAre("play a.mp3 loop volume=0.40 id=1"));
    // The sound was kept while there was no map, so the first Update with one catches up with the
    // move.
    engine().SetMapNode(m_map);
    engine().Update(0.016f);
    EXPECT_THAT(takeSounds(), ElementsAre("volume 1 1.00"));
    engine().Reset();
    node->setPosition(512.0f + 600.0f, 288.0f);
    engine().Update(0.016f);
    EXPECT_THAT(takeSounds(), IsEmpty()) << "forgotten by Reset";
}

// A node keeps the id of its sound in its tag; a new loop would otherwise leave the old one
// playing with nothing left that could stop it.
TEST_F(PositionalAudio, ANewLoopOnANodeStopsTheLoopItsTagHeld) {
    engine().SetMapNode(m_map);
    Scena::Node* node = nodeAt(100.0f);
    // Same clip, same frame, same place: loops are still not shared between nodes, so each node
    // has one of its own to stop.
    Scena::Node* neighbour = nodeAt(100.0f);
    const int32_t first = engine().PlayEffectLoop(node, "hum.mp3", 1.0f);
    const int32_t other = engine().PlayEffectLoop(neighbour, "hum.mp3", 1.0f);
    const int32_t second = engine().PlayEffectLoop(node, "buzz.mp3", 1.0f);
    EXPECT_THAT(takeSounds(), ElementsAre("play hum.mp3 loop volume=1.00 id=1",
                                          "play hum.mp3 loop volume=1.00 id=2", "stop 1",
                                          "play buzz.mp3 loop volume=1.00 id=3"));
    EXPECT_FALSE(AudioEngineEx::Get().EffectExists(first));
    EXPECT_TRUE(AudioEngineEx::Get().EffectExists(other));
    EXPECT_EQ(node->getTag(), second);
    // A one-shot sound in the tag is left to end by itself.
    const int32_t shot = engine().PlayEffect(node, "click.mp3", 1.0f);
    // The tag now holds the id of the one-shot, which this new loop replaces in the tag without
    // stopping the sound.
    engine().PlayEffectLoop(node, "hum.mp3", 1.0f);
    EXPECT_TRUE(AudioEngineEx::Get().EffectExists(shot));
}

} // namespace
} // namespace AppTesting
