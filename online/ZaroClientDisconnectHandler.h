#pragma once

#include "foundation/transport/DisconnectHandler.h"

#include <string>

// The networked game client's own disconnect handler, until a loader gives it another: on the
// main thread, a running custom or quick-join scene returns to the menus; any other running
// scene stops and the multiplayer menu moves in. Handle only posts, so any thread may call it.
class ZaroClientDisconnectHandler : public Nerio::DisconnectHandler {
public:
    void Handle(const std::string& endpoint, Nerio::DisconnectType type) override;
};
