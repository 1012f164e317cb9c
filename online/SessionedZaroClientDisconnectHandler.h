#pragma once

#include "foundation/transport/DisconnectHandler.h"

#include <string>

// The disconnect handler of online story floors: on the main thread, the floor's scene returns
// to the session's menu, if it is still the running scene and the current loader's game
// scene; a drop that arrives after the player left the floor changes nothing. Handle only
// posts, so any thread may call it.
class SessionedZaroClientDisconnectHandler : public Nerio::DisconnectHandler {
public:
    void Handle(const std::string& endpoint, Nerio::DisconnectType type) override;
};
