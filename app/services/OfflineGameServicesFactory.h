#pragma once

#include "app/services/GameServicesFactory.h"

namespace ThirdParty {

// The platform layer where no game service exists, the default of desktop builds: it always
// starts, and its connections never sign in.
class OfflineGameServicesFactory : public GameServicesFactory {
public:
    void Initialize() override {}
    std::string GetSystemName() const override { return "Offline"; }
    std::unique_ptr<GameServices> Create(GameServices::SignInCallback onSignInFinished) override;
};

} // namespace ThirdParty
