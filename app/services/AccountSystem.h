#pragma once

#include "foundation/utilities/Updatable.h"

#include <string>

namespace ThirdParty {

// Keeps the platform's game service running and hands its results to the game: its Update,
// called once a frame on the main thread by the menus and the play scenes, runs them there.
class AccountSystem : public Zavediduver::Updatable {
public:
    virtual void Init() = 0;
    virtual void Shutdown() = 0;
    virtual void RestartAppThroughSystem() = 0;
    virtual std::string GetSystemName() const = 0;
};

} // namespace ThirdParty
