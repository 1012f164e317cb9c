/*
 * Builds a jar from stacked pictures, with the jar's back as the sprite itself, and lets one
 * figure bob inside it. init must succeed before the other methods are used, since it creates the
 * parts they work on.
 */
#include "game/bosses/setpieces/PeopleJar.h"

#include "engine/actions/CompositeActions.h"
#include "engine/actions/EaseActions.h"
#include "engine/actions/IntervalActions.h"
#include "foundation/utilities/EasyRandom.h"

namespace {

Scena::Vec2 HalfOf(const Scena::Size& size) { return {size.width * 0.5f, size.height * 0.5f}; }

} // namespace

PeopleJar* PeopleJar::create() { return Scena::createObject<PeopleJar>(); }

bool PeopleJar::init() {
    if (!initWithSpriteFrameName("people_jar_back.png")) {
        return false;
    }
    m_top = Scena::Sprite::createWithSpriteFrameName("people_jar_top.png");
    m_glass = Scena::Sprite::createWithSpriteFrameName("people_jar_glass.png");
    m_shadow = Scena::Sprite::createWithSpriteFrameName("people_jar_shadow.png");
    if (m_top == nullptr || m_glass == nullptr || m_shadow == nullptr) {
        return false;
    }
    // The depths leave 1 free for the content, which thus shows in front of the back but behind
    // the glass and the lid. The shadow, at -1, lies behind the back.
    addChild(m_glass, 2);
    addChild(m_top, 3);
    addChild(m_shadow, -1);
    m_glass->setPosition(HalfOf(m_glass->getContentSize()) + Scena::Vec2(56.608f, 45.586f));
    m_top->setPosition(HalfOf(m_top->getContentSize()) + Scena::Vec2(5.373f, 279.908f));
    m_shadow->setPositionX(getContentSize().width * 0.5f);
    return true;
}

void PeopleJar::SetJarContent(Scena::Node* content) {
    // The parent test covers a figure that was already taken out elsewhere. Passing null just
    // empties the jar.
    if (m_content != nullptr && m_content->getParent() != nullptr) {
        m_content->removeFromParent();
    }
    m_content = content;
    if (content == nullptr) {
        return;
    }
    addChild(content, 1);
    content->setPosition(HalfOf(content->getContentSize()) + Scena::Vec2(65.911f, 81.626f));
    // One random time serves both legs, so a full cycle takes 4 to 8 seconds. The moves of 20 up
    // and 20 down cancel out, so the figure doesn't drift.
    const float t = Zavediduver::EasyRandom::RandFloat(2.0f, 4.0f);
    content->runAction(Scena::RepeatForever::create(Scena::Sequence::create(
        {Scena::EaseOut::create(Scena::MoveBy::create(t, Scena::Vec2(0.0f, 20.0f)), 1.0f),
         Scena::EaseOut::create(Scena::MoveBy::create(t, Scena::Vec2(0.0f, -20.0f)), 1.0f)})));
}

void PeopleJar::RemoveShadow() { m_shadow->setVisible(false); }
