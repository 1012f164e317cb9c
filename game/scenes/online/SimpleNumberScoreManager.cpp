/*
 * Builds a small star-and-number widget per client and keeps a pointer to each number label, keyed
 * by client id, so that later scores can find it. Create measures and places the parts and returns
 * the widget for the caller to attach. SetScore and GetNumber look the label up, and Remove must
 * be called before the label goes away, since the map does not keep it alive.
 */
#include "game/scenes/online/SimpleNumberScoreManager.h"

#include "engine/actions/CompositeActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"

#include <string>

Scena::Node* SimpleNumberScoreManager::Create(unsigned int clientId) {
    Scena::Node* widget = Scena::Node::create();
    Scena::Sprite* star = Scena::Sprite::createWithSpriteFrameName("mode_star.png");
    if (star == nullptr) {
        // An empty sprite stands in for a missing frame, so the layout below has a node to
        // measure.
        star = Scena::Sprite::create();
    }
    star->setScale(0.5f);
    widget->addChild(star);
    Scena::Label* number = Scena::Label::createWithTTF("0", "fonts/riffic.ttf", 50.0f);
    widget->addChild(number);

    const Scena::Size starSize = star->getBoundingBox().size;
    star->setPosition({starSize.width / 2.0f, starSize.height / 2.0f});
    const float numberWidth = number->getBoundingBox().size.width;
    // With a scaled star 60 wide and a "0" 30 wide, the star's centre is at x = 30 and the
    // number's at 30 + 30 + 15 + 20 = 95. That leaves a gap of 20, and the widget is 60 + 20 + 30
    // = 110 wide.
    number->setPosition({star->getPosition().x + starSize.width / 2.0f + numberWidth / 2.0f + 20.0f,
                         star->getPosition().y - 5.0f});
    number->enableOutline({0, 0, 0, 255}, 3);
    widget->setContentSize({starSize.width + 20.0f + numberWidth, starSize.height});
    widget->setAnchorPoint({0.5f, 0.5f});
    m_numbers[clientId] = number;
    return widget;
}

void SimpleNumberScoreManager::Remove(unsigned int clientId) {
    // Only the lookup entry goes; the widget itself stays wherever it was attached.
    m_numbers.erase(clientId);
}

void SimpleNumberScoreManager::SetScore(unsigned int clientId, unsigned char score) {
    const auto found = m_numbers.find(clientId);
    if (found == m_numbers.end()) {
        return;
    }
    Scena::Label* number = found->second;
    // to_string promotes the unsigned char to int, so a score of 7 reads "7" and is not taken as a
    // character code.
    number->setString(std::to_string(score));
    number->runAction(Scena::Sequence::create({Scena::ScaleTo::create(0.06f, 0.8f),
                                               Scena::ScaleTo::create(0.06f, 1.2f),
                                               Scena::ScaleTo::create(0.06f, 1.0f)}));
}

Scena::Label* SimpleNumberScoreManager::GetNumber(unsigned int clientId) const {
    const auto found = m_numbers.find(clientId);
    return found == m_numbers.end() ? nullptr : found->second;
}
