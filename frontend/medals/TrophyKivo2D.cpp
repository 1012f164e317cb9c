/*
 * Animates a sprite that swaps between two pictures. Each animation stops the running actions,
 * sets its starting picture and then runs one sequence on the trophy, with the swap placed where
 * the scale is zero so that it is not seen. The show-big sequence ends by adding a caption as a
 * child; the show-small one begins by removing the children, which makes the two a pair.
 */
#include "frontend/medals/TrophyKivo2D.h"

#include "engine/actions/CompositeActions.h"
#include "engine/actions/EaseActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/assets/SpriteFrame.h"
#include "engine/assets/SpriteFrameCache.h"
#include "engine/nodes/DrawNode.h"
#include "engine/nodes/Label.h"

namespace {

constexpr float kTrophyZOrder = 10.0f;
constexpr float kEaseRate = 3.0f;
constexpr float kCaptionBackAlpha = 0.7f;
constexpr float kCaptionBackScale = 1.2f;
const char* const kCaptionFont = "fonts/din_alternate.ttf";

} // namespace

TrophyKivo2D* TrophyKivo2D::create(const std::string& bigFrame, const std::string& smallFrame) {
    return Scena::createObject<TrophyKivo2D>(bigFrame, smallFrame);
}

TrophyKivo2D::~TrophyKivo2D() {
    // Either pointer is null if `init` stopped early or found no frame of that name; the others
    // give back the reference `init` took.
    for (Scena::SpriteFrame* frame : {m_smallFrame, m_bigFrame}) {
        if (frame != nullptr) {
            frame->release();
        }
    }
}

bool TrophyKivo2D::init(const std::string& bigFrame, const std::string& smallFrame) {
    if (!Sprite::init()) {
        return false;
    }
    m_bigFrameName = bigFrame;
    m_smallFrameName = smallFrame;
    Scena::SpriteFrameCache& cache = Scena::SpriteFrameCache::getInstance();
    // Held: the trophy switches between them after the cache may have let go.
    m_smallFrame = cache.getSpriteFrameByName(smallFrame);
    m_bigFrame = cache.getSpriteFrameByName(bigFrame);
    for (Scena::SpriteFrame* frame : {m_smallFrame, m_bigFrame}) {
        if (frame != nullptr) {
            frame->retain();
        }
    }
    return true;
}

void TrophyKivo2D::SetToBig() {
    setSpriteFrame(m_bigFrameName);
}

void TrophyKivo2D::SetToSmall() {
    setSpriteFrame(m_smallFrameName);
}

void TrophyKivo2D::PlayShowBigVersionAnimation(const Scena::Vec2& position,
                                               const std::string& message) {
    // A sequence still running would go on scaling and moving the trophy against the new one, and
    // its later callbacks would swap the picture or add a caption.
    stopAllActions();
    setGlobalZOrder(kTrophyZOrder);
    SetToSmall();
    // Takes 0.25 s: shrink away, swap, grow to 1.2 on the way to `position`, settle at 1.0. The
    // message is captured by value because the caption is made long after this call has returned.
    runAction(Scena::Sequence::create({
        Scena::EaseBackOut::create(Scena::ScaleTo::create(0.05f, 0.0f)),
        Scena::CallFunc::create([this] { SetToBig(); }),
        Scena::Spawn::create({
            Scena::EaseIn::create(Scena::ScaleTo::create(0.15f, 1.2f), kEaseRate),
            Scena::EaseIn::create(Scena::MoveTo::create(0.15f, position), kEaseRate),
        }),
        Scena::ScaleTo::create(0.05f, 1.0f),
        Scena::CallFunc::create([this, message] { CreateMessage(message); }),
    }));
}

void TrophyKivo2D::PlayShowSmallVersionAnimation(const Scena::Vec2& position, float scale) {
    stopAllActions();
    // An interrupted show-big may have left the small picture up, so the big one is set again
    // before shrinking.
    SetToBig();
    removeAllChildren();
    runAction(Scena::Sequence::create({
        Scena::ScaleTo::create(0.05f, 1.2f),
        Scena::Spawn::create({
            Scena::EaseIn::create(Scena::ScaleTo::create(0.15f, 0.0f), kEaseRate),
            Scena::EaseIn::create(Scena::MoveTo::create(0.15f, position), kEaseRate),
        }),
        Scena::CallFunc::create([this] {
            // The scale is zero here, so neither the swap nor the drop back to global order 0
            // shows.
            SetToSmall();
            setGlobalZOrder(0.0f);
        }),
        Scena::EaseBackOut::create(Scena::ScaleTo::create(0.05f, scale)),
    }));
}

void TrophyKivo2D::PlayAquiredElevatorAnim(const Scena::Vec2& position) {
    stopAllActions();
    SetToBig();
    // Starts from nothing whatever scale was left. The sequence lasts 2 s: 0.5 in, 1 held, 0.3
    // away, 0.2 to reappear small.
    setScale(0.0f);
    runAction(Scena::Sequence::create({
        Scena::EaseBounceOut::create(Scena::ScaleTo::create(0.5f, 1.0f)),
        Scena::DelayTime::create(1.0f),
        Scena::Spawn::create({
            Scena::EaseIn::create(Scena::ScaleTo::create(0.3f, 0.0f), kEaseRate),
            Scena::EaseIn::create(Scena::MoveTo::create(0.3f, position), kEaseRate),
        }),
        Scena::CallFunc::create([this] { SetToSmall(); }),
        Scena::EaseBackOut::create(Scena::ScaleTo::create(0.2f, 1.0f)),
    }));
}

void TrophyKivo2D::CreateMessage(const std::string& text) {
    if (text.empty()) {
        return;
    }
    Scena::Node* caption = Scena::Node::create();
    Scena::DrawNode* back = Scena::DrawNode::create();
    Scena::Label* label = Scena::Label::createWithTTF(text, kCaptionFont, kCaptionFontSize);
    if (caption == nullptr || back == nullptr || label == nullptr) {
        return;
    }
    const Scena::Size& size = label->getContentSize();
    // Half extents around the origin, a fifth larger than the text: a label of 200 by 50 gives 120
    // by 30, so a rectangle of 240 by 60.
    const Scena::Vec2 half(size.width * kCaptionBackScale / 2.0f,
                           size.height * kCaptionBackScale / 2.0f);
    back->drawSolidRect(-half, half, Scena::Color4F{0.0f, 0.0f, 0.0f, kCaptionBackAlpha});
    back->setGlobalZOrder(kTrophyZOrder);
    label->setGlobalZOrder(kTrophyZOrder);
    // The rectangle goes in before the label, which shares its global order, so the text is drawn
    // over it.
    caption->addChild(back);
    caption->addChild(label);
    caption->setPosition(getContentSize().width / 2.0f, kCaptionY);
    addChild(caption);
}
