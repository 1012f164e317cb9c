#pragma once

#include "engine/nodes/Node.h"

#include <functional>

class ScrollViewEx;
class ZUICoreButton;
class ZUISkewedRectButton;
namespace Scena {
class DrawNode;
class Label;
} // namespace Scena

// The look of a custom game's waiting room: the room number, the map's card, the scrolling row
// of members, the "Ready!" and "Start" buttons and the back button. Design units, laid out for
// a panel whose origin is the screen's lower-left corner. Main thread only.
class ZUIGameRoomPanel : public Scena::Node {
public:
    static constexpr float kRowHeight = 460.0f;

    ZUIGameRoomPanel() = default;
    ~ZUIGameRoomPanel() override = default;
    using Scena::Node::init;
    bool init() override;
    const char* getTypeName() const override { return "ZUIGameRoomPanel"; }

    void SetBackCallback(const std::function<void()>& callback);

    ZUISkewedRectButton* GetReadyButton() const { return m_readyButton; }
    ZUISkewedRectButton* GetStartButton() const { return m_startButton; }
    ZUICoreButton* GetBackButton() const { return m_backButton; }
    Scena::Label* GetTitleLabel() const { return m_titleLabel; }
    ScrollViewEx* GetPlayerScrollView() const { return m_playerScrollView; }
    Scena::Node* GetPlayerList() const { return m_playerList; }

protected:
    ZUISkewedRectButton* m_readyButton = nullptr;
    ZUISkewedRectButton* m_startButton = nullptr;
    ZUICoreButton* m_backButton = nullptr;
    Scena::Label* m_titleLabel = nullptr;
    Scena::Label* m_mapNameLabel = nullptr;
    Scena::Label* m_playerCountLabel = nullptr;
    Scena::Label* m_descriptionLabel = nullptr;
    ScrollViewEx* m_playerScrollView = nullptr;
    Scena::Node* m_playerList = nullptr;

private:
    void SetupBgElements();
    void SetupPlayerScrollView();
    void SetupButtons();
};
