#pragma once

#include "core/session/client/ZaroGameNotifier.h"

#include <functional>

namespace Zaro {

class SteerableXDManager;

// The default game notifier: a joining player gets a unit presentation, a leaving one loses
// it, and the end of the game runs the kill callback.
class BaseZaroGameNotifier : public ZaroGameNotifier {
public:
    // The manager is not owned; the callback may be empty.
    BaseZaroGameNotifier(SteerableXDManager& presentations, std::function<void()> killCallback)
        : m_presentations(presentations), m_killCallback(std::move(killCallback)) {}

    void KillGame() override;
    void PlayerEnter(uint32_t clientId) override;
    void PlayerExit(uint32_t clientId) override;

private:
    SteerableXDManager& m_presentations;
    std::function<void()> m_killCallback;
};

} // namespace Zaro
