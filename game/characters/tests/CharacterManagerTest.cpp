/*
 * Checks how the character manager ties players and units to sprites on the map. Join() fills the
 * unit and player records and then adds the player; Place() moves the unit alone, and the sprite
 * follows at the manager's next Update(). Replacements are carried out by Step(), not by the call
 * that asks for them. Tests that look at a sprite after the manager has dropped it retain it first
 * and release it afterwards.
 */
#include "core/session/records/PlayerInfoManager.h"
#include "core/units/SteerableUnitManager.h"
#include "core/view/units/SteerableXD.h"
#include "engine/assets/SpriteFrame.h"
#include "engine/nodes/Label.h"
#include "game/characters/KivoSteerableXDManager.h"
#include "game/characters/Vivav2D.h"
#include "game/characters/tests/CharacterTestFixture.h"
#include "game/scenes/nodes/KivoNodeMediator.h"

#include <gtest/gtest.h>
#include <memory>
#include <stdexcept>

namespace CharacterTesting {
namespace {

class CharacterManagerTest : public CharacterTest {
protected:
    // The base fixture goes first because the mediator is built over its m_map; the manager then
    // receives a plain pointer to the mediator.
    void SetUp() override {
        CharacterTest::SetUp();
        m_parent = std::make_unique<KivoNodeMediator>(m_map);
        m_manager.SetParent(m_parent.get());
    }
    void TearDown() override {
        // The manager's references on its sprites go with it, before the count of objects.
        m_managerHolder.reset();
        // The mediator goes after the manager, which was given a plain pointer to it and so never
        // outlives it. From the reset above on, m_manager refers to a destroyed object.
        m_parent.reset();
        CharacterTest::TearDown();
    }

    // Add() comes last because it needs both records: the name label is expected straight after
    // it, and without a player record it throws.
    void Join(uint32_t id, const std::string& name, Zaro::Character character = {}) {
        m_units.Create(id);
        m_players.Create(id);
        m_players.GetPlayerInfo(id).nickname = name;
        m_players.GetPlayerInfo(id).character = character;
        m_manager.Add(id);
    }
    void Place(uint32_t id, float x, float y) {
        m_units.GetUnit(id).steerable.SetPosition(GeometryLib::FPoint(x, y));
    }

    Zaro::SteerableUnitManager m_units;
    Zaro::PlayerInfoManager m_players;
    // Declared after the records it refers to and before the reference bound to it, since members
    // are initialised in order of declaration.
    std::unique_ptr<KivoSteerableXDManager> m_managerHolder =
        std::make_unique<KivoSteerableXDManager>(m_units, m_players, m_zOrders);
    KivoSteerableXDManager& m_manager = *m_managerHolder;
    std::unique_ptr<KivoNodeMediator> m_parent;
};

TEST_F(CharacterManagerTest, EveryPlayerGetsANamedVivavUnderTheMapUntilRemoved) {
    EXPECT_EQ(m_manager.GetCharacter2D(1), nullptr);
    Join(1, "Ana");
    Join(2, "");
    Character2D* ana = m_manager.GetCharacter2D(1);
    ASSERT_NE(ana, nullptr);
    EXPECT_NE(dynamic_cast<Vivav2D*>(ana), nullptr);
    EXPECT_EQ(ana->getParent(), m_map);
    EXPECT_FLOAT_EQ(ana->getScaleX(), 0.4f);
    ASSERT_NE(ana->GetLabel(), nullptr);
    EXPECT_EQ(ana->GetLabel()->getString(), "Ana");
    // An empty nickname gives no label at all, rather than an empty one.
    EXPECT_EQ(m_manager.GetCharacter2D(2)->GetLabel(), nullptr);
    EXPECT_EQ(m_manager.GetSteerableXD(1), ana->GetSteerableXD());
    // The index is a position counted from 0, not a player id: index 0 holds the unit with id 1.
    EXPECT_EQ(&m_manager.GetByIndex(0), &m_units.GetUnit(1));

    Place(1, 100, 60);
    m_manager.Update();
    EXPECT_EQ(ana->getPosition(), Scena::Vec2(100, 60));

    // Without this reference the sprite could be destroyed by Remove(), and the checks below would
    // read freed memory.
    ana->retain();
    m_manager.Remove(1);
    EXPECT_EQ(m_manager.GetCharacter2D(1), nullptr);
    EXPECT_EQ(ana->getParent(), nullptr);
    // The sprite that outlives its player reads nothing of it any more.
    EXPECT_EQ(ana->GetSteerableXD(), nullptr);
    // With the player's record gone too, the sprite must still answer for its character and
    // survive a Refresh().
    m_players.Remove(1);
    EXPECT_EQ(ana->GetCharacter().characterType, 0);
    ana->Refresh();
    ana->release();
    EXPECT_EQ(m_manager.GetCharacter2D(99), nullptr);
}

// The unit exists but the player record does not, so Add() must throw and leave neither an entry
// nor a child on the map.
TEST_F(CharacterManagerTest, AMissingPlayerOrUnitLeavesTheManagerAsItWas) {
    m_units.Create(4);
    EXPECT_THROW(m_manager.Add(4), std::exception);
    EXPECT_EQ(m_manager.GetCharacter2D(4), nullptr);
    EXPECT_EQ(m_map->getChildrenCount(), 0u);
}

TEST_F(CharacterManagerTest, AnUnknownKindIsDrawnAsVivavAndTheRecordStaysAsReceived) {
    // All three values are out of range: the one kind is 0, the hat table ends at 31 and the
    // costumes at 5. The sprite falls back to the plain frame, while the record must still compare
    // equal to what came in.
    Join(3, "Peer", Zaro::Character(7, Zaro::Hat{50}, 200));
    Character2D* peer = m_manager.GetCharacter2D(3);
    ASSERT_NE(peer, nullptr);
    EXPECT_EQ(peer->getSpriteFrame()->getName(), "vivav_cool.png");
    EXPECT_EQ(m_players.GetPlayerInfo(3).character, Zaro::Character(7, Zaro::Hat{50}, 200));
    m_manager.Update();
    Step(1.0f / 60);
    EXPECT_EQ(m_manager.GetCharacter2D(3), peer);
}

TEST_F(CharacterManagerTest, AReplacementSwapsTheSpriteForANewOneOnTheNextTick) {
    Join(1, "Ana");
    Join(2, "Bo");
    Character2D* old = m_manager.GetCharacter2D(1);
    // Besides keeping the old sprite readable, this stops its address from being reused, so the
    // later comparison of new and old pointers means something.
    old->retain();
    // The sprites' controllers have no replacer: a change of kind alone changes nothing.
    m_players.GetPlayerInfo(1).character.characterType = 1;
    m_manager.Update();
    Step(1.0f / 60);
    EXPECT_EQ(m_manager.GetCharacter2D(1), old);
    // A sprite the manager does not own must be ignored; the count of two children further down
    // would show a stray one.
    m_manager.Replace(Scena::Sprite::create(), Zaro::Character());
    m_manager.Replace(old, Zaro::Character());
    // The request only waits here; the swap happens in the Step() below.
    EXPECT_EQ(m_manager.GetCharacter2D(1), old);
    Step(1.0f / 60);
    Character2D* now = m_manager.GetCharacter2D(1);
    ASSERT_NE(now, nullptr);
    EXPECT_NE(now, old);
    EXPECT_EQ(now->getParent(), m_map);
    EXPECT_EQ(old->getParent(), nullptr);
    EXPECT_EQ(old->GetSteerableXD(), nullptr);
    EXPECT_EQ(m_map->getChildrenCount(), 2u);
    old->release();
    // A second tick must not swap again: one request makes one replacement.
    m_manager.Update();
    Step(1.0f / 60);
    EXPECT_EQ(m_manager.GetCharacter2D(1), now);
}

TEST_F(CharacterManagerTest, TheClosestSpriteIsMeasuredFromItsBottomLeftCorner) {
    EXPECT_EQ(m_manager.GetClosestSteerable(Scena::Vec2(0, 0)), nullptr);
    Join(1, "A");
    Place(1, 100, 100);
    m_manager.Update();
    Character2D* a = m_manager.GetCharacter2D(1);
    // There is no limit on distance, so a lone sprite is found from anywhere.
    EXPECT_EQ(m_manager.GetClosestSteerable(Scena::Vec2(5000, -4000)), a);

    Join(2, "B");
    Place(2, 300, 100);
    m_manager.Update();
    Character2D* b = m_manager.GetCharacter2D(2);
    const Scena::Vec2 aCorner = a->convertToWorldSpace(Scena::Vec2(0, 0));
    const Scena::Vec2 bCorner = b->convertToWorldSpace(Scena::Vec2(0, 0));
    // Say the corners lie d to the left of the feet. The point below is then at x = 210 - d, 110
    // from A's corner and 90 from B's. When d is over 10 it is also left of 200, halfway between
    // the feet, so measuring by feet would pick A.
    ASSERT_LT(bCorner.x, 300.0f);
    // By their feet A is nearer to this point; by their corners B is.
    const Scena::Vec2 between((aCorner.x + bCorner.x) / 2 + 10, bCorner.y);
    ASSERT_LT(between.x, 200.0f);
    EXPECT_EQ(m_manager.GetClosestSteerable(between), b);
    EXPECT_EQ(m_manager.GetClosestSteerable(aCorner), a);

    // Mirrored, B's own origin lies to the right of its feet.
    b->setScaleX(-0.4f);
    const Scena::Vec2 mirrored = b->convertToWorldSpace(Scena::Vec2(0, 0));
    EXPECT_GT(mirrored.x, 300.0f);
    EXPECT_EQ(m_manager.GetClosestSteerable(mirrored + Scena::Vec2(1, 0)), b);
}

} // namespace
} // namespace CharacterTesting
