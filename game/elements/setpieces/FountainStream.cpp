/*
 * Builds one water jet from four sprites and hands out the action that makes it rise and sink. The
 * splash and the travelling blob are children of the stem, so moving the stem carries both through
 * the clip, while the ripple hangs on the node itself and is neither moved nor clipped. The
 * shoot-up action starts the loops on the splash and the blob when it begins and stops them when
 * it ends. Nothing moves until a caller runs that action, which needs a successful init.
 */
#include "game/elements/setpieces/FountainStream.h"

#include "engine/actions/CompositeActions.h"
#include "engine/actions/EaseActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/nodes/ClippingNode.h"
#include "engine/nodes/Sprite.h"
#include "foundation/utilities/EasyRandom.h"
#include "game/elements/setpieces/RandomShuffle.h"
#include "ui/animation/AnimHelper.h"

#include <string>
#include <vector>

namespace {

// Numbers the frames from 0, so a count of 7 gives prefix0.png to prefix6.png, and plays them at
// 12 a second, about 0.58 s for seven. The order is drawn once per call: an animation repeated for
// ever repeats the same order.
Scena::Animate* ShuffledFrames(const std::string& prefix, int count) {
    std::vector<std::string> names;
    for (int i = 0; i < count; ++i) {
        names.push_back(prefix + std::to_string(i) + ".png");
    }
    ShuffleWithEasyRandom(names);
    return AnimHelper::CreateAnimationFromFrameNames(names, 1.0f / 12.0f);
}

} // namespace

FountainStream* FountainStream::create() { return Scena::createObject<FountainStream>(); }

bool FountainStream::init() {
    if (!Node::init()) {
        return false;
    }
    m_stem = Scena::Sprite::createWithSpriteFrameName("fountain_water_stem.png");
    m_innerSegment = Scena::Sprite::createWithSpriteFrameName("fountain_water_segment_0.png");
    m_top = Scena::Sprite::createWithSpriteFrameName("fountain_water_top_0.png");
    m_outerSegment = Scena::Sprite::createWithSpriteFrameName("fountain_water_segment_0.png");
    if (m_stem == nullptr || m_innerSegment == nullptr || m_top == nullptr ||
        m_outerSegment == nullptr) {
        return false;
    }
    m_stemSize = m_stem->getContentSize();
    const Scena::Size s = m_stemSize;

    // In the stream's coordinates the window runs from y = 0 to 200 above the stem's height, and
    // 50 past the stem on either side. Its bottom edge hides the lowered stem, and the spare room
    // above leaves space for the splash.
    m_clip = Scena::ClippingRectangleNode::create(
        Scena::Rect(-(s.width + 100.0f) * 0.5f, -s.height * 0.5f, s.width + 100.0f,
                    s.height + 200.0f));
    addChild(m_clip);
    m_clip->setPosition(s.width * 0.5f, s.height * 0.5f);
    m_clip->addChild(m_stem);

    m_stem->addChild(m_innerSegment);
    m_innerSegment->setPositionX(s.width * 0.5f);
    m_stem->addChild(m_top);
    m_top->setPosition(s.width * 0.5f, s.height);
    addChild(m_outerSegment);
    m_outerSegment->setPositionX(s.width * 0.5f);

    // The splash sits at the stem's top end, which is level with the clip's bottom edge while the
    // stem is down, so it would show there unless hidden.
    m_top->setVisible(false);
    m_stem->setPosition(0.0f, -s.height);
    setContentSize(s);
    setAnchorPoint({0.5f, 0.5f});
    return true;
}

Scena::FiniteTimeAction* FountainStream::CreateShootUpAnim(float seconds) {
    const Scena::Vec2 down(0.0f, -m_stemSize.height);
    const float r = Zavediduver::EasyRandom::RandFloat(0.1f, 0.3f);
    // The cast drops the fraction: 3 s gives 7 wobbles and 1 s gives 2, so the whole action lasts
    // 0.3 + 2.8 + 0.3 = 3.4 s or 1.4 s.
    const auto wobbles = static_cast<uint32_t>(seconds / 0.4f);
    std::vector<Scena::FiniteTimeAction*> steps{
        Scena::CallFunc::create([this] {
            m_top->setVisible(true);
            PlaySeg();
        }),
        Scena::Place::create(down),
        Scena::CallFunc::create(
            [this] { m_top->runAction(Scena::RepeatForever::create(GetSplashTopAnim())); }),
        Scena::EaseOut::create(Scena::MoveTo::create(0.3f, Scena::Vec2(0.0f, 0.0f)), 1.5f),
    };
    if (wobbles > 0) {
        steps.push_back(Scena::Repeat::create(
            Scena::Sequence::create(
                {Scena::EaseIn::create(Scena::MoveTo::create(r, Scena::Vec2(0.0f, -40.0f)), 1.5f),
                 Scena::EaseOut::create(Scena::MoveTo::create(0.4f - r, Scena::Vec2(0.0f, 0.0f)),
                                        1.5f)}),
            wobbles));
    }
    steps.push_back(Scena::EaseIn::create(Scena::MoveTo::create(0.3f, down), 1.5f));
    // Ends the loops that the first steps started; without this each shoot-up would add another
    // set on top of the last.
    steps.push_back(Scena::CallFunc::create([this] {
        m_top->setVisible(false);
        m_top->stopAllActions();
        m_innerSegment->stopAllActions();
    }));
    return Scena::TargetedAction::create(m_stem, Scena::Sequence::create(steps));
}

Scena::Animate* FountainStream::CreateSegAnim() const {
    return ShuffledFrames("fountain_water_segment_", 7);
}

Scena::Animate* FountainStream::GetSplashTopAnim() const {
    return ShuffledFrames("fountain_water_top_", 4);
}

// The blob climbs to the stem's top and jumps back to its foot. The first climb starts from
// wherever the previous shoot-up stopped it.
void FountainStream::PlaySeg() {
    const float r = Zavediduver::EasyRandom::RandFloat(0.3f, 0.5f);
    const float x = m_stemSize.width * 0.5f;
    m_innerSegment->runAction(Scena::RepeatForever::create(Scena::Sequence::create(
        {Scena::MoveTo::create(r, Scena::Vec2(x, m_stemSize.height)),
         Scena::Place::create(Scena::Vec2(x, 0.0f))})));
    m_innerSegment->runAction(Scena::RepeatForever::create(CreateSegAnim()));
}
