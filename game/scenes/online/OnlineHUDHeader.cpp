/*
 * Lays the block out as a chain in which each node is placed from the one before it: the button
 * from the screen corner, the instance label from the button, the player count from the instance
 * label. The calls therefore go AddButton, PlaceButton, AddInstanceLabels, UpdatePlayerCountLabel,
 * and a button that moves needs both labels placed again.
 */
#include "game/scenes/online/OnlineHUDHeader.h"

#include "engine/nodes/Label.h"
#include "engine/scenes/Director.h"
#include "ui/buttons/ZUICoreButton.h"
#include "ui/buttons/ZUICoreButtonProperties.h"

void OnlineHUDHeader::AddButton(Scena::Node& hud, const std::function<void()>* exitProcedure) {
    m_button =
        ZUICoreButton::create(g_coreButtons.at(ZUICoreButtonType::Standard), "icon_levels.png");
    m_button->setOpacity(180);
    m_button->setScale(0.4f);
    hud.addChild(m_button);
    // The pointer is captured, not the function, so a procedure the HUD sets later is still the
    // one that runs. The function object must stay at its address for as long as the button can be
    // pressed.
    m_button->SetCallback([exitProcedure] {
        if (exitProcedure != nullptr && *exitProcedure) {
            (*exitProcedure)();
        }
    });
}

void OnlineHUDHeader::AddInstanceLabels(Scena::Node& hud, uint32_t instanceId,
                                        const std::string& password, int outlineWidth) {
    std::string text = "Instance #" + std::to_string(instanceId);
    if (!password.empty()) {
        text += " (pw: " + password + ")";
    }
    m_instanceLabel = Scena::Label::createWithTTF(text, "fonts/riffic.ttf", 36.0f);
    m_instanceLabel->setTextColor({255, 255, 255, 255});
    m_instanceLabel->enableOutline({0, 0, 0, 255}, outlineWidth);
    m_instanceLabel->setScale(0.5f);
    hud.addChild(m_instanceLabel);
    RepositionInstanceLabel();

    m_playerCountLabel =
        Scena::Label::createWithTTF("0 lab rats playing", "fonts/riffic.ttf", 30.0f);
    m_playerCountLabel->setTextColor({255, 255, 255, 255});
    m_playerCountLabel->enableOutline({0, 0, 0, 255}, outlineWidth);
    m_playerCountLabel->setScale(0.5f);
    hud.addChild(m_playerCountLabel);
}

void OnlineHUDHeader::PlaceButton() {
    if (m_button == nullptr) {
        return;
    }
    const Scena::Size visible = Scena::Director::getInstance().getVisibleSize();
    const Scena::Size box = m_button->getBoundingBox().size;
    m_button->setPosition({box.width / 2.0f + 20.0f, visible.height - box.height / 2.0f - 20.0f});
}

void OnlineHUDHeader::RepositionInstanceLabel() {
    if (m_button == nullptr || m_instanceLabel == nullptr) {
        return;
    }
    const Scena::Vec2 button = m_button->getPosition();
    const float buttonWidth = m_button->getBoundingBox().size.width;
    const Scena::Size label = m_instanceLabel->getBoundingBox().size;
    // With the button centred at x 40 and 40 wide, a label 100 wide is centred at 40 + 20 + 50 +
    // 10 = 120, which puts its left edge at 70.
    m_instanceLabel->setPosition({button.x + buttonWidth / 2.0f + label.width / 2.0f + 10.0f,
                                  button.y + label.height / 2.0f});
}

void OnlineHUDHeader::UpdatePlayerCountLabel(uint32_t count) {
    if (m_instanceLabel == nullptr || m_playerCountLabel == nullptr) {
        return;
    }
    // The text is set before the measuring below, because the new width decides which centre keeps
    // the left edge in line with the instance label.
    m_playerCountLabel->setString(std::to_string(count) +
                                  (count <= 1 ? " lab rat playing" : " lab rats playing"));
    const Scena::Vec2 instance = m_instanceLabel->getPosition();
    const Scena::Size instanceBox = m_instanceLabel->getBoundingBox().size;
    const Scena::Size own = m_playerCountLabel->getBoundingBox().size;
    m_playerCountLabel->setPosition({instance.x - instanceBox.width / 2.0f + own.width / 2.0f,
                                     instance.y - instanceBox.height / 2.0f - own.height / 2.0f});
}
