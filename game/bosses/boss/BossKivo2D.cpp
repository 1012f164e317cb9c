/*
 * Joins a boss's game state to its picture. init builds the eyes and the brow, then the mediators
 * that work on them, then the Boss2D element that works through the mediators. From then on update
 * runs once a frame: it passes the boss's health to the health bar, points both eyes at the
 * nearest player and updates the element. The bar belongs to the running scene rather than to this
 * node, so it has a lifetime of its own to look after.
 */
#include "game/bosses/boss/BossKivo2D.h"

#include "core/elements/boss/Boss.h"
#include "core/view/elements/Boss2D.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/scenes/Director.h"
#include "engine/scenes/Scene.h"
#include "game/bosses/boss/Boss2DVisualMediator.h"
#include "game/bosses/boss/BossEye.h"
#include "game/bosses/boss/BossEyeBrow.h"
#include "game/bosses/boss/BossHealth.h"
#include "game/scenes/nodes/KivoNode1Mediator.h"

using namespace Scena;

BossKivo2D* BossKivo2D::CreateWithLocator(int bossNumber, Zaro::Boss* boss,
                                          Zaro::NodeGridTracker& tracker,
                                          Zaro::ZOrderManager& zOrders,
                                          std::unique_ptr<PlayerSpriteLocator> players) {
    return createWith<BossKivo2D>([&](BossKivo2D& node) {
        return node.init(bossNumber, boss, tracker, zOrders, std::move(players));
    });
}

// Defined here, as is the destructor, because the unique_ptr members point to types the header
// only declares.
BossKivo2D::BossKivo2D() = default;

BossKivo2D::~BossKivo2D() {
    // The bar is not a child of this node and would stay in the scene after it. It has no parent
    // yet if the node goes before the delayed add.
    if (m_health != nullptr) {
        if (m_health->getParent() != nullptr) {
            m_health->removeFromParentAndCleanup(true);
        }
        m_health->release();
    }
    // Boss2D was given the node mediator by reference, so it goes before the mediator does.
    m_element.reset();
    m_visual.reset();
    m_nodeMediator.reset();
}

bool BossKivo2D::init(int bossNumber, Zaro::Boss* boss, Zaro::NodeGridTracker& tracker,
                      Zaro::ZOrderManager& zOrders, std::unique_ptr<PlayerSpriteLocator> players) {
    if (boss == nullptr || !Sprite::init()) {
        return false;
    }
    scheduleUpdate();
    m_bossNumber = bossNumber;
    m_boss = boss;
    m_players = std::move(players);
    m_left = BossEye::create(bossNumber);
    m_right = BossEye::create(bossNumber);
    m_brow = BossEyeBrow::create();
    if (m_left == nullptr || m_right == nullptr || m_brow == nullptr) {
        return false;
    }
    // With tiles of 160, x = 80 and x = 560 are the middles of the first and fourth columns, and y
    // = -80 is the middle of the row below the origin. The brow's x of 320 is halfway between the
    // eyes.
    m_left->SetPositionTileAligned(Vec2(80.0f, -80.0f), 160.0f);
    m_left->SetZOrderManager(&zOrders);
    m_right->SetPositionTileAligned(Vec2(560.0f, -80.0f), 160.0f);
    m_right->SetZOrderManager(&zOrders);
    addChild(m_left);
    addChild(m_right);
    addChild(m_brow);
    m_brow->setPosition(320.0f, 180.0f);
    m_brow->HideBrow();
    // The order matters: the visual mediator takes the finished eyes and brow, the node mediator
    // takes the visual one, and the element takes the node mediator.
    m_visual = std::make_unique<Boss2DVisualMediator>(this, m_left, m_right, m_brow,
                                                      boss->GetBossElement(), zOrders);
    m_nodeMediator = std::make_unique<KivoNode1Mediator>(this, m_visual.get());
    m_element = std::make_unique<Zaro::Boss2D>(boss, *m_nodeMediator, tracker, zOrders);
    m_element->Init();
    return true;
}

Zaro::NodeMediator* BossKivo2D::GetMediator() const { return m_nodeMediator.get(); }

void BossKivo2D::UpdateHealth() {
    // In state 0 no bar is made, and one that exists keeps its last count.
    if (m_boss->GetBossState()->state == 0) {
        return;
    }
    if (m_health == nullptr) {
        AddHealthBar();
    }
    if (m_health != nullptr) {
        m_health->SetHealth(m_boss->GetHealth());
    }
}

void BossKivo2D::UpdateEyeFollowPos() {
    if (m_players == nullptr) {
        return;
    }
    // Nearness is measured from this node's origin, not from each eye, so both eyes follow the
    // same player. The point handed on is in world space.
    Node* player = m_players->GetClosestSteerable(convertToWorldSpace(Vec2(0.0f, 0.0f)));
    if (player == nullptr) {
        return;
    }
    const Vec2 at = player->convertToWorldSpace(Vec2(0.0f, 0.0f));
    m_left->SetFollowPos(at);
    m_right->SetFollowPos(at);
}

void BossKivo2D::AddHealthBar() {
    m_health = BossHealth::create();
    if (m_health == nullptr) {
        return;
    }
    m_health->retain();
    m_health->SetHealth(m_boss->GetHealth());
    m_health->setPosition(150.0f, Director::getInstance().getVisibleSize().height * 0.5f + 170.0f);
    // The delayed call runs as an action of this node, whose reference keeps the bar alive
    // meanwhile. During that second UpdateHealth goes on filling the bar, one block a call.
    BossHealth* bar = m_health;
    runAction(Sequence::create({DelayTime::create(1.0f), CallFunc::create([bar] {
                                    Scene* scene = Director::getInstance().getRunningScene();
                                    if (scene != nullptr && bar->getParent() == nullptr) {
                                        scene->addChild(bar);
                                    }
                                })}));
}

void BossKivo2D::update(float) {
    UpdateHealth();
    UpdateEyeFollowPos();
    m_element->Update();
}
