/*
 * Drives an animation controller through a character that logs what it is asked to do instead of
 * showing it. Tests change the steering, position, colour or state of the unit, then call Frame,
 * which updates the presentation, steps the scene and turns the log, four flags and the new dust
 * into one line of text. Frame also empties the log, so a line holds only what happened since the
 * last one.
 */
#include "core/units/PlayerStateManager.h"
#include "core/view/units/SteerableXD.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "game/characters/Character2D.h"
#include "game/characters/KivoPlayerAnimController.h"
#include "game/characters/tests/CharacterTestFixture.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace CharacterTesting {
namespace {

using Zaro::PlayerState;

// A character whose animations write their names into a log when they run, and whose other
// operations write theirs when called: the controller's choices, read without pictures.
class LoggingCharacter final : public Character2D {
public:
    static LoggingCharacter* create(const Zaro::Character& character, Zaro::Steerable& unit,
                                    Zaro::ZOrderManager& zOrders, std::vector<std::string>* log) {
        // The new object's own reference is released if the first sprite frame cannot be set, and
        // otherwise goes to the autorelease pool, so the caller must add the sprite to a parent to
        // keep it.
        auto* sprite = new LoggingCharacter(character, unit, zOrders, log);
        if (!sprite->initWithSpriteFrameName("vivav_cool.png")) {
            sprite->release();
            return nullptr;
        }
        sprite->autorelease();
        return sprite;
    }

    void Refresh() override { Note("refresh"); }
    void Reset() override { Note("reset"); }
    Scena::FiniteTimeAction* CreateRunAnimation() override { return Logged("run", 0.5f); }
    Scena::FiniteTimeAction* CreateIdleAnimation() override { return Logged("idle", 0.5f); }
    Scena::FiniteTimeAction* CreateFall0Animation() override { return Logged("fall", 1); }
    Scena::FiniteTimeAction* CreateSpikedAnimation() override { return Logged("spiked", 1); }
    Scena::FiniteTimeAction* CreateExplodeAnimation() override { return Logged("explode", 1); }
    Scena::FiniteTimeAction* CreateSugarRushAnimation() override { return Logged("sugar", 1); }
    Scena::FiniteTimeAction* CreateZapAnimation() override { return Logged("zap", 1); }
    Scena::FiniteTimeAction* CreateWinAnimation() override { return Logged("win", 0); }
    void SetHat(Zaro::Hat hat) override { Note("hat " + std::to_string(unsigned(hat))); }
    void SetColor(unsigned char colour) override { Note("colour " + std::to_string(colour)); }
    void SetStaticPose() override { Note("still"); }

private:
    LoggingCharacter(const Zaro::Character& character, Zaro::Steerable& unit,
                     Zaro::ZOrderManager& zOrders, std::vector<std::string>* log)
        : Character2D(character, unit, zOrders, nullptr), m_log(log) {}

    void Note(const std::string& line) { m_log->push_back(line); }
    // The name is written when the sequence runs, not when it is built, so an animation that is
    // created but never started leaves no entry. The delay gives the animation its length, which
    // decides when a loop comes round again.
    Scena::FiniteTimeAction* Logged(const std::string& name, float seconds) {
        // A local copy lets the lambda hold the log's pointer instead of this character.
        std::vector<std::string>* log = m_log;
        return Scena::Sequence::create({Scena::CallFunc::create([log, name] { log->push_back(name); }),
                                        Scena::DelayTime::create(seconds)});
    }

    // Owned by the test, which must keep it alive as long as the character and its actions.
    std::vector<std::string>* m_log;
};

class ControllerTest : public CharacterTest {
protected:
    void SetUp() override {
        CharacterTest::SetUp();
        m_sprite = LoggingCharacter::create(m_character, m_unit, m_zOrders, &m_log);
        ASSERT_NE(m_sprite, nullptr);
        m_map->addChild(m_sprite);
        // Drops whatever was logged while the character was set up, so the first Frame starts from
        // an empty log.
        m_log.clear();
    }

    KivoPlayerAnimController& controller() { return *m_sprite->GetController(); }

    // One frame of the presentation and the scene; what it logged, its flags and how many
    // dust puffs it raised.
    std::string Frame() {
        // Counted before the update, so the difference below covers dust raised by the update as
        // well as by the step.
        const std::size_t children = m_map->getChildrenCount();
        // The update comes before the step, so an animation it starts gets its first tick, and
        // logs its name, in the same frame.
        m_sprite->GetSteerableXD()->Update();
        Step(1.0f / 60);
        std::string line;
        for (const std::string& entry : m_log) {
            line += entry + " ";
        }
        m_log.clear();
        // The flags have fixed places with a dash for one that is down: "W--S" means walking with
        // a state animation on top, and "--O-" an overtake state alone.
        line += controller().IsWalkAnimationPlaying() ? "W" : "-";
        line += controller().IsIdleAnimationPlaying() ? "I" : "-";
        line += controller().IsOvertakeStateAnimationPlaying() ? "O" : "-";
        line += controller().IsStateAnimationPlaying() ? "S" : "-";
        const std::size_t puffs = m_map->getChildrenCount() - children;
        if (puffs > 0) {
            // The number of puffs is random, so 4 to 10 read as plain "dust". Another number is
            // spelled out and fails the comparison: 3 puffs give " dust of 3".
            line += puffs >= 4 && puffs <= 10 ? " dust" : " dust of " + std::to_string(puffs);
        }
        return line;
    }

    // Passed to the sprite by reference. The script changes the colour here and expects the sprite
    // to refresh on the next frame.
    Zaro::Character m_character;
    std::vector<std::string> m_log;
    LoggingCharacter* m_sprite = nullptr;
};

TEST_F(ControllerTest, StatesSelectTheirActionNumbers) {
    struct Row {
        unsigned state;
        unsigned action;
    };
    // Different states may share an action, as 5 and 6 share 3, and 8 and 22 share 10. Action 0 is
    // the answer for states without one, among them state 4, which the script in the next test
    // relies on.
    const Row rows[] = {{5, 3},   {6, 3},   {8, 10}, {22, 10}, {3, 6},  {24, 13}, {1, 14},
                        {23, 12}, {17, 16}, {0, 0},  {2, 0},   {4, 0},  {7, 0},   {10, 0},
                        {25, 0},  {26, 0}};
    for (const Row& row : rows) {
        EXPECT_EQ(controller().ActionOf(static_cast<PlayerState>(row.state)), row.action)
            << row.state;
    }
}

TEST_F(ControllerTest, AScriptedLifeGivesItsAnimationsFlagsAndDust) {
    Zaro::PlayerStateManager& states = m_unit.GetStateManager();
    struct Row {
        const char* what;
        std::function<void()> change;
        std::string expected;
    };
    // The rows form one story: each starts from what the rows above left behind, so they can't be
    // reordered or run alone. A new colour takes two of them, since the refresh drops the walk
    // flag for one frame and the run starts again in the next.
    const Row rows[] = {
        {"standing", [] {}, "idle -I--"},
        {"walking", [&] { m_unit.SetSteering(GeometryLib::FPoint(40, 0)); },
         "run W--- dust"},
        {"still walking", [] {}, "W---"},
        {"spiked while walking", [&] { states.SetOvertakeState(PlayerState::SpikeDeath); },
         "spiked --O- dust"},
        {"dead", [] {}, "--O-"},
        {"respawned", [&] {
             // The walking row's steering is still set at this point, so it is zeroed along with
             // the state for the respawn to settle in idle.
             states.ClearOvertakeState();
             m_unit.SetSteering(GeometryLib::FPoint(0, 0));
         },
         "reset idle -I--"},
        {"walking again", [&] { m_unit.SetSteering(GeometryLib::FPoint(0, 30)); },
         "run W--- dust"},
        {"new colour while walking", [&] { m_character.colour = 3; },
         "refresh colour 3 ---- dust"},
        {"walk picks up again", [] {}, "run W--- dust"},
        {"shown", [&] { states.Add(static_cast<PlayerState>(1)); }, "W--S"},
        {"stands", [&] { m_unit.SetSteering(GeometryLib::FPoint(0, 0)); },
         "idle -I-S dust"},
        {"an overtake state without an action", [&] {
             // State 4 maps to action 0, so the overtake flag stays down. Idle starts again and
             // the shown state from two rows above keeps its flag.
             states.SetOvertakeState(static_cast<PlayerState>(4));
         },
         "idle -I-S"},
    };
    for (const Row& row : rows) {
        row.change();
        EXPECT_EQ(Frame(), row.expected) << row.what;
    }
}

TEST_F(ControllerTest, EachRunCycleStartsTheNextWithFreshDust) {
    m_unit.SetSteering(GeometryLib::FPoint(40, 0));
    EXPECT_EQ(Frame(), "run W--- dust");
    const std::size_t children = m_map->getChildrenCount();
    // The logged run lasts 0.5 s and the first frame used 1/60 s of it. These 30 frames end at
    // 31/60 s, just past the first cycle and far from the end of the second, so exactly one new
    // "run" is expected.
    StepFor(0.5f, 1.0f / 60);
    EXPECT_EQ(m_log, (std::vector<std::string>{"run"}));
    EXPECT_GT(m_map->getChildrenCount(), children);
    EXPECT_TRUE(controller().IsWalkAnimationPlaying());
}

TEST_F(ControllerTest, ADeadCharacterKeepsItsZOrderUntilItLivesAgain) {
    m_unit.SetPosition(GeometryLib::FPoint(40, 40));
    Frame();
    const int alive = m_sprite->getLocalZOrder();
    m_unit.GetStateManager().SetOvertakeState(PlayerState::FallDeath);
    Frame();
    // For a living unit this move would change the z-order; while the death state holds, the
    // sprite must keep the old one.
    m_unit.SetPosition(GeometryLib::FPoint(40, 280));
    Frame();
    EXPECT_EQ(m_sprite->getLocalZOrder(), alive);
    m_unit.GetStateManager().ClearOvertakeState();
    Frame();
    // Also guards the check above: if both positions gave the same z-order, an unchanged value
    // would prove nothing.
    EXPECT_NE(m_sprite->getLocalZOrder(), alive);
    EXPECT_EQ(m_sprite->getLocalZOrder(), m_zOrders.GetPlayerZ(GeometryLib::FPoint(40, 280)));
}

} // namespace
} // namespace CharacterTesting
