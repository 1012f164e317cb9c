#pragma once

#include <cstddef>
#include <deque>
#include <string>

namespace Zaro {

// The join and leave notices of the running game: the client's commands append at the back,
// the in-game message area takes them from the front. Main thread only.
extern std::deque<std::string> g_inGameMessageQueue;

// Lines kept while nothing takes them: the oldest go first.
inline constexpr std::size_t kInGameMessageLimit = 32;

// Appends a notice, dropping the oldest beyond the limit.
void PushInGameMessage(std::string message);

} // namespace Zaro
