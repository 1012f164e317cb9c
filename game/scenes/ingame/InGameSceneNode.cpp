/*
 * Turns frames, keys, touches and joystick moves into calls on the game scene it owns. That scene
 * can be absent, before it is set or after DestroyInGameScene, so the handlers test for it before
 * use. While the player is spectating, directions and taps switch the watched player instead of
 * giving orders. Map touches and the joystick exclude each other: adding the joystick removes the
 * touch listener, and choosing touch removes the joystick.
 */
#include "game/scenes/ingame/InGameSceneNode.h"

#include "app/ZUISettings.h"
#include "app/services/AccountSystem.h"
#include "app/services/ServiceGlobals.h"
#include "core/session/records/InputID.h"
#include "core/view/scene/InGameScene.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/input/EventDispatcher.h"
#include "engine/scenes/Director.h"
#include "game/scenes/ingame/PauseMenuPlaces.h"
#include "game/scenes/nodes/KivoNodeMediator.h"
#include "game/scenes/nodes/KivoZOrderHelper.h"
#include "ui/controls/ZUIControlOverlay.h"
#include "ui/controls/ZUIJoystickOverlay.h"

using Scena::KeyCode;
using Zaro::InputID;

InGameSceneNode::InGameSceneNode() = default;

InGameSceneNode::~InGameSceneNode() {
    // The scene goes before the root, whatever order the members are declared in, so the root
    // still exists while the scene is torn down.
    m_inGameScene.reset();
    m_root.reset();
}

void InGameSceneNode::SetRoot(std::unique_ptr<KivoNodeMediator> root) {
    m_root = std::move(root);
}

void InGameSceneNode::SetInGameScene(std::unique_ptr<Zaro::InGameScene> scene) {
    m_inGameScene = std::move(scene);
}

void InGameSceneNode::DestroyInGameScene() {
    m_inGameScene.reset();
}

void InGameSceneNode::update(float seconds) {
    if (m_inGameScene != nullptr) {
        m_inGameScene->Update(seconds);
    }
    // Updated outside the scene check, so the account system keeps running after the game scene is
    // destroyed.
    if (g_tpAccountSystem != nullptr) {
        g_tpAccountSystem->Update(seconds);
    }
}

void InGameSceneNode::AddEvents() {
    m_keyboardListener = Scena::EventListenerKeyboard::create();
    m_keyboardListener->onKeyPressed = [this](KeyCode key) { OnKeyPressed(key); };
    m_keyboardListener->onKeyReleased = [this](KeyCode key) { OnKeyReleased(key); };
    getEventDispatcher().addEventListenerWithSceneGraphPriority(m_keyboardListener, this);

    // On a first play alone the overlay stays open and touches steer. With touch controls enabled
    // it is minimized, and if the joystick is enabled too, the early return keeps the lines below
    // from removing that joystick again.
    if (GlobalSettings.firstPlay || GlobalSettings.enableTouchControls) {
        CreateControlOverlay();
        if (GlobalSettings.enableTouchControls) {
            m_controlOverlay->Minimize();
            if (GlobalSettings.enableJoystick) {
                AddJoystickOverlay();
                return;
            }
        }
    }
    RemoveJoystickOverlay();
    AddTouchListener();
}

void InGameSceneNode::AddTouchListener() {
    // Both AddEvents and OnTouchSelected come here; without this test a second listener would
    // deliver each tap twice.
    if (m_touchListener != nullptr) {
        return;
    }
    m_touchListener = Scena::EventListenerTouchAllAtOnce::create();
    m_touchListener->onTouchesBegan = [this](const std::vector<Scena::Touch*>& touches) {
        OnTouchBegan(touches);
    };
    m_touchListener->onTouchesEnded = [this](const std::vector<Scena::Touch*>& touches) {
        OnTouchEnded(touches);
    };
    getEventDispatcher().addEventListenerWithSceneGraphPriority(m_touchListener, this);
}

void InGameSceneNode::RemoveTouchListener() {
    if (m_touchListener != nullptr) {
        getEventDispatcher().removeEventListener(m_touchListener);
        // Cleared so that AddTouchListener sees there is none and can make a new one.
        m_touchListener = nullptr;
    }
}

void InGameSceneNode::RemoveJoystickOverlay() {
    if (m_joystick != nullptr) {
        m_joystick->removeFromParentAndCleanup(true);
        m_joystick = nullptr;
    }
}

void InGameSceneNode::AddJoystickOverlay() {
    // Done first, since a finger on the joystick would otherwise also reach OnTouchBegan and give
    // a move order on the map.
    RemoveTouchListener();
    if (m_joystick != nullptr) {
        return;
    }
    m_joystick = ZUIJoystickOverlay::create();
    if (m_joystick == nullptr) {
        return;
    }
    m_joystick->setScale(0.4f);
    addChild(m_joystick, kOverlayZOrder);
    // The joystick's button does what Space, J and Enter do on a keyboard: it continues the
    // dialogue.
    m_joystick->SetOnButtonPress([this] { OnJoystickPressed(); });
    m_joystick->SetOnMoveCallback([this](GeometryLib::FPoint vector) { OnJoystickMove(vector); });
}

void InGameSceneNode::OnTouchSelected() {
    RemoveJoystickOverlay();
    AddTouchListener();
}

void InGameSceneNode::CreateControlOverlay() {
    m_controlOverlay = ZUIControlOverlay::create();
    if (m_controlOverlay == nullptr) {
        return;
    }
    addChild(m_controlOverlay);
    KivoZOrderHelper::SetLocalZOrder(*m_controlOverlay, kOverlayZOrder);
    m_controlOverlay->setScale(0.4f);
    m_controlOverlay->SetOnJoystickSelectedCallback([this] { AddJoystickOverlay(); });
    m_controlOverlay->SetOnTouchSelectedCallback([this] { OnTouchSelected(); });
}

void InGameSceneNode::OnJoystickPressed() {
    if (m_inGameScene != nullptr) {
        m_inGameScene->KeyDown(InputID::ContinueDialog);
    }
}

void InGameSceneNode::OnJoystickMove(const GeometryLib::FPoint& vector) {
    if (m_inGameScene != nullptr) {
        m_inGameScene->JoystickMove(vector);
    }
}

bool InGameSceneNode::OnTouchBegan(const std::vector<Scena::Touch*>& touches) {
    if (touches.empty() || m_inGameScene == nullptr) {
        return true;
    }
    // Only the first touch of a group counts; further fingers that land with it are ignored.
    const Scena::Vec2 where = touches.front()->location;
    Zaro::SpectatorLooker* spectator = m_inGameScene->GetSpectatorLooker();
    if (spectator != nullptr && spectator->IsSpectating()) {
        // The screen's halves act as two buttons: at a width of 1000 a tap at 500 goes to the
        // previous player and one at 501 to the next. The return below keeps such a tap from
        // becoming a move order.
        if (where.x <= Scena::Director::getInstance().getVisibleSize().width / 2) {
            spectator->Prev();
        } else {
            spectator->Next();
        }
        return true;
    }
    m_inGameScene->MouseDown(GeometryLib::FPoint(where.x, where.y));
    return true;
}

bool InGameSceneNode::OnTouchEnded(const std::vector<Scena::Touch*>&) {
    return true;
}

namespace {

// The step a direction key gives when pressed (its cancel is the next id), and whether it
// follows the next or the previous player while spectating.
struct Direction {
    InputID step;
    bool next;
};

// For a key that is no direction it returns false and leaves the output untouched, so callers must
// check the result before reading it.
bool DirectionOf(KeyCode key, Direction& direction) {
    switch (key) {
    case KeyCode::UpArrow:
    case KeyCode::W:
        direction = {InputID::StepUp, true};
        return true;
    case KeyCode::DownArrow:
    case KeyCode::S:
        direction = {InputID::StepDown, false};
        return true;
    case KeyCode::RightArrow:
    case KeyCode::D:
        direction = {InputID::StepRight, true};
        return true;
    case KeyCode::LeftArrow:
    case KeyCode::A:
        direction = {InputID::StepLeft, false};
        return true;
    default:
        return false;
    }
}

} // namespace

bool InGameSceneNode::OnKeyPressed(KeyCode key) {
    Direction direction{};
    // Only directions act on the press. The other keys are handled in OnKeyReleased, so holding
    // one down does not repeat its action.
    if (m_inGameScene == nullptr || !DirectionOf(key, direction)) {
        return true;
    }
    Zaro::SpectatorLooker* spectator = m_inGameScene->GetSpectatorLooker();
    if (spectator != nullptr && spectator->IsSpectating()) {
        // A press moves one player on or back and sends no step; the release is silent as well
        // while spectating.
        direction.next ? spectator->Next() : spectator->Prev();
        return true;
    }
    m_inGameScene->KeyDown(direction.step);
    return true;
}

bool InGameSceneNode::OnKeyReleased(KeyCode key) {
    Direction direction{};
    if (DirectionOf(key, direction)) {
        Zaro::SpectatorLooker* spectator =
            m_inGameScene == nullptr ? nullptr : m_inGameScene->GetSpectatorLooker();
        if (m_inGameScene != nullptr && (spectator == nullptr || !spectator->IsSpectating())) {
            // The cancel is found by adding one to the step, so InputID must keep each cancel
            // directly behind its step. Reordering the ids would still compile but send the wrong
            // input on release.
            m_inGameScene->KeyDown(static_cast<InputID>(static_cast<uint8_t>(direction.step) + 1));
        }
        return true;
    }
    switch (key) {
    case KeyCode::Space:
    case KeyCode::J:
    case KeyCode::Enter:
        if (m_inGameScene != nullptr) {
            m_inGameScene->KeyDown(InputID::ContinueDialog);
        }
        break;
    case KeyCode::Escape:
    case KeyCode::Back:
        // Escape, Q and R are passed on without a scene check here, so their handlers can be
        // entered when there is no game scene.
        EscPressed();
        break;
    case KeyCode::Q:
        QPressed();
        break;
    case KeyCode::R:
        RPressed();
        break;
    default:
        break;
    }
    return true;
}

void InGameSceneNode::StopPauseMenu() {
    // Set before the menu is looked at, so the lock also holds when no menu is open.
    m_pauseLock = true;
    if (m_pauseMenu == nullptr) {
        return;
    }
    Scena::Node* menu = m_pauseMenu;
    // The field is cleared at once although the menu stays on screen while it slides. Other code
    // then sees no open menu, and a second call returns early instead of restarting the slide; the
    // local pointer serves the rest of this method.
    m_pauseMenu = nullptr;
    // A resume may be sliding the menu away: its callback, which would unlock the pause and
    // run the game on, must not fire once the play has ended.
    menu->stopAllActions();
    // Must follow stopAllActions, which would otherwise cancel this slide too. The menu moves back
    // to its starting place and then removes itself, so nothing has to keep track of it.
    menu->runAction(
        Scena::Sequence::create({Scena::MoveTo::create(kPauseSlideSeconds, PauseMenuStart(*this)),
                                 Scena::RemoveSelf::create()}));
}
