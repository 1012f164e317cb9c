// The note tiles of the musical puzzle: the colours of their thirteen pieces after each state,
// the tile's pitch by its note index, and the floating notes, lightning and sounds.
#include "game/elements/traps/MusicalNoteKivo2D.h"

#include "core/level/elements/WholeTileMapElement.h"
#include "engine/nodes/Sprite.h"
#include "game/elements/tests/TrapTestFixture.h"
#include "game/elements/traps/MusicalNoteVisualMediator.h"
#include "game/scenes/nodes/MediatedSprite.h"
#include "testsupport/elements/ErrorText.h"
#include "testsupport/engine/RenderTestFixture.h"

#include <gmock/gmock.h>
#include <memory>
#include <string>
#include <vector>

namespace TrapTesting {
namespace {

using State = Zaro::EMusicalNoteState;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::UnorderedElementsAre;

// The pieces come out in a fixed order: outline, tile, ring, note, then the lights, then the
// corners. SameColours compares two lists index by index, so this order must stay the same as in
// the overload for a profile; the number in a "piece 5" failure also counts along it.
std::vector<Scena::Color3B> ColoursOf(const MusicalNoteKivo2D& tile) {
    std::vector<Scena::Color3B> colours = {tile.GetOutline()->getColor(),
                                           tile.GetTile()->getColor(), tile.GetRing()->getColor(),
                                           tile.GetNote()->getColor()};
    for (Scena::Sprite* light : tile.GetLights()) {
        colours.push_back(light->getColor());
    }
    for (Scena::Sprite* corner : tile.GetCorners()) {
        colours.push_back(corner->getColor());
    }
    return colours;
}

// Gives a profile's colours in the order used for a tile, so that entry i of both lists speaks of
// the same piece.
std::vector<Scena::Color3B> ColoursOf(const MusicalNoteKivo2D::ColorProfile& profile) {
    std::vector<Scena::Color3B> colours = {profile.outline, profile.tile, profile.ring,
                                           profile.note};
    colours.insert(colours.end(), profile.lights.begin(), profile.lights.end());
    colours.insert(colours.end(), profile.corners.begin(), profile.corners.end());
    return colours;
}

// Tints end within a byte of their targets as frame times add up.
::testing::AssertionResult SameColours(const std::vector<Scena::Color3B>& actual,
                                       const std::vector<Scena::Color3B>& expected) {
    // The loop below indexes both lists with one counter, so unequal lengths must return first, or
    // a shorter expected list would be read past its end.
    if (actual.size() != expected.size()) {
        return ::testing::AssertionFailure() << "piece counts differ";
    }
    for (std::size_t i = 0; i < actual.size(); ++i) {
        // A Color3B carries no alpha, so both sides get the same 255 and only red, green and blue
        // can make the comparison fail.
        const auto result =
            Scena::Testing::near({actual[i].r, actual[i].g, actual[i].b, 255},
                                 {expected[i].r, expected[i].g, expected[i].b, 255}, 2);
        if (!result) {
            return ::testing::AssertionFailure() << "piece " << i << ": " << result.message();
        }
    }
    return ::testing::AssertionSuccess();
}

// The tile hangs under m_node and m_node under the map, and the mediator is built over both with
// the address of m_record. Tests drive the mediator, step frames and then read the tile's colours,
// the child counts and the sounds played.
class MusicalNote : public TrapTest {
protected:
    void SetUp() override {
        TrapTest::SetUp();
        m_node = MediatedSprite::create();
        m_node->setContentSize(Scena::Size(160.0f, 160.0f));
        m_node->setPosition(Scena::Vec2(512.0f, 288.0f));
        m_map->addChild(m_node);
        m_tile = MusicalNoteKivo2D::create();
        m_tile->setPosition(Scena::Vec2(80.0f, 80.0f));
        m_node->addChild(m_tile);
        m_visual = std::make_unique<MusicalNoteVisualMediator>(m_node, m_tile, &m_record);
        // The result is dropped on purpose: each call hands over the sounds since the last one, so
        // this clears what came before and a test sees just its own.
        playedFiles();
    }
    void TearDown() override {
        // The mediator was given plain pointers to the node and the tile, so it goes before the
        // base class takes the scene down.
        m_visual.reset();
        TrapTest::TearDown();
    }
    // The target state is passed as both arguments. Seventy frames of 1/60 s are about 1.17 s,
    // which gives the tints time to finish before the colours are read.
    void Enter(unsigned int state) {
        m_visual->PlayStateAnimation(state, state);
        runFrames(70, 1.0f / 60.0f);
    }
    // The reference leads into a table shared by the whole tile class, so a test that needs a
    // changed profile must copy it first.
    const MusicalNoteKivo2D::ColorProfile& ProfileOf(State state) {
        return MusicalNoteKivo2D::m_colorProfiles.at(state);
    }

    // The mediator receives this record's address, so a test can change the pitch between two
    // calls without building a new mediator. The record is declared before m_visual and therefore
    // outlives it.
    Zaro::MusicalNoteElement m_record;
    MediatedSprite* m_node = nullptr;
    MusicalNoteKivo2D* m_tile = nullptr;
    std::unique_ptr<MusicalNoteVisualMediator> m_visual;
};

TEST_F(MusicalNote, TheTileStartsIdleWithTheOutlineOnTop) {
    EXPECT_TRUE(SameColours(ColoursOf(*m_tile), ColoursOf(ProfileOf(State::Idle))));
    EXPECT_EQ(m_tile->getChildren().back(), m_tile->GetOutline());
    EXPECT_EQ(m_tile->getChildren().front(), m_tile->GetTile());
    // The constants place the ring's lower left corner, while the position is its centre, hence
    // the added half size. A ring 40 wide, for example, would have its centre at x = 17.38 + 20 =
    // 37.38.
    EXPECT_EQ(m_tile->GetRing()->getPosition(),
              Scena::Vec2(17.38f, 15.562f) +
                  Scena::Vec2(m_tile->GetRing()->getContentSize().width / 2,
                              m_tile->GetRing()->getContentSize().height / 2));
}

// After each target state the thirteen pieces show the profile of the state the row ends in;
// a deactivation leaves the corners in the idle lights' colour.
TEST_F(MusicalNote, EveryStateEndsOnItsProfile) {
    // This is a copy, so filling its corners leaves the shared Idle profile as it was for the
    // other rows.
    MusicalNoteKivo2D::ColorProfile deactivated = ProfileOf(State::Idle);
    deactivated.corners.fill(deactivated.lights[0]);
    // The rows run in order on one tile, each starting from the look the row before left behind,
    // so reordering them changes what is tested. The closing 2, for instance, has to bring the
    // corners back from the colour that 10 gave them.
    const struct {
        unsigned int state;
        MusicalNoteKivo2D::ColorProfile after;
    } rows[] = {{3, ProfileOf(State::Armed)},   {0, ProfileOf(State::Idle)},
                {1, ProfileOf(State::Armed)},   {2, ProfileOf(State::Idle)},
                {4, ProfileOf(State::Playing)}, {3, ProfileOf(State::Armed)},
                {5, ProfileOf(State::Playing)}, {6, ProfileOf(State::Wrong)},
                {8, ProfileOf(State::Idle)},    {10, deactivated},
                {2, ProfileOf(State::Idle)}};
    for (const auto& row : rows) {
        Enter(row.state);
        EXPECT_TRUE(SameColours(ColoursOf(*m_tile), ColoursOf(row.after))) << "state " << row.state;
    }
}

TEST_F(MusicalNote, StatesWithoutALookChangeNothing) {
    for (unsigned int state : {7u, 9u, 11u, 255u}) {
        Enter(state);
        EXPECT_EQ(m_node->getNumberOfRunningActions(), 0u);
        EXPECT_TRUE(SameColours(ColoursOf(*m_tile), ColoursOf(ProfileOf(State::Idle))));
    }
    // The sounds are read once, after the loop, so this one check covers all four states.
    EXPECT_THAT(playedFiles(), IsEmpty());
}

// Playing and a right step look and sound the same: a floating note and the tile's pitch.
TEST_F(MusicalNote, PlayingSoundsTheTilesPitchAndFloatsANote) {
    // Twelve notes make an octave, so the index splits into octave and step: 13 is 12 + 1, cs1; 18
    // is 12 + 6, fs1; 24 is 2 x 12, c2.
    const std::pair<uint8_t, const char*> rows[] = {{0, "sound/musicalnote/c0.mp3"},
                                                    {13, "sound/musicalnote/cs1.mp3"},
                                                    {18, "sound/musicalnote/fs1.mp3"},
                                                    {24, "sound/musicalnote/c2.mp3"}};
    for (const auto& [pitch, file] : rows) {
        m_record.pitch = pitch;
        for (unsigned int state : {4u, 5u}) {
            // The count is taken before the state plays, so the floating note shows as a
            // difference of one. It is there after 2 frames and has removed itself after 32, about
            // 0.53 s, which lets the next pass start from the same count.
            const std::size_t children = m_tile->getChildrenCount();
            m_visual->PlayStateAnimation(3, state);
            runFrames(2, 1.0f / 60.0f);
            EXPECT_EQ(m_tile->getChildrenCount(), children + 1);
            EXPECT_THAT(playedFiles(), ElementsAre(file));
            runFrames(30, 1.0f / 60.0f);
            EXPECT_EQ(m_tile->getChildrenCount(), children);
        }
    }
    // One above the 24 of the last row there is no sound file, and the call fails with this
    // message instead of staying silent.
    m_record.pitch = 25;
    EXPECT_EQ(Zaro::Testing::ErrorText([&] { m_visual->PlayStateAnimation(3, 4); }),
              "no such audio file for musical note");
}

TEST_F(MusicalNote, AWrongStepFlashesAndBuzzesAndSuccessChimes) {
    m_visual->PlayStateAnimation(4, 6);
    runFrames(2, 1.0f / 60.0f);
    EXPECT_THAT(playedFiles(), ElementsAre("sound/musicalnote/error.mp3"));
    // The tile itself is one child of m_node, so 2 means the lightning was added beside it and the
    // later 1 means that it has gone. The floating note, in contrast, is counted among the tile's
    // own children.
    EXPECT_EQ(m_node->getChildrenCount(), 2u);
    runFrames(30, 1.0f / 60.0f);
    EXPECT_EQ(m_node->getChildrenCount(), 1u);
    m_visual->PlayStateAnimation(6, 8);
    runFrames(2, 1.0f / 60.0f);
    EXPECT_THAT(playedFiles(), ElementsAre("sound/musicalnote/correct.mp3"));
}

} // namespace
} // namespace TrapTesting
