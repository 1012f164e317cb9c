/*
 * Builds a node with a title and a back button and keeps that button in the visible area's
 * top-left corner. init enters the panel in the RLM registry once both children exist, and onExit
 * and the destructor both take it out. A call to SetBackButtonPosition ends the corner placement
 * for good.
 */
#include "frontend/screens/road/ZUIStandInPanel.h"

#include "engine/actions/CompositeActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/base/EngineLog.h"
#include "engine/nodes/Label.h"
#include "ui/buttons/ZUICoreButton.h"
#include "ui/buttons/ZUICoreButtonProperties.h"
#include "ui/layout/RLM.h"

namespace {

const char* const kFont = "fonts/riffic.ttf";
constexpr Scena::Color4B kTextColor{51, 51, 51, 255};

} // namespace

ZUIStandInPanel* ZUIStandInPanel::create(const std::string& name) {
    return Scena::createObject<ZUIStandInPanel>(name);
}

ZUIStandInPanel::~ZUIStandInPanel() {
    // A panel made but never shown never exits, and the registry must not keep it.
    RLM::RemoveLayoutable(this);
}

bool ZUIStandInPanel::init(const std::string& name) {
    if (!Node::init()) {
        return false;
    }
    m_name = name;
    m_backButton =
        ZUICoreButton::create(g_coreButtons.at(ZUICoreButtonType::Standard), "icon_back.png");
    m_title = Scena::Label::createWithTTF(name, kFont, kTitleSize);
    // Both children are required, which is why Layout and the setters use the button without a
    // test.
    if (m_backButton == nullptr || m_title == nullptr) {
        return false;
    }
    m_title->setTextColor(kTextColor);
    addChild(m_title);
    addChild(m_backButton);
    RLM::AddLayoutable(this);
    Layout();
    Scena::logMessage(Scena::LogLevel::Info,
                      "the " + name + " is not built yet; an empty panel stands in");
    return true;
}

void ZUIStandInPanel::onExit() {
    Node::onExit();
    // The destructor removes the panel again, so RemoveLayoutable has to accept one that it no
    // longer holds.
    RLM::RemoveLayoutable(this);
}

void ZUIStandInPanel::Layout() {
    if (m_placedByOwner) {
        return;
    }
    const Scena::Size visible = RLM::GetStandardScaledVisibleSize();
    const Scena::Size& button = m_backButton->getContentSize();
    // The origin is the centre: with a visible area of 2560 by 1440 and a button of 200 by 200,
    // the button's centre lands at (-1130, 570), leaving 50 units free at the left and the top.
    m_backButton->setPosition(-visible.width / 2.0f + kButtonSpacing + button.width / 2.0f,
                              visible.height / 2.0f - kButtonSpacing - button.height / 2.0f);
}

void ZUIStandInPanel::SetBackCallback(std::function<void()> callback) {
    m_backButton->SetCallback(std::move(callback));
}

void ZUIStandInPanel::SetBackButtonPosition(const Scena::Vec2& position) {
    // Without the flag the next Layout would move the button back to the corner.
    m_placedByOwner = true;
    m_backButton->setPosition(position);
}

// The panel removes itself, so an owner holding a plain pointer must drop it before the time is
// over.
void ZUIStandInPanel::RemoveAfter(float seconds) {
    runAction(Scena::Sequence::create(
        {Scena::DelayTime::create(seconds), Scena::RemoveSelf::create(true)}));
}
