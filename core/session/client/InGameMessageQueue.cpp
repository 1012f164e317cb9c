#include "core/session/client/InGameMessageQueue.h"

namespace Zaro {

std::deque<std::string> g_inGameMessageQueue;

} // namespace Zaro
