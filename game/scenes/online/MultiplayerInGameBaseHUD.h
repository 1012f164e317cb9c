#pragma once

#include "ui/layout/Layoutable.h"

#include <functional>
#include <string>
#include <utility>

// What the online scene and its game notifier ask of whichever HUD the game shows: players
// joining and leaving, the session's identity, and the action of the HUD's menu button.
class MultiplayerInGameBaseHUD : public Layoutable {
public:
    virtual void AddPlayer(unsigned int clientId) = 0;
    virtual void RemovePlayer(unsigned int clientId) = 0;
    virtual void SetSessionedInfo(unsigned int, unsigned int, const std::string&) {}

    // Run by the menu button; empty until the in-game scene sets it.
    void SetExitProcedure(std::function<void()> procedure) {
        m_exitProcedure = std::move(procedure);
    }

protected:
    std::function<void()> m_exitProcedure;
};
