/*
 * Keeps the notices in one global queue, trimmed after each push: the 33rd line pushes out the
 * first.
 */
#include "core/session/client/InGameMessageQueue.h"

#include <utility>

namespace Zaro {

std::deque<std::string> g_inGameMessageQueue;

void PushInGameMessage(std::string message) {
    g_inGameMessageQueue.push_back(std::move(message));
    while (g_inGameMessageQueue.size() > kInGameMessageLimit) {
        g_inGameMessageQueue.pop_front();
    }
}

} // namespace Zaro
