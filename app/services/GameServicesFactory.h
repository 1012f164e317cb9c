#pragma once

#include "app/services/GameServices.h"

#include <memory>
#include <string>

namespace ThirdParty {

// The platform layer under the game-service wrappers: it is readied once at start-up and
// makes the account's connection. It outlives every connection it makes.
class GameServicesFactory {
public:
    virtual ~GameServicesFactory() = default;

    // Throws AccountSystemException, with the reason for the player, when the platform layer
    // cannot start.
    virtual void Initialize() = 0;
    // The service's name as the settings screens show it.
    virtual std::string GetSystemName() const = 0;
    // A connection that reports every sign-in's outcome to the callback; it signs in once
    // Connect is called.
    virtual std::unique_ptr<GameServices> Create(GameServices::SignInCallback onSignInFinished) = 0;
};

} // namespace ThirdParty
