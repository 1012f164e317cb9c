/*
 * Raises and lowers a cheek through a hatch of floor tiles, flashes it when hit and fires
 * lightning from it. Show opens the lid and then lifts the cheek layer; Hide runs the opposite
 * steps in the opposite order. Their moves run as targeted actions on this node and go to absolute
 * places, so a call that interrupts another continues from wherever the parts stand.
 */
#include "game/bosses/boss/BossCheek.h"

#include "engine/actions/CompositeActions.h"
#include "engine/actions/EaseActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/nodes/DrawNode.h"
#include "game/bosses/boss/BossLightning.h"

#include <cmath>

using namespace Scena;

namespace {

constexpr float kDegreesPerRadian = 57.29578f;

// Four floor tiles, two by two, around the layer's origin; false when a frame is missing.
bool AddFloorTiles(Node& layer) {
    for (int i = 0; i < 4; ++i) {
        Sprite* tile = Sprite::createWithSpriteFrameName("floor_new_0.png");
        if (tile == nullptr) {
            return false;
        }
        // Tile 0 lies at (-0.5, -0.5) tiles and tile 3 at (0.5, 0.5), so the block is centred on
        // the origin.
        tile->setPosition((i % 2 == 0 ? -0.5f : 0.5f) * BossCheek::kTile,
                          (i < 2 ? -0.5f : 0.5f) * BossCheek::kTile);
        layer.addChild(tile);
    }
    return true;
}

} // namespace

BossCheek* BossCheek::create() { return createObject<BossCheek>(); }

bool BossCheek::init() {
    if (!Sprite::init()) {
        return false;
    }
    m_cheekLayer = Node::create();
    m_lid = Node::create();
    m_cheek = Sprite::createWithSpriteFrameName("boss_cheek.png");
    if (m_cheek == nullptr || !AddFloorTiles(*m_cheekLayer) || !AddFloorTiles(*m_lid)) {
        return false;
    }
    m_cheekLayer->addChild(m_cheek);
    // The lid of floor tiles slides a tile and a half down out of the way; the cheek waits
    // two tiles under its raised place.
    m_lidClosed = Vec2(0.0f, 0.0f);
    m_lidOpen = Vec2(0.0f, -1.5f * kTile);
    m_raised = Vec2(0.0f, 0.0f);
    m_lowered = Vec2(0.0f, -2.0f * kTile);
    m_cheekLayer->setPosition(m_lowered);
    // Hidden as well as lowered, since two tiles down it would stick out from under the lid.
    m_cheekLayer->setVisible(false);
    m_lid->setPosition(m_lidClosed);
    addChild(m_cheekLayer);
    // The higher z-order keeps the lid in front of the cheek layer.
    addChild(m_lid, 2);
    return true;
}

FiniteTimeAction* BossCheek::CreateOpenTopAnim() {
    Node* layer = m_cheekLayer;
    return Sequence::create(
        {CallFunc::create([layer] { layer->setVisible(true); }),
         TargetedAction::create(m_lid, Sequence::create({ScaleTo::create(0.1f, 0.8f),
                                                         MoveTo::create(0.15f, m_lidOpen),
                                                         Hide::create()}))});
}

FiniteTimeAction* BossCheek::CreateCloseTopAnim() {
    return TargetedAction::create(m_lid, Sequence::create({Show::create(), ScaleTo::create(0.1f, 1.0f),
                                                           MoveTo::create(0.15f, m_lidClosed)}));
}

FiniteTimeAction* BossCheek::CreateElevateAnim() {
    return TargetedAction::create(
        m_cheekLayer, Sequence::create({Show::create(), EaseBackOut::create(MoveTo::create(0.3f, m_raised))}));
}

FiniteTimeAction* BossCheek::CreateDescendAnim() {
    return TargetedAction::create(
        m_cheekLayer, Sequence::create({EaseBackIn::create(MoveTo::create(0.3f, m_lowered)), Hide::create()}));
}

void BossCheek::Show() {
    // Drops an unfinished Hide, which would otherwise move the same parts against this sequence.
    stopAllActions();
    runAction(Sequence::create({CreateOpenTopAnim(), CreateElevateAnim()}));
}

void BossCheek::Hide() {
    stopAllActions();
    // The cheek has to be down before the lid closes over its place.
    runAction(Sequence::create({CreateDescendAnim(), CreateCloseTopAnim()}));
}

void BossCheek::Zap() {
    // Runs on the cheek sprite, so the stopAllActions in Show and Hide does not cut the flash
    // short and leave it red.
    m_cheek->runAction(Sequence::create({TintTo::create(0.1f, 255, 0, 0), TintTo::create(0.1f, 255, 255, 255)}));
}

void BossCheek::ZapTile(const Vec2& target) {
    Node* parent = getParent();
    if (parent == nullptr) {
        return;
    }
    // Going through world space takes in the layer's current height, so the bolt starts from the
    // cheek even while it moves. `target` is in the parent's space.
    const Vec2 c = parent->convertToNodeSpace(m_cheekLayer->convertToWorldSpace(m_cheek->getPosition()));
    const Vec2 d = c - target;
    BossLightning* bolt = BossLightning::create(static_cast<int>(d.length()));
    if (bolt == nullptr) {
        return;
    }
    bolt->setPosition((c + target) * 0.5f);
    // Node rotation is clockwise, hence the minus. With the cheek at (300, 400) and the target at
    // (0, 0), the bolt is 500 long, sits at (150, 200) and is turned by about -53 degrees.
    bolt->setRotation(-std::atan2(d.y, d.x) * kDegreesPerRadian);
    DrawNode* dot = DrawNode::create(2.0f);
    dot->drawSolidCircle(Vec2(0.0f, 0.0f), 3.0f, 0.0f, 10, Color4F{1, 0, 0, 1});
    bolt->addChild(dot);
    parent->addChild(bolt);
    bolt->Play();
    bolt->runAction(Sequence::create({DelayTime::create(3.0f), RemoveSelf::create()}));
}
