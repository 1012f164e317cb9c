#pragma once

namespace ZaroLobby {

// The lobby version this client speaks; the lobby's version answer must be exactly this text
// before the client counts as connected.
inline constexpr const char* RequiredLobbyVersion = "1.2.0.1";

} // namespace ZaroLobby
