/*
 * Draws one player's badge: a front sprite that is this node itself, a tinted back behind it, the
 * rank at its right and the name below. The labels and the back are made in init, so the setters
 * must not be called before it has succeeded. Both labels are placed by their centres and have to
 * be placed again whenever their text changes width.
 */
#include "game/scenes/online/RaceRankHUD.h"

#include "engine/actions/CompositeActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/nodes/Label.h"

RaceRankHUD* RaceRankHUD::create(const std::string& spriteFrame) {
    return Scena::createConstructed<RaceRankHUD>(spriteFrame);
}

bool RaceRankHUD::init() {
    if (!initWithSpriteFrameName(m_spriteFrame)) {
        return false;
    }
    m_rankLabel = Scena::Label::createWithTTF("-", "fonts/riffic.ttf", 50.0f);
    addChild(m_rankLabel);
    PlaceRankLabel();
    m_rankLabel->enableOutline({33, 33, 33, 255}, 6);

    m_back = Scena::Sprite::createWithSpriteFrameName("hud_multi_death_back.png");
    if (m_back == nullptr) {
        // An empty sprite replaces a missing frame, so SetPlayerColor always has a node to tint.
        m_back = Scena::Sprite::create();
    }
    addChild(m_back, -1, Scena::Node::kInvalidTag);
    m_back->setPosition({getContentSize().width / 2.0f, getContentSize().height / 2.0f});

    setScale(0.3f);

    m_nameLabel = Scena::Label::createWithTTF("Player_Name", "fonts/riffic.ttf", 36.0f);
    m_nameLabel->enableOutline({0, 0, 0, 255}, 2);
    m_nameLabel->setScale(1.0f);
    addChild(m_nameLabel);
    PlaceNameLabel();
    return true;
}

void RaceRankHUD::setScale(float scale) {
    Scena::Sprite::setScale(scale);
    // Kept as the resting size that the pulse in SetRank is measured from and returns to.
    m_scale = scale;
}

void RaceRankHUD::PlaceRankLabel() {
    m_rankLabel->setPosition(
        {getContentSize().width + m_rankLabel->getContentSize().width / 2.0f + 20.0f,
         getContentSize().height / 2.0f});
}

void RaceRankHUD::PlaceNameLabel() {
    const Scena::Size box = m_nameLabel->getBoundingBox().size;
    // A name box of 100 by 40 is centred at (50, -30): left edge on the badge's left edge, top 10
    // below its bottom.
    m_nameLabel->setPosition({box.width / 2.0f, -box.height / 2.0f - 10.0f});
}

void RaceRankHUD::SetPlayerName(const std::string& name) {
    m_nameLabel->setString(name);
    PlaceNameLabel();
}

void RaceRankHUD::SetRank(unsigned int rank) {
    const char* suffix = rank == 0 ? "st" : rank == 1 ? "nd" : rank == 2 ? "rd" : "th";
    // The rank counts from zero, so 0 reads "1st" and 3 reads "4th".
    m_rankLabel->setString(std::to_string(rank + 1) + suffix);
    PlaceRankLabel();
    // At a resting scale of 0.3 the badge shrinks to 0.24, grows to 0.36 and settles at 0.3, in
    // 0.18 s altogether.
    runAction(Scena::Sequence::create({Scena::ScaleTo::create(0.06f, 0.8f * m_scale),
                                       Scena::ScaleTo::create(0.06f, 1.2f * m_scale),
                                       Scena::ScaleTo::create(0.06f, m_scale)}));
}

void RaceRankHUD::SetPlayerColor(const Scena::Color3B& colour) {
    m_back->setColor(colour);
}
