/*
 * Builds the arcade page from child nodes and links the carousel, the platform leaderboard and the
 * play scenes. A pick runs RequestLeaderboard, which sends a request; the answer comes back
 * through the callback set in CreateLeaderboard to OnPage, which fills the list. The title doubles
 * as state: once a page has been shown it holds that page's name, and RequestLeaderboard compares
 * against it. m_requestedLeaderboard tells the wanted page from one overtaken by a newer pick.
 * Layout places nothing unless all the nodes it checks exist.
 */
#include "frontend/screens/arcade/ZUIArcadePanel.h"

#include "app/SceneHop.h"
#include "app/ZUISettings.h"
#include "app/services/Leaderboard.h"
#include "app/services/ServiceGlobals.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/nodes/DrawNode.h"
#include "engine/nodes/Label.h"
#include "engine/scenes/Director.h"
#include "engine/widgets/Button.h"
#include "frontend/screens/arcade/ArcadeModes.h"
#include "frontend/screens/arcade/ArcadeSceneCreators.h"
#include "frontend/screens/arcade/ZUILeaderboard.h"
#include "frontend/screens/arcade/ZUIRotateButtonMenu.h"
#include "ui/buttons/ZUICoreButton.h"
#include "ui/buttons/ZUICoreButtonProperties.h"
#include "ui/layout/RLM.h"

namespace {

const char* const kFont = "fonts/riffic.ttf";
// Color4F takes fractions of one, hence the division by 255; the Color4B constants below hold the
// bytes themselves.
constexpr Scena::Color4F kShadowColour{54 / 255.0f, 163 / 255.0f, 101 / 255.0f, 1.0f};
constexpr Scena::Color4F kFaceColour{223 / 255.0f, 244 / 255.0f, 227 / 255.0f, 1.0f};
constexpr float kOutlineWidth = 5.0f;
constexpr Scena::Color4B kTitleColour{27, 76, 47, 255};
constexpr Scena::Color4B kWaitingColour{175, 233, 198, 255};
constexpr Scena::Color4B kCaptionColour{51, 51, 51, 255};
constexpr float kTitleSize = 70.0f;
constexpr float kWaitingSize = 60.0f;
constexpr float kCaptionSize = 80.0f;
constexpr float kRockSeconds = 1.0f;
constexpr float kRockDegrees = 5.0f;
constexpr int kListRows = 10;
constexpr float kListWidth = 800.0f;
// A page of up to nine rows around the local player, today's scores; the last two numbers
// are the creation options the score submissions send too.
constexpr int32_t kPageStart = -5;
constexpr int32_t kPageEnd = 4;
constexpr int32_t kPageTimeSpan = 0;
constexpr int32_t kCreateOption = 2;
constexpr int32_t kSecondCreateOption = 0;
constexpr float kButtonSpacing = 50.0f;

} // namespace

ZUIArcadePanel* ZUIArcadePanel::create() {
    return Scena::createObject<ZUIArcadePanel>();
}

ZUIArcadePanel::~ZUIArcadePanel() {
    // A panel made but never shown never exits, and the registry must not keep it.
    RLM::RemoveLayoutable(this);
}

// The order matters: the mode items must exist before the menu is created from them, and Layout
// comes last because it returns early while a node is missing. A child that could not be made does
// not fail init; the panel is then left without a layout.
bool ZUIArcadePanel::init() {
    if (!Node::init()) {
        return false;
    }
    SetupBackground();
    SetupRotateButtonProperties();
    SetupRotateMenu();
    SetupSocialOnlyCheckbox();
    SetupBackButton();
    RLM::AddLayoutable(this);
    Layout();
    return true;
}

void ZUIArcadePanel::SetupBackground() {
    m_background = Scena::DrawNode::create(2.0f);
    if (m_background != nullptr) {
        m_background->drawPolygon(
            {{20.667f, 0.0f}, {39.333f, 1050.69f}, {967.333f, 1050.69f}, {994.0f, 18.115f}},
            kShadowColour, kOutlineWidth, kShadowColour);
        // Drawn after the shadow so that the face covers it, leaving the shadow visible along the
        // lower and right edges.
        m_background->drawPolygon(
            {{0.0f, 28.082f}, {37.333f, 1076.5f}, {939.021f, 1077.77f}, {966.059f, 44.193f}},
            kFaceColour, kOutlineWidth, kFaceColour);
        // The size is that of the shadow polygon. The face reaches up to 1077.77, about 27 units
        // above this box, and Layout measures by the box alone.
        m_background->setContentSize(Scena::Size(994.0f, 1050.69f));
        m_background->setAnchorPoint(Scena::Vec2(0.5f, 0.5f));
        addChild(m_background);
    }
    m_title = Scena::Label::createWithTTF("LEADERBOARD", kFont, kTitleSize);
    if (m_title != nullptr) {
        m_title->setTextColor(kTitleColour);
        addChild(m_title);
    }
    m_waitingText = Scena::Label::createWithTTF("Fetching scores...", kFont, kWaitingSize);
    if (m_waitingText != nullptr) {
        // RotateTo goes to absolute angles, so the rocking does not drift. The first swing covers
        // 5 degrees from rest, the later ones 10 degrees from side to side.
        m_waitingText->runAction(Scena::RepeatForever::create(
            Scena::Sequence::create({Scena::RotateTo::create(kRockSeconds, -kRockDegrees),
                                     Scena::RotateTo::create(kRockSeconds, kRockDegrees)})));
        m_waitingText->setTextColor(kWaitingColour);
        m_waitingText->setVisible(true);
        addChild(m_waitingText);
    }
    CreateLeaderboard();
}

// Without a platform leaderboard no callback is set and the list stays empty.
void ZUIArcadePanel::CreateLeaderboard() {
    m_leaderboard = ZUILeaderboard::create(kListRows, kListWidth);
    if (m_leaderboard != nullptr) {
        addChild(m_leaderboard);
    }
    if (g_tpLeaderboard != nullptr) {
        std::weak_ptr<ZUIArcadePanel*> handle = m_handle;
        g_tpLeaderboard->SetOnRecievedLeaderboardCallback(
            [handle](const ThirdParty::LeaderboardElement& page) {
                // The shared pointer owns only a pointer to the panel, not the panel itself.
                // Locking it shows that the panel still exists but does not keep it alive, so
                // pages have to arrive on the thread that destroys the panel.
                if (const std::shared_ptr<ZUIArcadePanel*> panel = handle.lock()) {
                    (*panel)->OnPage(page);
                }
            });
    }
}

void ZUIArcadePanel::SetupRotateButtonProperties() {
    m_modeItems.clear();
    for (std::size_t mode = 0; mode < g_arcadeModes.size(); ++mode) {
        const ArcadeMode& row = g_arcadeModes[mode];
        const std::string leaderboard = row.leaderboard;
        // The first callback runs on a pick, the second when the picked mode is pressed again.
        // Name and index are captured by value because the loop's variables are gone by then.
        m_modeItems.push_back({row.title, row.description, row.image,
                               [this, leaderboard] { RequestLeaderboard(leaderboard); },
                               [this, mode] { Play(mode); }});
    }
}

void ZUIArcadePanel::SetupRotateMenu() {
    m_rotateMenu = ZUIRotateButtonMenu::create(m_modeItems);
    if (m_rotateMenu != nullptr) {
        addChild(m_rotateMenu);
    }
}

void ZUIArcadePanel::SetupSocialOnlyCheckbox() {
    m_friendsCaption = Scena::Label::createWithTTF("Show friends only", kFont, kCaptionSize);
    if (m_friendsCaption != nullptr) {
        m_friendsCaption->setTextColor(kCaptionColour);
        addChild(m_friendsCaption);
    }
    m_friendsCheckBox = Scena::CheckBox::create("CheckBox_Normal.png", "CheckBox_Press.png",
                                                "CheckBoxNode_Normal.png", "CheckBox_Disable.png",
                                                "CheckBoxNode_Disabled.png");
    const bool friends = GlobalSettings.leaderboardShowFriends;
    m_wantedPageKind = friends ? kFriendsPage : kAllPlayersPage;
    // Starting both kinds equal leaves the decision in RequestLeaderboard to the title alone. The
    // first request still goes out, as the title "LEADERBOARD" matches none of the modes'
    // leaderboard names.
    m_lastRequestedPageKind = m_wantedPageKind;
    if (m_friendsCheckBox != nullptr) {
        // Set before the listener is attached, so restoring the saved tick does not run
        // OnFriendsOnly.
        m_friendsCheckBox->setSelected(friends);
        m_friendsCheckBox->addEventListener([this](Scena::Ref*, Scena::CheckBox::EventType event) {
            OnFriendsOnly(event == Scena::CheckBox::EventType::Selected);
        });
        addChild(m_friendsCheckBox);
    }
}

void ZUIArcadePanel::SetupBackButton() {
    m_backButton =
        ZUICoreButton::create(g_coreButtons.at(ZUICoreButtonType::Standard), "icon_back.png");
    if (m_backButton != nullptr) {
        addChild(m_backButton);
    }
}

void ZUIArcadePanel::SetBackCallback(const std::function<void()>& callback) {
    if (m_backButton != nullptr) {
        m_backButton->SetCallback(callback);
    }
}

void ZUIArcadePanel::onExit() {
    Node::onExit();
    RLM::RemoveLayoutable(this);
    // OnFriendsOnly changes the setting in memory only; this is where the panel has it stored.
    GlobalSettings.WriteSettings();
}

void ZUIArcadePanel::RequestLeaderboard(const std::string& name) {
    // Recorded before the early returns, because OnPage drops pages whose name differs from the
    // latest pick, including a pick that needs no new request.
    m_requestedLeaderboard = name;
    if (g_tpLeaderboard == nullptr) {
        return;
    }
    // Skips the request when the page is already on show in the wanted kind. With "Ascendo" shown
    // for all players, ticking the box makes the wanted kind 4 against a last kind of 1, so the
    // same name is requested again.
    if (m_title != nullptr && m_title->getString() == name &&
        m_wantedPageKind == m_lastRequestedPageKind) {
        return;
    }
    if (m_waitingText != nullptr) {
        m_waitingText->setVisible(true);
    }
    ThirdParty::LeaderboardFindOrCreateRequest request;
    request.find = {name, kPageStart, kPageEnd, m_wantedPageKind, kPageTimeSpan};
    request.createOption = kCreateOption;
    request.secondCreateOption = kSecondCreateOption;
    // Noted when the request is sent, not when the page arrives.
    m_lastRequestedPageKind = m_wantedPageKind;
    g_tpLeaderboard->RequestOrCreateLeaderboard(request);
}

void ZUIArcadePanel::OnPage(const ThirdParty::LeaderboardElement& page) {
    // Hidden before the name is checked, since a late page may be the only one coming. If A is on
    // show and the player picks B and then A again, the second pick sends nothing; B's page then
    // ends the waiting text and is dropped below.
    if (m_waitingText != nullptr) {
        m_waitingText->setVisible(false);
    }
    if (page.leaderboardName != m_requestedLeaderboard) {
        return;
    }
    if (m_title != nullptr) {
        m_title->setString(page.leaderboardName);
    }
    if (m_leaderboard == nullptr) {
        return;
    }
    // SetLeaderboardEntries adds rows without removing old ones, so the list is emptied first. An
    // empty page therefore leaves only the headings.
    m_leaderboard->Clear();
    if (!page.entries.empty()) {
        std::vector<ThirdParty::LeaderboardEntry> rows;
        for (const auto& ranked : page.entries) {
            // The keys are dropped; the order in which the entries are walked becomes the order
            // from top to bottom.
            rows.push_back(ranked.second);
        }
        m_leaderboard->SetLeaderboardEntries(rows);
    }
}

void ZUIArcadePanel::OnFriendsOnly(bool selected) {
    // The kind has to change before the refresh, so that a request made during it already carries
    // the new kind and is not skipped as a repeat.
    m_wantedPageKind = selected ? kFriendsPage : kAllPlayersPage;
    GlobalSettings.leaderboardShowFriends = selected;
    if (m_rotateMenu != nullptr) {
        m_rotateMenu->Refresh();
    }
}

void ZUIArcadePanel::Play(std::size_t mode) {
    // The index is not checked; it comes from the loop over the same table in
    // SetupRotateButtonProperties.
    const ArcadeMode& row = g_arcadeModes[mode];
    Scena::Scene* scene = nullptr;
    switch (row.play) {
    case ArcadeMode::Play::Ascendo:
        // Calling an empty std::function throws, so an unset creator is passed over and the scene
        // stays null.
        if (g_arcadeSceneCreators.ascendo) {
            scene = g_arcadeSceneCreators.ascendo(row.map, row.leaderboard);
        }
        break;
    case ArcadeMode::Play::RussianDance:
        if (g_arcadeSceneCreators.russianDance) {
            scene = g_arcadeSceneCreators.russianDance();
        }
        break;
    case ArcadeMode::Play::SpeedRun:
        // A new run from the first story floor, with nothing carried over.
        if (g_arcadeSceneCreators.speedRun) {
            scene = g_arcadeSceneCreators.speedRun(0, 0, 0);
        }
        break;
    }
    // A mode that cannot start leaves the panel as it is; the hop logs it.
    ReplaceRunningScene(scene, {SceneHop::Kind::Fade, kPlayFadeSeconds},
                        std::string("arcade mode ") + row.title);
}

// Coordinates are relative to the panel's centre, so the visible area runs from minus half to plus
// half. Each node is scaled before its bounding box is read, and later nodes are placed from
// earlier ones: background, title, then the list and the waiting text.
void ZUIArcadePanel::Layout() {
    m_visibleSize = RLM::GetStandardScaledVisibleSize();
    m_halfSize = Scena::Size(m_visibleSize.width / 2.0f, m_visibleSize.height / 2.0f);
    const Scena::Size& half = m_halfSize;
    const float r = RLM::GetStandardScaleRatio(1.0f);
    if (m_background == nullptr || m_title == nullptr || m_waitingText == nullptr ||
        m_leaderboard == nullptr || m_rotateMenu == nullptr || m_friendsCaption == nullptr ||
        m_friendsCheckBox == nullptr || m_backButton == nullptr) {
        return;
    }
    m_background->setScale(r);
    const Scena::Size bg = m_background->getBoundingBox().size;
    // With a half size of 1280 by 720 and r = 1, the left edge is at 1280 - 1064 = 216 and the
    // bottom at 130 - 720 = -590, which puts the centre near (713, -64.7). A smaller r raises the
    // bottom edge: r = 0.5 adds 250.
    m_background->setPosition(half.width - 1064.0f * r + bg.width / 2.0f,
                              (1.0f - r) * 500.0f + 130.0f - half.height + bg.height / 2.0f);
    const Scena::Vec2 background = m_background->getPosition();

    m_title->setScale(r);
    const Scena::Size title = m_title->getBoundingBox().size;
    m_title->setPosition(background +
                         Scena::Vec2(0.0f, bg.height / 2.0f - title.height / 2.0f - 30.0f));

    m_waitingText->setScale(r);
    m_waitingText->setPosition(m_title->getPosition() + Scena::Vec2(0.0f, -300.0f));

    m_leaderboard->setScale(r);
    const Scena::Size list = m_leaderboard->getBoundingBox().size;
    // The list's top edge meets the title's bottom edge. Its height is fixed at creation, so the
    // number of rows shown does not move it.
    m_leaderboard->setPosition(m_title->getPosition() +
                               Scena::Vec2(0.0f, -title.height / 2.0f - list.height / 2.0f));

    m_rotateMenu->setScale(r);
    m_rotateMenu->setPositionX(-350.0f * r);

    // The box as it was before this layout scales it.
    const Scena::Size boxBefore = m_friendsCheckBox->getBoundingBox().size;
    m_friendsCaption->setScale(r);
    const Scena::Size caption = m_friendsCaption->getBoundingBox().size;
    m_friendsCaption->setPosition(background +
                                  Scena::Vec2(-boxBefore.width / 2.0f - 10.0f,
                                              -bg.height / 2.0f - caption.height / 2.0f - 15.0f));
    m_friendsCheckBox->setScale(r);
    const Scena::Size box = m_friendsCheckBox->getBoundingBox().size;
    // Placed from the finished caption, leaving a gap of 50 between the caption's right edge and
    // the box.
    m_friendsCheckBox->setPosition(
        m_friendsCaption->getPosition() +
        Scena::Vec2(caption.width / 2.0f + box.width / 2.0f + 50.0f, 0.0f));

    // The button is not scaled by r, so its content size is enough; its edges end 50 units from
    // the top and right of the visible area.
    const Scena::Size& button = m_backButton->getContentSize();
    m_backButton->setPosition(half.width - kButtonSpacing - button.width / 2.0f,
                              half.height - kButtonSpacing - button.height / 2.0f);

    // Standing on its own it centres itself on the screen; once an owner holds it, the owner
    // places it, and a new resolution keeps that place.
    if (getParent() == nullptr) {
        const Scena::Size visible = Scena::Director::getInstance().getVisibleSize();
        setPosition(visible.width / 2.0f, visible.height / 2.0f);
    }
}
