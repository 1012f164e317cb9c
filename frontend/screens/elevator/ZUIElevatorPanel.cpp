/*
 * Joins the side bar and the floor buttons into one screen and relays between them. init creates
 * the children, gives the buttons the width the bar leaves free, connects the callbacks and ends
 * with a first Layout. Layout sizes the scroll view from the bar and the buttons, then scrolls to
 * the current floor. The setters below it forward to the children, which must exist, so they are
 * for use after a successful init.
 */
#include "frontend/screens/elevator/ZUIElevatorPanel.h"

#include "app/AudioEngineEx.h"
#include "core/session/progression/LevelProgressionManager.h"
#include "frontend/screens/elevator/ZUIElevatorButtonsPanel.h"
#include "ui/layout/RLM.h"
#include "ui/widgets/ScrollViewEx.h"

ZUIElevatorPanel* ZUIElevatorPanel::create(Zaro::LevelProgressionManager& progression,
                                           ZUIElevatorSideBar::Type type) {
    return Scena::createObject<ZUIElevatorPanel>(progression, type);
}

// onExit has already unregistered a panel that was shown. This covers one that is destroyed
// without ever entering a scene, which the layout manager would otherwise still hold.
ZUIElevatorPanel::~ZUIElevatorPanel() {
    RLM::RemoveLayoutable(this);
}

float ZUIElevatorPanel::ButtonsWidth() const {
    return RLM::GetStandardScaledVisibleSize().width - m_sideBar->getContentSize().width;
}

bool ZUIElevatorPanel::init(Zaro::LevelProgressionManager& progression,
                            ZUIElevatorSideBar::Type type) {
    if (!Node::init()) {
        return false;
    }
    m_progression = &progression;
    m_type = type;
    AudioEngineEx::Get().PlayEffect("sound/ui/whoosh.mp3", 1.0f, 1.0f);
    m_buttonsPanel = ZUIElevatorButtonsPanel::create(progression);
    m_sideBar = ZUIElevatorSideBar::create(progression, type);
    m_scrollView = ScrollViewEx::create();
    if (m_buttonsPanel == nullptr || m_sideBar == nullptr || m_scrollView == nullptr) {
        return false;
    }
    // ButtonsWidth reads the side bar's content size, which that bar's own init has set, so this
    // can't move above the null check.
    m_buttonsPanel->InitButtons(ButtonsWidth());
    m_sideBar->SetFloorNumber(static_cast<int>(progression.GetSinglePlayerData().lastPlayedLevel));
    m_sideBar->SetLimitedLivesToggleCallback([this] { m_buttonsPanel->RefreshLockStatus(); });
    m_buttonsPanel->SetOnLoadLevelCallback(
        [this](int floor) { m_sideBar->SetFloorNumberWithAnimation(floor); });

    m_scrollView->setScrollBarEnabled(true);
    m_scrollView->setContentSize(
        {m_buttonsPanel->getContentSize().width, m_sideBar->getContentSize().height});
    m_scrollView->addChild(m_buttonsPanel);
    m_scrollView->jumpToBottom();
    // The floor buttons take the same touches.
    m_scrollView->setSwallowTouches(false);
    addChild(m_scrollView);
    addChild(m_sideBar);
    // Registered only now because Layout uses all three children without checking them.
    RLM::AddLayoutable(this);
    Layout();
    return true;
}

void ZUIElevatorPanel::onExit() {
    Node::onExit();
    RLM::RemoveLayoutable(this);
}

void ZUIElevatorPanel::Layout() {
    const Scena::Size& bar = m_sideBar->getContentSize();
    m_sideBar->setPosition(bar.width / 2.0f, bar.height / 2.0f);
    // The buttons are laid out first, since this may change the panel size that the inner
    // container takes below.
    m_buttonsPanel->LayoutButtons(ButtonsWidth());
    const Scena::Size& buttons = m_buttonsPanel->getContentSize();
    m_scrollView->setContentSize(
        {RLM::GetStandardScaledVisibleSize().width - bar.width, bar.height});
    m_scrollView->setInnerContainerSize({buttons.width + 100.0f, buttons.height});
    // The view starts 100 left of the bar's right edge and the buttons sit 100 to the right inside
    // it, so the two cancel out. With a bar 400 wide, the view is at 300 and the buttons begin at
    // 400. The inner container is 100 wider to make up for the shift.
    m_scrollView->setPosition(m_sideBar->getPositionX() + bar.width / 2.0f - 100.0f, 4.0f);
    m_buttonsPanel->setPosition(100.0f, 0.0f);

    ZUIElevatorButton* current = m_buttonsPanel->GetCurLevelButton();
    if (current == nullptr) {
        return;
    }
    current->SetOn();
    const float inner = m_scrollView->getInnerContainerSize().height;
    // The button's y counts up from the bottom, while the scroll percentage counts down from the
    // top. At y 1000 of 4000 this gives 25, so the view jumps to 75. At y 300 it gives 7.5, which
    // snaps to 0, and the view rests at the very bottom.
    float percent = inner > 0.0f ? 100.0f * (current->getPositionY() / inner) : 0.0f;
    if (percent < 10.0f) {
        percent = 0.0f;
    } else if (percent > 90.0f) {
        percent = 100.0f;
    }
    m_scrollView->jumpToPercentVertical(100.0f - percent);
}

void ZUIElevatorPanel::SetLoadLevelCallback(const std::function<void(int)>& callback) {
    m_buttonsPanel->SetLoadLevelCallback(callback);
}

void ZUIElevatorPanel::SetOnLoadLevelCallback(const std::function<void(int)>& callback) {
    m_onLoadLevel = callback;
    // Replaces the callback init installed, so the side bar's number change is repeated here. The
    // caller's function goes first and may be empty.
    m_buttonsPanel->SetOnLoadLevelCallback([this](int floor) {
        if (m_onLoadLevel) {
            m_onLoadLevel(floor);
        }
        m_sideBar->SetFloorNumberWithAnimation(floor);
    });
}

void ZUIElevatorPanel::SetIntermissionCallback(const std::function<void(int)>& callback) {
    m_buttonsPanel->SetIntermissionCallback(callback);
}

void ZUIElevatorPanel::SetIntermissionLevels(const std::vector<int>& floors) {
    m_buttonsPanel->SetIntermissionLevels(floors);
}

void ZUIElevatorPanel::SetHomeButtonCallback(std::function<void()> callback) {
    m_sideBar->SetHomeButtonCallback(std::move(callback));
}

void ZUIElevatorPanel::SetSessionInfo(const ZaroLobby::GameSession& session) {
    m_sideBar->SetSessionInfo(session);
    m_buttonsPanel->SetSessionInfo(session);
}
