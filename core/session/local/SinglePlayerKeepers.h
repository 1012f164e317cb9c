#pragma once

namespace Zaro {

class SinglePlayerZaro;

// The death-count and timer keepers a story floor plays with, for the local player, tied to
// the session's server world. Before StartServer.
void AddDeathAndTimerKeepers(SinglePlayerZaro& session);

} // namespace Zaro
