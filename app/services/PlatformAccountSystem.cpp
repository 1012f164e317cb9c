/*
 * Runs on the main thread what the services queued from their own. Each Update empties the queues
 * one after another in the order added, so a closure that pushes onto a queue already passed waits
 * for the next Update.
 */
#include "app/services/PlatformAccountSystem.h"

#include "app/services/ClosureQueue.h"
#include "app/services/GameServicesFactory.h"

namespace ThirdParty {

PlatformAccountSystem::PlatformAccountSystem(GameServicesFactory& factory) : m_factory(factory) {}

void PlatformAccountSystem::AddTaskQueue(ClosureQueue* queue) {
    m_queues.push_back(queue);
}

void PlatformAccountSystem::Update(float) {
    for (ClosureQueue* queue : m_queues) {
        ClosureQueue::Closure closure;
        while (queue->Pop(closure)) {
            // Taken off first, so that a closure may push onto its own queue.
            closure();
            // Releases what the closure captured before the next one is taken.
            closure = nullptr;
        }
    }
}

void PlatformAccountSystem::Init() {
    m_factory.Initialize();
}

std::string PlatformAccountSystem::GetSystemName() const {
    return m_factory.GetSystemName();
}

} // namespace ThirdParty
