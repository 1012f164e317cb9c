#pragma once

#include <deque>
#include <string>

namespace Zaro {

// The join and leave notices of the running game: the client's commands append at the back,
// the in-game message area takes them from the front. Main thread only.
extern std::deque<std::string> g_inGameMessageQueue;

} // namespace Zaro
