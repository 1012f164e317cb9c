/*
 * Builds the story screen's five buttons and places them from measured corner positions. init
 * makes them all, checks them together, wires single player to the level select and registers the
 * panel with RLM; the online buttons get no callback here, and ZUIStoryPanelEx supplies theirs.
 * Layout recomputes every position from the current visible size, so it can be run again at any
 * time after init.
 */
#include "frontend/screens/story/ZUIStoryPanel.h"

#include "app/SceneHop.h"
#include "engine/nodes/Label.h"
#include "frontend/screens/road/ZUISceneCreator.h"
#include "ui/buttons/ZUICoreButton.h"
#include "ui/buttons/ZUICoreButtonProperties.h"
#include "ui/buttons/ZUISkewedRectButton.h"
#include "ui/buttons/ZUISkewedRectButtonProperties.h"
#include "ui/layout/RLM.h"

#include <array>

namespace {

const char* const kFont = "fonts/riffic.ttf";
constexpr SceneHop kLevelSelectHop{SceneHop::Kind::FromTop, 0.4f};

// Gives null if either the button or its label could not be made, which init tests for all buttons
// at once.
ZUISkewedRectButton* MakeButton(ZUISkewedRectButtonTypes row, const char* text, float size) {
    ZUISkewedRectButton* button = ZUISkewedRectButton::create(g_skewedButtons.at(row));
    Scena::Label* label = Scena::Label::createWithTTF(text, kFont, size);
    if (button == nullptr || label == nullptr) {
        return nullptr;
    }
    label->setHorizontalAlignment(Scena::TextHAlignment::Center);
    button->AddSurfaceElement(label);
    const Scena::Size& face = button->getContentSize();
    // The label lies on the button's surface, so half the button's size is the middle of its face.
    label->setPosition(face.width / 2.0f, face.height / 2.0f);
    return button;
}

} // namespace

ZUIStoryPanel::~ZUIStoryPanel() {
    RLM::RemoveLayoutable(this);
}

bool ZUIStoryPanel::init() {
    if (!Node::init()) {
        return false;
    }
    m_backButton =
        ZUICoreButton::create(g_coreButtons.at(ZUICoreButtonType::Standard), "icon_back.png");
    m_singlePlayerButton =
        MakeButton(ZUISkewedRectButtonTypes::StorySinglePlayer, "SINGLE\nPLAYER", kSingleLabelSize);
    m_onlineCoopButton =
        MakeButton(ZUISkewedRectButtonTypes::StoryOnline, "ONLINE\nCO-OP", kSingleLabelSize);
    m_customGameButton =
        MakeButton(ZUISkewedRectButtonTypes::StoryCreateGame, "CUSTOM\nGAME", kSmallLabelSize);
    m_joinGameButton =
        MakeButton(ZUISkewedRectButtonTypes::StoryJoinGame, "JOIN\nGAME", kSmallLabelSize);
    // Past this test Layout and SetBackCallback use the buttons without checking them.
    if (m_backButton == nullptr || m_singlePlayerButton == nullptr ||
        m_onlineCoopButton == nullptr || m_customGameButton == nullptr ||
        m_joinGameButton == nullptr) {
        return false;
    }
    addChild(m_backButton);
    addChild(m_singlePlayerButton);
    addChild(m_onlineCoopButton);
    addChild(m_customGameButton);
    addChild(m_joinGameButton);
    // Captures nothing, so the callback does not depend on this panel while the scene is being
    // replaced.
    m_singlePlayerButton->SetCallback([] {
        ReplaceRunningScene(ZUISceneCreator::CreateSinglePlayerScene(), kLevelSelectHop,
                            "level select");
    });
    RLM::AddLayoutable(this);
    Layout();
    return true;
}

void ZUIStoryPanel::onExit() {
    Node::onExit();
    RLM::RemoveLayoutable(this);
}

void ZUIStoryPanel::SetBackCallback(std::function<void()> callback) {
    m_backButton->SetCallback(std::move(callback));
}

void ZUIStoryPanel::Layout() {
    m_visibleSize = RLM::GetStandardScaledVisibleSize();
    m_halfSize = {m_visibleSize.width / 2.0f, m_visibleSize.height / 2.0f};
    // On a screen wider than the design ratio the skewed buttons are measured from the design
    // picture's left edge, so they stay grouped around the centre instead of drifting out with the
    // screen's edge. Otherwise the visible left edge is used.
    const float x0 = RLM::IsScreenWiderThanDesignRatio()
                         ? RLM::GetStandardScaleDesignResolution().width / 2.0f
                         : m_halfSize.width;
    const Scena::Vec2 a{x0, m_halfSize.height};
    const Scena::Size& back = m_backButton->getContentSize();
    // Uses the real half width, not x0, so the back button keeps to the true corner on wide
    // screens too.
    m_backButton->setPosition(m_halfSize.width - kCornerSpacing - back.width / 2.0f,
                              m_halfSize.height - kCornerSpacing - back.height / 2.0f);

    const float r = RLM::GetStandardScaleRatio(1.0f);
    // Shrinking pulls the corners towards the bottom, and the lift makes up for part of that. With
    // r = 1 it is 0; with r = 0.8 it is 100, and the single player corner moves from (113.033,
    // 147.838) to about (90.4, 218.3).
    const float lift = (1.0f - r) * 500.0f;
    const std::array<std::pair<ZUISkewedRectButton*, Scena::Vec2>, 4> corners{{
        {m_singlePlayerButton, {113.033f * r, 147.838f * r + lift}},
        {m_onlineCoopButton, {887.691f * r, 288.976f * r + lift}},
        {m_customGameButton, {1767.35f * r, 629.415f * r + lift}},
        {m_joinGameButton, {1723.05f * r, 113.071f * r + lift}},
    }};
    for (const auto& [button, corner] : corners) {
        button->setScale(r);
        // The scale must be set first, because the bounding box includes it. The table holds
        // bottom-left corners, and half the box turns a corner into a centre: with r = 1, a half
        // size of 1280 by 720 and a box of 600 by 400, single player lands at about (-867, -372).
        const Scena::Size box = button->getBoundingBox().size;
        button->setPosition(-a + corner + Scena::Vec2(box.width / 2.0f, box.height / 2.0f));
    }
}
