/*
 * Builds the tap hint and loops its animation. init picks the variant for the platform, and only
 * the touch variant creates m_ring, so Play tells from that pointer which animation fits. Play
 * needs a successful init first, and each call starts another endless action.
 */
#include "game/scenes/dialogs/DialogTapper.h"

#include "engine/actions/Animation.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/EaseActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/assets/SpriteFrameCache.h"
#include "engine/nodes/Sprite.h"
#include "foundation/utilities/EasyRandom.h"
#include "ui/platform/PlatformSpecific.h"

#include <string>
#include <vector>

using namespace Scena;

bool DialogTapper::init() {
    if (!Node::init()) {
        return false;
    }
    return PlatformSpecific::IsPC() ? InitArrow() : InitHandAndRing();
}

bool DialogTapper::InitHandAndRing() {
    m_hand = Sprite::createWithSpriteFrameName("Tap_Click_1.png");
    m_ring = Sprite::createWithSpriteFrameName("cursor_ring.png");
    if (m_hand == nullptr || m_ring == nullptr) {
        return false;
    }
    addChild(m_ring);
    addChild(m_hand);
    setContentSize(m_hand->getContentSize());
    setAnchorPoint(Vec2(0.5f, 0.5f));
    m_hand->setPosition(0.5f * getContentSize().width, 0.5f * getContentSize().height);
    m_ring->setPosition(20.0f, -10.0f);
    // At scale 0 the ring stays unseen until its first ripple.
    m_ring->setScale(0.0f);
    return true;
}

bool DialogTapper::InitArrow() {
    m_hand = Sprite::createWithSpriteFrameName("Triangle_Button_Normal.png");
    if (m_hand == nullptr) {
        return false;
    }
    m_hand->setRotation(Zavediduver::EasyRandom::RandFloat(30.0f, 45.0f));
    m_hand->setScale(0.7f);
    addChild(m_hand);
    // Measured after the rotation and scale, so the content size covers the arrow as it is
    // displayed.
    const Rect box = m_hand->getBoundingBox();
    setContentSize(box.size);
    setAnchorPoint(Vec2(0.5f, 0.5f));
    m_hand->setPosition(0.5f * box.size.width - 20.0f, 0.5f * box.size.height);
    return true;
}

void DialogTapper::Play() {
    if (m_ring == nullptr) {
        PlayArrow();
    } else {
        PlayHandAndRing();
    }
}

void DialogTapper::PlayHandAndRing() {
    std::vector<SpriteFrame*> frames;
    for (int i = 1; i <= 9; ++i) {
        // A frame missing from the cache is left out, which shortens the hand's cycle; all nine at
        // 1/9 s each last 1 s.
        if (SpriteFrame* frame = SpriteFrameCache::getInstance().getSpriteFrameByName(
                "Tap_Click_" + std::to_string(i) + ".png")) {
            frames.push_back(frame);
        }
    }
    Sprite* ring = m_ring;
    // TargetedAction lets one repeating action on this node drive both sprites in step. The ring
    // needs 0.35 + 0.6 = 0.95 s, which fits within the hand's full 1 s cycle.
    auto* ringRun = TargetedAction::create(
        ring, Sequence::create(
                  {DelayTime::create(0.35f),
                   Spawn::create({EaseOut::create(ScaleTo::create(0.4f, 0.4f), 6.0f),
                                  EaseOut::create(FadeOut::create(0.6f), 6.0f)}),
                   CallFunc::create([ring] {
                       // The ripple leaves the ring enlarged and transparent; without this reset
                       // the later cycles would show nothing.
                       ring->setScale(0.0f);
                       ring->setOpacity(255);
                   })}));
    auto* handRun = TargetedAction::create(
        m_hand, Animate::create(Animation::create(frames, 1.0f / 9.0f, 1)));
    runAction(RepeatForever::create(Spawn::create({handRun, ringRun})));
}

void DialogTapper::PlayArrow() {
    // The two moves cancel out, so the arrow does not drift however long it loops. Bob and pulse
    // both last 0.6 s and stay together.
    auto* bob = Sequence::create({EaseIn::create(MoveBy::create(0.3f, Vec2(0.0f, -20.0f)), 3.0f),
                                  EaseOut::create(MoveBy::create(0.3f, Vec2(0.0f, 20.0f)), 3.0f)});
    // InitArrow already leaves the scale at 0.7, so the first 0.3 s show no growth; after that it
    // swings between 0.6 and 0.7.
    auto* pulse = Sequence::create({EaseIn::create(ScaleTo::create(0.3f, 0.7f), 3.0f),
                                    EaseOut::create(ScaleTo::create(0.3f, 0.6f), 3.0f)});
    m_hand->runAction(RepeatForever::create(Spawn::create({bob, pulse})));
}
