#pragma once

#include "core/session/records/PlayerInfo.h"
#include "engine/input/Input.h"
#include "engine/nodes/Node.h"

#include <functional>

namespace Scena {
class Button;
class Label;
class LayerColor;
class Sprite;
} // namespace Scena

// The control-scheme picker shown over a level. On a phone or tablet it asks for touch
// control or the on-screen joystick, then folds into two small buttons in the top-left
// corner through which the scheme can be switched for the rest of the level. On a desktop it
// shows the keyboard, mouse and shortcut keys and goes at the first touch end or key release.
// The choice lands in the settings record, which is written when the overlay leaves the
// scene. Laid out in 2560 x 1440 units, for a scale of 0.4. Main thread only.
class ZUIControlOverlay : public Scena::Node {
public:
    static ZUIControlOverlay* create();
    // Builds the variant of this build's platform.
    bool init() override;
    // Builds the variant of a platform code: the picker when touch controls are on, else the
    // picker for codes 2, 4 and 5 and the information screen for 0, 1, 3 and 6. Throws
    // std::runtime_error "Unsupported control platform" for a code above 6.
    bool InitForPlatform(Zaro::PlayerSystemPlatform platform);
    const char* getTypeName() const override { return "ZUIControlOverlay"; }
    // Clears "FIRST_PLAY" and writes the settings.
    void onExit() override;

    void SetOnJoystickSelectedCallback(std::function<void()> callback) {
        m_joystickSelectedCallback = std::move(callback);
    }
    void SetOnTouchSelectedCallback(std::function<void()> callback) {
        m_touchSelectedCallback = std::move(callback);
    }
    // Folds the picker into the corner pair; once folded it stays so.
    void Minimize();
    // Puts the triangle on the middle of the selected button's top edge, once folded.
    void SetSelectorTriangle();
    void SetTouch();
    void SetJoystick();
    void CreateBackground();
    void SetupMobile();
    void SetupDesktop();
    void CreateShortcutKeys();

    const Scena::Vec2& GetFoldAnchor() const { return m_foldAnchor; }
    Scena::Button* GetTouchButton() const { return m_touchButton; }
    Scena::Button* GetJoystickButton() const { return m_joystickButton; }
    Scena::Sprite* GetSelectorTriangle() const { return m_selectorTriangle; }
    bool IsMinimized() const { return m_selectorTriangle != nullptr; }

private:
    // What releasing one of the picker's buttons does; joystick tells which.
    void Pick(bool joystick);
    Scena::Button* CreatePickerButton(const char* frame, const Scena::Vec2& lowerLeft,
                                      bool joystick);
    void FoldButton(Scena::Button* button, float towards);

    Scena::LayerColor* m_background = nullptr;
    Scena::Button* m_touchButton = nullptr;
    Scena::Button* m_joystickButton = nullptr;
    Scena::Label* m_title = nullptr;
    Scena::Label* m_orLabel = nullptr;
    Scena::Label* m_hint = nullptr;
    Scena::Label* m_touchCaption = nullptr;
    Scena::Label* m_joystickCaption = nullptr;
    Scena::Vec2 m_foldAnchor;
    std::function<void()> m_joystickSelectedCallback;
    std::function<void()> m_touchSelectedCallback;
    Scena::Sprite* m_selectorTriangle = nullptr;
};
