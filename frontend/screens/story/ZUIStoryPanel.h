#pragma once

#include "engine/base/Geometry.h"
#include "engine/nodes/Node.h"
#include "ui/layout/Layoutable.h"

#include <functional>

class ZUICoreButton;
class ZUISkewedRectButton;

// The story screen to the left of the main menu: SINGLE PLAYER, which leaves for the level
// select, the three online ways into a shared story (online co-op, custom game, join game)
// and the back button in the top-right corner. The buttons stand where the 2560-wide design
// picture puts them, shrunk and lifted on screens narrower than 16:9. Design units, origin
// at the screen's centre. Main thread only.
class ZUIStoryPanel : public Scena::Node, public Layoutable {
public:
    static constexpr float kSingleLabelSize = 140.0f;
    static constexpr float kSmallLabelSize = 110.0f;
    static constexpr float kCornerSpacing = 50.0f;

    ~ZUIStoryPanel() override;
    using Scena::Node::init;
    bool init() override;
    const char* getTypeName() const override { return "ZUIStoryPanel"; }
    void onExit() override;
    void Layout() override;

    void SetBackCallback(std::function<void()> callback);

    ZUISkewedRectButton* GetSinglePlayerButton() const { return m_singlePlayerButton; }
    ZUISkewedRectButton* GetOnlineCoopButton() const { return m_onlineCoopButton; }
    ZUISkewedRectButton* GetCustomGameButton() const { return m_customGameButton; }
    ZUISkewedRectButton* GetJoinGameButton() const { return m_joinGameButton; }
    ZUICoreButton* GetBackButton() const { return m_backButton; }

protected:
    ZUISkewedRectButton* m_singlePlayerButton = nullptr;
    ZUISkewedRectButton* m_onlineCoopButton = nullptr;
    ZUISkewedRectButton* m_customGameButton = nullptr;
    ZUISkewedRectButton* m_joinGameButton = nullptr;
    ZUICoreButton* m_backButton = nullptr;
    Scena::Size m_visibleSize;
    Scena::Size m_halfSize;
};
