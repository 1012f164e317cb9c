/*
 * Builds a fixed-size message panel out of a drawn background, a title, text lines and a row of
 * icon buttons, and blocks touches to what lies below. init creates everything once and stores
 * each button with its action at the same index. Choose runs a stored action by that index,
 * without a touch.
 */
#include "game/scenes/story/PlainPanels.h"

#include "engine/input/EventDispatcher.h"
#include "engine/nodes/DrawNode.h"
#include "engine/nodes/Label.h"
#include "ui/buttons/ZUICoreButton.h"
#include "ui/buttons/ZUICoreButtonProperties.h"

namespace {

constexpr float kWidth = 520.0f;
constexpr float kHeight = 320.0f;

} // namespace

PlainPanel* PlainPanel::create(const std::string& title, const std::vector<std::string>& lines,
                               const std::vector<Choice>& choices) {
    return Scena::createObject<PlainPanel>(title, lines, choices);
}

bool PlainPanel::init(const std::string& title, const std::vector<std::string>& lines,
                      const std::vector<Choice>& choices) {
    if (!Node::init()) {
        return false;
    }
    setContentSize(Scena::Size(kWidth, kHeight));
    setAnchorPoint(Scena::Vec2(0.5f, 0.5f));
    Scena::DrawNode* back = Scena::DrawNode::create();
    back->drawPolygon({Scena::Vec2(0, 0), Scena::Vec2(0, kHeight), Scena::Vec2(kWidth, kHeight),
                       Scena::Vec2(kWidth, 0)},
                      Scena::Color4F{0.36f, 0.82f, 0.66f, 0.9f}, 5.0f,
                      Scena::Color4F{0.1f, 0.1f, 0.1f, 1.0f});
    addChild(back, -1);
    Scena::Label* heading = Scena::Label::createWithTTF(title, "fonts/riffic.ttf", 56);
    heading->enableOutline(Scena::Color4B{33, 33, 33, 255}, 4);
    heading->setPosition(kWidth / 2, kHeight - 50.0f);
    addChild(heading);
    // The first line sits at y = 320 - 110 = 210 and each further one 34 lower, so three lines are
    // at 210, 176 and 142. The buttons are centred at y = 55.
    float y = kHeight - 110.0f;
    for (const std::string& line : lines) {
        Scena::Label* text = Scena::Label::createWithTTF(line, "fonts/riffic.ttf", 26);
        text->setPosition(kWidth / 2, y);
        addChild(text);
        y -= 34.0f;
    }
    // Dividing by one more than the count spaces the buttons evenly and keeps an empty list from
    // dividing by zero. Two choices give a step of about 173, with buttons at x = 173 and 347.
    const float step = kWidth / static_cast<float>(choices.size() + 1);
    for (std::size_t i = 0; i < choices.size(); ++i) {
        ZUICoreButton* button =
            ZUICoreButton::create(g_coreButtons.at(ZUICoreButtonType::Standard), choices[i].icon);
        if (button == nullptr) {
            // A choice whose button cannot be created keeps its gap in the row but enters neither
            // list, so the index for Choose counts created buttons, not the choices passed in.
            continue;
        }
        button->setScale(0.45f);
        button->setPosition(step * static_cast<float>(i + 1), 55.0f);
        button->SetCallback(choices[i].action);
        addChild(button);
        m_buttons.push_back(button);
        m_actions.push_back(choices[i].action);
    }
    // The panel is modal: a touch its buttons do not take stops here instead of walking the
    // player on the map below (after a pause, such a tap was a walk waiting for the resume).
    auto* modal = Scena::EventListenerTouchOneByOne::create();
    modal->setSwallowTouches(true);
    modal->onTouchBegan = [](Scena::Touch*) { return true; };
    getEventDispatcher().addEventListenerWithSceneGraphPriority(modal, this);
    return true;
}

void PlainPanel::Choose(std::size_t index) const {
    // An index past the end or an empty action does nothing.
    if (index < m_actions.size() && m_actions[index]) {
        // A copy: the action may take the panel away while it runs.
        const std::function<void()> action = m_actions[index];
        action();
    }
}
