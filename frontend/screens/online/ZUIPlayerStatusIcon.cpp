/*
 * Builds a small node tree sized by its plate sprite, then lets the owner change the name and the
 * ready mark. The plate comes first because the content size and the positions of the character,
 * the name and the mark are computed from it. Only the plate is required: the other children may
 * be null, so the setters test their pointers.
 */
#include "frontend/screens/online/ZUIPlayerStatusIcon.h"

#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"

ZUIPlayerStatusIcon* ZUIPlayerStatusIcon::create() {
    return Scena::createObject<ZUIPlayerStatusIcon>();
}

bool ZUIPlayerStatusIcon::init() {
    if (!Node::init()) {
        return false;
    }
    m_background = Scena::Sprite::createWithSpriteFrameName("player_icon_background.png");
    if (m_background == nullptr) {
        return false;
    }
    addChild(m_background);
    const Scena::Size size = m_background->getContentSize();
    setContentSize(size);
    setAnchorPoint(Scena::Vec2(0.5f, 0.5f));
    m_background->setPosition(Scena::Vec2(size.width / 2, size.height / 2));
    m_background->setColor(Scena::Color3B{147, 58, 120});
    // Must follow setContentSize, because CreatePlayer reads the size back to centre the
    // character.
    CreatePlayer();
    m_nameLabel = Scena::Label::createWithTTF("Superman", "fonts/riffic.ttf", 50.0f);
    if (m_nameLabel != nullptr) {
        m_nameLabel->setTextColor(Scena::Color4B{51, 51, 51, 255});
        // The label hangs under the plate: one 60 units high is centred at y = -30, which puts its
        // top edge on the plate's bottom edge at y = 0.
        m_nameLabel->setPosition(
            Scena::Vec2(size.width / 2, -m_nameLabel->getContentSize().height / 2));
        addChild(m_nameLabel);
    }
    m_readyMark = Scena::Sprite::createWithSpriteFrameName("player_ready_checkmark.png");
    if (m_readyMark != nullptr) {
        // Centred on the plate's top edge. Visibility is left alone here, so the owner calls
        // SetNotReady for a member who is not ready.
        m_readyMark->setPosition(Scena::Vec2(size.width / 2, size.height));
        m_readyMark->setColor(Scena::Color3B{0, 255, 0});
        addChild(m_readyMark);
    }
    return true;
}

void ZUIPlayerStatusIcon::CreatePlayer() {
    m_character = Scena::Sprite::createWithSpriteFrameName("Vivav_Idle_0004.png");
    if (m_character != nullptr) {
        const Scena::Size size = getContentSize();
        m_character->setPosition(Scena::Vec2(size.width / 2, size.height / 2));
        m_character->setScale(1.5f);
        addChild(m_character);
    }
}

void ZUIPlayerStatusIcon::SetPlayerName(const std::string& name) const {
    if (m_nameLabel != nullptr) {
        m_nameLabel->setString(name);
    }
}

void ZUIPlayerStatusIcon::SetReady() const {
    if (m_readyMark != nullptr) {
        m_readyMark->setVisible(true);
    }
}

void ZUIPlayerStatusIcon::SetNotReady() const {
    if (m_readyMark != nullptr) {
        m_readyMark->setVisible(false);
    }
}
