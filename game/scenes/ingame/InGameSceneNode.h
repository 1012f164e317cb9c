#pragma once

#include "app/InGameSceneNodeInterface.h"
#include "engine/input/Input.h"
#include "engine/scenes/Scene.h"
#include "foundation/geometry/FPoint.h"

#include <memory>
#include <vector>

namespace Zaro {
class InGameScene;
}

class KivoNodeMediator;
class ZUIControlOverlay;
class ZUIJoystickOverlay;

// The engine scene every play mode derives from: it owns the level's in-game scene and the
// root mediator, runs the in-game scene once per frame, turns keys, touches (and the mouse,
// which the desktop delivers as a touch) and the on-screen joystick into the core scene's
// inputs, sets the controls up from the settings, and holds the pause lock and the pause
// menu's slide-away. Main thread only.
class InGameSceneNode : public Scena::Scene, public InGameSceneNodeInterface {
public:
    static constexpr int kOverlayZOrder = 10;
    static constexpr float kPauseSlideSeconds = 0.2f;

    InGameSceneNode();
    // The in-game scene goes before the root mediator it was built over.
    ~InGameSceneNode() override;

    void update(float seconds) override;

    // Opens the mode's pause menu (or its equivalent).
    void EscPressed() override = 0;
    virtual bool OnKeyPressed(Scena::KeyCode key);
    virtual bool OnKeyReleased(Scena::KeyCode key);
    virtual void RPressed() {}
    virtual void QPressed() {}

    // The input of a new play scene: the keyboard, then the touch or joystick controls the
    // settings choose.
    void AddEvents();
    // Locks the pause menu for good and slides an open one away, cancelling whatever it was
    // doing (a resume that was sliding it away resumes nothing).
    void StopPauseMenu();
    void AddTouchListener();
    void AddJoystickOverlay();
    void CreateControlOverlay();
    void OnJoystickPressed();
    void OnJoystickMove(const GeometryLib::FPoint& vector);
    bool OnTouchBegan(const std::vector<Scena::Touch*>& touches);
    bool OnTouchEnded(const std::vector<Scena::Touch*>& touches);

    Zaro::InGameScene* GetInGameScene() const { return m_inGameScene.get(); }
    bool IsPauseLocked() const { return m_pauseLock; }
    Scena::Node* GetPauseMenu() const { return m_pauseMenu; }
    bool HasTouchListener() const { return m_touchListener != nullptr; }
    ZUIJoystickOverlay* GetJoystickOverlay() const { return m_joystick; }
    ZUIControlOverlay* GetControlOverlay() const { return m_controlOverlay; }

protected:
    KivoNodeMediator* GetRoot() const { return m_root.get(); }
    void SetRoot(std::unique_ptr<KivoNodeMediator> root);
    void SetInGameScene(std::unique_ptr<Zaro::InGameScene> scene);
    // Deletes the in-game scene now, before what it points at (the mode's client) goes.
    void DestroyInGameScene();
    void SetPauseLock(bool locked) { m_pauseLock = locked; }
    void SetPauseMenu(Scena::Node* menu) { m_pauseMenu = menu; }

private:
    void RemoveTouchListener();
    void RemoveJoystickOverlay();
    void OnTouchSelected();

    Scena::EventListenerTouchAllAtOnce* m_touchListener = nullptr;
    Scena::EventListenerKeyboard* m_keyboardListener = nullptr;
    std::unique_ptr<KivoNodeMediator> m_root;
    std::unique_ptr<Zaro::InGameScene> m_inGameScene;
    ZUIJoystickOverlay* m_joystick = nullptr;
    ZUIControlOverlay* m_controlOverlay = nullptr;
    Scena::Node* m_pauseMenu = nullptr;
    bool m_pauseLock = false;
};
