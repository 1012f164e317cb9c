#pragma once

#include "app/services/ClosureQueue.h"
#include "app/services/GameServices.h"
#include "app/services/PlatformAccountSystem.h"
#include "testsupport/services/ScriptedGameServicesFactory.h"

#include <memory>

namespace ThirdParty::testing {

// A wrapper's world as the account would make it: a connection of the scripted platform layer
// published in g_gameServices, and the wrapper's queue drained by an account system. The
// connection goes before the queue its answers push onto.
struct ScriptedConnection {
    ScriptedConnection() : system(factory) {
        system.AddTaskQueue(&queue);
        services = factory.Create([](GameServices&, SignInStatus) {});
        g_gameServices = services.get();
    }
    ~ScriptedConnection() {
        services.reset();
        g_gameServices = nullptr;
    }
    ScriptedConnection(const ScriptedConnection&) = delete;
    ScriptedConnection& operator=(const ScriptedConnection&) = delete;

    // Lets every answer come, then runs what they queued, here, as a frame would.
    void Settle() {
        factory.WaitForAnswers();
        system.Update(0.0f);
    }

    ScriptedGameServicesFactory factory;
    ClosureQueue queue{"test"};
    PlatformAccountSystem system;
    std::unique_ptr<GameServices> services;
};

} // namespace ThirdParty::testing
