#pragma once

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"
#include "engine/input/Input.h"
#include "engine/nodes/Node.h"
#include "ui/layout/Layoutable.h"

#include <functional>
#include <string>
#include <vector>

namespace Scena {
class DrawNode;
class Label;
class Sprite;
} // namespace Scena
class ZUICoreButton;

// The menu the play scenes lay over a running level: a computer monitor whose screen is a
// coloured polygon that shows the caller's node, a small tilted panel with a title, three
// icon buttons at the monitor's right (top, middle, bottom) and up to two at its left
// (left-top, left-bottom, made when their icon is set). It answers Escape, Enter and Space on
// key release and takes every touch that its buttons leave, so nothing beneath it hears one.
// Laid out in the 2560 x 1440 units of the front end; its users scale it by the standard
// asset scale. Main thread only.
class ZUIMonitorMenu : public Scena::Node, public Layoutable {
public:
    // The pause menus' titles, one picked at random each time.
    static const std::vector<std::string> RandomMessages;

    static ZUIMonitorMenu* create();
    ~ZUIMonitorMenu() override;

    // Builds the whole menu; false only when a node cannot be made.
    bool init() override;
    const char* getTypeName() const override { return "ZUIMonitorMenu"; }
    void onExit() override;
    void Layout() override;

    // Each replaces that place's button with a new one showing the icon frame, without a
    // callback: set the icon first and the callback after it.
    void SetTopButtonIcon(const std::string& icon);
    void SetMiddleButtonIcon(const std::string& icon);
    void SetBottomButtonIcon(const std::string& icon);
    void SetLeftTopButtonIcon(const std::string& icon, const Scena::Vec2& offset = Scena::Vec2());
    void SetLeftBottomButtonIcon(const std::string& icon);

    // A setter for a button that is not there (removed, or a left button whose icon was never
    // set) changes nothing and says so in the log.
    void SetTopButtonCallback(std::function<void()> callback);
    void SetMiddleButtonCallback(std::function<void()> callback);
    void SetBottomButtonCallback(std::function<void()> callback);
    void SetLeftTopButtonCallback(std::function<void()> callback);
    void SetLeftBottomButtonCallback(std::function<void()> callback);
    void SetESCCallback(std::function<void()> callback);
    void SetReturnSpaceCallback(std::function<void()> callback);

    // Removing a button that is not there changes nothing and says so in the log.
    void RemoveTopButton();
    void RemoveMiddleButton();

    void SetMonitorBackgroundColor(const Scena::Color4B& color);
    // Shows the node at the screen's centre (without removing one shown before) and the
    // title with the text; the menu shows no result columns from then on.
    void InitWithCustomNode(Scena::Node* node, const std::string& title);
    // Replaces the node shown on the screen.
    void SetCustomNode(Scena::Node* node);

    void CreateCoreButtonBackground(ZUICoreButton* button);
    void AddTouchEngulfer();
    void AddKeyboardListener();

    // What the menu shows, for its users and tests; null where there is none.
    ZUICoreButton* GetTopButton() const { return m_topButton; }
    ZUICoreButton* GetMiddleButton() const { return m_middleButton; }
    ZUICoreButton* GetBottomButton() const { return m_bottomButton; }
    ZUICoreButton* GetLeftTopButton() const { return m_leftTopButton; }
    ZUICoreButton* GetLeftBottomButton() const { return m_leftBottomButton; }
    Scena::Sprite* GetMonitor() const { return m_monitor; }
    Scena::Sprite* GetSmallPanel() const { return m_smallPanel; }
    Scena::DrawNode* GetScreen() const { return m_screen; }
    Scena::DrawNode* GetContentLayer() const { return m_contentLayer; }
    Scena::Label* GetTitle() const { return m_title; }
    Scena::Node* GetCustomNode() const { return m_customNode; }
    const std::vector<Scena::Vec2>& GetScreenCorners() const { return m_screenCorners; }
    // Half the screen's width and height, in the screen's space.
    Scena::Vec2 GetScreenCentre() const;

protected:
    // Clears the screen and draws its polygon filled and bordered in the colour.
    void DrawScreen(const Scena::Color4B& color);
    // The menu's resting place: the centre of the visible area moved by the offset.
    static Scena::Vec2 VisibleCentre(const Scena::Vec2& offset);

    std::vector<Scena::Vec2> m_screenCorners;
    Scena::Sprite* m_monitor = nullptr;
    Scena::Sprite* m_smallPanel = nullptr;
    Scena::DrawNode* m_screen = nullptr;
    Scena::DrawNode* m_contentLayer = nullptr;
    Scena::Label* m_title = nullptr;
    ZUICoreButton* m_topButton = nullptr;
    ZUICoreButton* m_middleButton = nullptr;
    ZUICoreButton* m_bottomButton = nullptr;
    ZUICoreButton* m_leftTopButton = nullptr;
    ZUICoreButton* m_leftBottomButton = nullptr;
    std::function<void()> m_escCallback;
    std::function<void()> m_returnSpaceCallback;
    Scena::EventListenerKeyboard* m_keyboardListener = nullptr;
    Scena::Node* m_customNode = nullptr;

private:
    // Replaces the button held in `slot` by a new one with the icon, placed and turned.
    void PlaceButton(ZUICoreButton*& slot, const std::string& icon, const Scena::Vec2& offset,
                     float rotation);
    void SetButtonCallback(ZUICoreButton* button, const char* place,
                           std::function<void()> callback);
    void RemoveButton(ZUICoreButton*& slot, const char* place);
    void OnKeyReleased(Scena::KeyCode key);

    Scena::EventListenerTouchOneByOne* m_touchEngulfer = nullptr;
};
