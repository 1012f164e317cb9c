#pragma once

#include "app/services/AccountSystem.h"
#include "foundation/utilities/WorkerGroup.h"

#include <vector>

namespace ThirdParty {

class ClosureQueue;
class GameServicesFactory;

// The account system over the platform layer: it readies the layer and drains the services'
// closure queues on the main thread.
class PlatformAccountSystem : public AccountSystem, public Zavediduver::WorkerGroup {
public:
    // The factory is not owned and outlives the account system.
    explicit PlatformAccountSystem(GameServicesFactory& factory);

    // Drained in the order added; the queues are not owned and outlive the account system.
    void AddTaskQueue(ClosureQueue* queue);

    // Runs every queued closure, queue after queue; a closure pushed while its queue is
    // drained runs in the same pass.
    void Update(float seconds) override;
    // Throws AccountSystemException when the platform layer cannot start.
    void Init() override;
    void Shutdown() override {}
    void RestartAppThroughSystem() override {}
    std::string GetSystemName() const override;

private:
    GameServicesFactory& m_factory;
    std::vector<ClosureQueue*> m_queues;
};

} // namespace ThirdParty
