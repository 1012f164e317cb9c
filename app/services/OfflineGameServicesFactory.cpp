/*
 * Hands out a new OfflineGameServices for every call, moving the sign-in callback into it; the
 * caller owns the result.
 */
#include "app/services/OfflineGameServicesFactory.h"

#include "app/services/OfflineGameServices.h"

#include <utility>

namespace ThirdParty {

std::unique_ptr<GameServices>
OfflineGameServicesFactory::Create(GameServices::SignInCallback onSignInFinished) {
    return std::make_unique<OfflineGameServices>(std::move(onSignInFinished));
}

} // namespace ThirdParty
