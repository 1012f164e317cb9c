// The boss floor with every scenario fought to its end headless by the core's scripted players,
// while the boss, its arms, its cannons and every bomb the dropper spawns are shown on screen
// from the core's states, frame by frame.
#include "game/bosses/boss/BossKivo2D.h"

#include "core/elements/boss/Boss.h"
#include "core/elements/traps/BaseIntervalTrap.h"
#include "core/elements/traps/bombs/Bomb.h"
#include "core/elements/traps/spawning/FollowHitTrap.h"
#include "core/elements/traps/spawning/FollowSpawningTrap.h"
#include "core/level/elements/BossElement.h"
#include "core/level/traps/IntervalTrapElement.h"
#include "core/view/elements/NodeGridTracker.h"
#include "core/view/zorder/ZOrderCalculator.h"
#include "engine/assets/SpriteFrame.h"
#include "foundation/utilities/EasyRandom.h"
#include "game/bosses/boss/BossArm.h"
#include "game/bosses/boss/BossEye.h"
#include "game/bosses/boss/BossHealth.h"
#include "game/bosses/boss/CannonBeamKivo2D.h"
#include "game/bosses/boss/FollowHitTrapKivo2D.h"
#include "game/bosses/boss/KivoBomb.h"
#include "game/bosses/boss/KivoBomb2D.h"
#include "game/bosses/boss/LineIntervalTrap2DVisualMediator.h"
#include "game/bosses/tests/BossTestFixture.h"
#include "testsupport/elements/BossFight.h"
#include "testsupport/elements/BossFightFloor.h"
#include "testsupport/elements/ElementWorld.h"

#include <algorithm>
#include <gmock/gmock.h>
#include <map>
#include <memory>
#include <set>

namespace {

using BossTesting::BossTest;
using Zaro::Testing::BossFight;
using Zaro::Testing::BossFightFloor;
using Zaro::Testing::ElementWorld;

// The same value goes to Step as both span and frame length, so the picture moves in frames of
// 0.03 s rather than the fixture's default 1/120.
constexpr float kStep = 0.03f;
// Map pixels of a tile on the boss floors, and the presentation's 160.
constexpr float kTile = 16.0f;
// 16 / 160 = 0.1. It shrinks the nodes themselves; their positions come from CellCorner, which is
// in map pixels already and must not be scaled again.
constexpr float kScale = kTile / 160.0f;

// The corner with the lowest x and y, not the middle of the tile: cell (3, 2) gives (48, 32).
Scena::Vec2 CellCorner(const GeometryLib::Point& cell) {
    return Scena::Vec2(cell.x * kTile, cell.y * kTile);
}

class BossFightOnScreenTest : public BossTest {
protected:
    // The nodes go first, while the recording audio engine is still published; the base class
    // withdraws it before anything else.
    void TearDown() override {
        m_map->removeAllChildren();
        BossTest::TearDown();
    }
};

TEST_F(BossFightOnScreenTest, EveryScenarioIsFoughtToTheEndOnScreen) {
    // Seeded before the floor and the fight are built, so that every draw from EasyRandom repeats
    // from run to run.
    Zavediduver::EasyRandom::Seed(7);
    // The 4 is the same number the boss, the arms and the cannons are given below, and it shows in
    // the expected boss4.mp3. The 3 is the health, seen again as the bar's three blocks.
    ElementWorld world(Zaro::Testing::BuildBossFightFloor(4, 3).BuildBytes());
    world.SetExitTogether(true);
    const BossFight::Visit S = BossFight::Visit::Strike, W = BossFight::Visit::Wait;
    // Three of the six visits are strikes, as many as the boss has health.
    BossFight fight(world, {W, S, S, W, W, S});
    Zaro::ZOrderCalculator zOrders(world.GetMap().gridMapComponents.gridMap);
    Zaro::NodeGridTracker tracker;

    Zaro::Boss& boss = fight.GetBoss();
    // No player locator is passed, so this test makes no check of the eyes following anyone.
    BossKivo2D* bossNode = BossKivo2D::CreateWithLocator(4, &boss, tracker, zOrders, nullptr);
    ASSERT_NE(bossNode, nullptr);
    bossNode->setScale(kScale);
    bossNode->setPosition(CellCorner(boss.GetBossElement()->gridPosition));
    m_map->addChild(bossNode);

    FollowHitTrapKivo2D* arms[2] = {};
    for (uint32_t i = 0; i < 2; ++i) {
        Zaro::FollowHitTrap& trap = fight.GetArm(i);
        arms[i] = FollowHitTrapKivo2D::create(&trap, zOrders);
        ASSERT_NE(arms[i], nullptr);
        if (i == 1) {
            arms[i]->SetOffFlipped();
        }
        arms[i]->SetPhase(4);
        arms[i]->setScale(kScale);
        arms[i]->setPosition(CellCorner(trap.GetDelayedTrapElement()->gridPosition));
        m_map->addChild(arms[i]);
    }
    CannonBeamKivo2D* cannons[2] = {};
    for (uint32_t i = 0; i < 2; ++i) {
        // A cast to a reference throws on a trap of another type, so a wrong number ends the test
        // here instead of handing on a null.
        auto& trap = dynamic_cast<Zaro::BaseIntervalTrap&>(
            world.TrapByNumber(i == 0 ? BossFightFloor::kCannon0 : BossFightFloor::kCannon1));
        cannons[i] = CannonBeamKivo2D::create(4, &trap, zOrders, tracker);
        ASSERT_NE(cannons[i], nullptr);
        cannons[i]->setScale(kScale);
        cannons[i]->setPosition(CellCorner(trap.GetIntervalTrapElement()->gridPosition));
        m_map->addChild(cannons[i]);
    }

    // The dropper's bombs come and go during the fight; each gets its node while it lives.
    std::map<Zaro::Trap*, KivoBomb2D*> bombs;
    // Counts nodes made, not nodes alive: it doesn't go down when a bomb goes, so it can be held
    // against the number of fall sounds at the end.
    int bombsShown = 0;
    // The pointers serve as marks and aren't followed, since a bomb may be gone by the end.
    // Another bomb may get the same address, so the set can prove that one fell in but not how
    // many did.
    std::set<Zaro::Trap*> fellIn;
    // Holds 3 once an arm has been seen on the slam's picture 9, and 0 for any other picture.
    std::set<int> armStates;
    // This flag and the next are latches: what they watch for passes within the fight, so they are
    // set on the frame that shows it and stay set.
    bool eyesRaised = false;
    bool beamPlaced = false;
    std::size_t mostBlocks = 0;
    // The return value is compared with the limit of 20000 afterwards: a smaller number means the
    // fight ended by itself and wasn't cut off.
    const int steps = fight.Play(20000, [&] {
        std::set<Zaro::Trap*> alive;
        for (const auto& [key, pair] : fight.GetBombDropper().GetSpawnedTraps()) {
            alive.insert(pair.trap);
            if (bombs.count(pair.trap) != 0) {
                continue;
            }
            auto* bomb = dynamic_cast<Zaro::Bomb*>(pair.trap);
            // Inside the lambda a failed ASSERT leaves this one call; the failure is recorded, but
            // the fight plays on.
            ASSERT_NE(bomb, nullptr);
            KivoBomb2D* node = KivoBomb2D::create(bomb, zOrders, tracker);
            ASSERT_NE(node, nullptr);
            node->setScale(kScale);
            node->setPosition(CellCorner(bomb->GetIntervalTrapElement()->gridPosition));
            m_map->addChild(node);
            bombs[pair.trap] = node;
            ++bombsShown;
        }
        // The header has no increment because erase already returns the next entry; advancing
        // after it as well would skip a bomb.
        for (auto it = bombs.begin(); it != bombs.end();) {
            if (alive.count(it->first) == 0) {
                // The map of bombs holds plain pointers, so the node and its entry must go
                // together.
                m_map->removeChild(it->second);
                it = bombs.erase(it);
            } else {
                // Asked just for bombs the dropper still lists, after the check above has sorted
                // out the others.
                if (it->second->GetBomb()->ShouldFallIn()) {
                    fellIn.insert(it->first);
                }
                ++it;
            }
        }
        // Exactly one frame: Step runs until 0.03 - 0.015 = 0.015 s ahead, and a single frame of
        // 0.03 passes that.
        Step(kStep, kStep);
        for (FollowHitTrapKivo2D* arm : arms) {
            armStates.insert(arm->GetArm()->getSpriteFrame()->getName() == "Arm_Slam_9.png" ? 3 : 0);
        }
        eyesRaised = eyesRaised || bossNode->GetLeftEye()->getPosition() == bossNode->GetLeftEye()->GetShownPosition();
        beamPlaced = beamPlaced || cannons[0]->GetVisualMediator()->IsBeamPlaced();
        // The bar doesn't exist until the boss node has seen the fight begin.
        if (bossNode->GetHealthBar() != nullptr) {
            mostBlocks = std::max(mostBlocks, bossNode->GetHealthBar()->GetBlocks().size());
        }
    });

    EXPECT_LT(steps, 20000) << "the boss was defeated";
    EXPECT_EQ(boss.GetHealth(), 0);
    EXPECT_TRUE(eyesRaised);
    EXPECT_TRUE(beamPlaced) << "the cannons fired their beams";
    EXPECT_GT(bombsShown, 0);
    // The strike steers a bomb onto a trap door.
    EXPECT_FALSE(fellIn.empty()) << "a bomb fell into a trap door";
    // A set holds a value once at most, so 1 means "at least one slam", however many frames showed
    // it.
    EXPECT_EQ(armStates.count(3), 1u) << "an arm slammed";
    EXPECT_EQ(mostBlocks, 3u);
    ASSERT_NE(bossNode->GetHealthBar(), nullptr);
    // Gives the node further frames in which to pass the last health on to the bar before its
    // blocks are read.
    Step(0.5f);
    EXPECT_TRUE(bossNode->GetHealthBar()->GetBlocks().empty()) << "the bar shows the health gone";
    // Music is looked for in these lines, while the bombs' sounds are taken from the fixture's own
    // record; emptying one leaves the other as it was.
    const auto music = takeSounds();
    int musicPlays = 0;
    for (const std::string& line : music) {
        musicPlays += line.find("play sound/music/boss4.mp3 loop volume=0.75") != std::string::npos ? 1 : 0;
    }
    EXPECT_EQ(musicPlays, 1);
    // Each bomb's node is made after the step that spawned it falling; each still falls.
    const std::vector<std::string> played = TakePlayedPaths();
    EXPECT_EQ(std::count(played.begin(), played.end(), "sound/boss/bomb/fall.mp3"), bombsShown);
}

} // namespace
