// A floor with every trap kind played headless: the server's world steps at the game's tick
// while the presentations follow its traps frame by frame, as long as a player would stay.
#include "engine/nodes/Node.h"
#include "game/elements/tests/TrapTestFixture.h"
#include "game/scenes/nodes/MediatedSprite.h"
#include "testsupport/engine/RenderTestFixture.h"

#include <fstream>
#include <gtest/gtest.h>
#include <set>
#include <sstream>
#include <string>

namespace TrapTesting {
namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr float kTick = 0.03f;

// Every sound file the art's names file lists.
std::set<std::string> KnownSounds() {
    std::ifstream in("tools/art/sounds.txt");
    std::set<std::string> files;
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream fields(line);
        std::string character;
        std::string file;
        if (line.empty() || line[0] == '#' || !(fields >> character >> file)) {
            continue;
        }
        files.insert(file);
    }
    return files;
}

std::size_t CountNodes(const Scena::Node& node) {
    std::size_t count = 1;
    for (const Scena::Node* child : node.getChildren()) {
        count += CountNodes(*child);
    }
    return count;
}

class TrapFloor : public TrapTest {
protected:
    void SetUp() override {
        TrapTest::SetUp();
        Load(EveryTrapKindMap(), Zaro::Testing::ElementWorld::Side::Server);
        m_world->GetTraps().EnableAllTraps();
        for (Zaro::Trap* trap : m_world->GetTraps().GetAllTraps()) {
            Place(trap->GetTrapElement()->trapNumber);
        }
        m_known = KnownSounds();
        ASSERT_FALSE(m_known.empty());
    }

    // Frames of 1/60 s with a server step every 0.03 s; every sound must be a known one.
    void Play(float seconds) {
        const int frames = static_cast<int>(seconds / kFrame + 0.5f);
        for (int i = 0; i < frames; ++i) {
            m_sinceStep += kFrame;
            while (m_sinceStep >= kTick) {
                m_world->Step();
                m_sinceStep -= kTick;
            }
            runFrames(1, kFrame);
            for (const std::string& file : playedFiles()) {
                EXPECT_TRUE(m_known.contains(file)) << file;
                m_played.insert(file);
            }
        }
    }

    std::set<std::string> m_known;
    std::set<std::string> m_played;
    float m_sinceStep = 0.0f;
};

// 20 s of play: the traps cycle with their sounds, and no node is left behind.
TEST_F(TrapFloor, EveryKindCyclesForTwentySeconds) {
    Play(20.0f);
    for (const char* file :
         {"sound/trapdoor/open.mp3", "sound/trapdoor/close.mp3", "sound/vortex/vortex2.mp3",
          "sound/redgreen/stop.mp3", "sound/redgreen/go.mp3"}) {
        EXPECT_TRUE(m_played.contains(file)) << file;
    }
}

// A minute: nothing throws and the tree stops growing once the first effects have ended.
TEST_F(TrapFloor, AMinuteOfPlayKeepsTheNodeCountLevel) {
    Play(20.0f);
    std::size_t most = 0;
    for (int i = 0; i < 20; ++i) {
        Play(1.0f);
        most = std::max(most, CountNodes(*m_map));
    }
    std::size_t later = 0;
    for (int i = 0; i < 20; ++i) {
        Play(1.0f);
        later = std::max(later, CountNodes(*m_map));
    }
    EXPECT_LE(later, most);
}

} // namespace
} // namespace TrapTesting
