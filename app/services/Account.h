#pragma once

#include "foundation/utilities/Worker.h"

#include <cstdint>
#include <functional>
#include <string>

namespace ThirdParty {

enum class AuthResult : uint32_t { SignedIn = 0, NotSignedIn = 1 };

// The player's account on the platform's game service. Main thread only; the outcome of each
// sign-in reaches the authentication callback there.
class Account : public Zavediduver::Worker {
public:
    using AuthenticationCallback = std::function<void(AuthResult)>;

    // Starts a sign-in unless the player is signed in.
    virtual void Authenticate() = 0;
    virtual bool IsAuthenticated() const = 0;
    virtual void SignOut() = 0;
    // The signed-in player's name; empty when not signed in.
    virtual std::string GetUsername() const = 0;

    // Replaces the callback set before.
    void SetOnAuthenticationCallback(const AuthenticationCallback& callback) {
        m_onAuthentication = callback;
    }

protected:
    AuthenticationCallback m_onAuthentication;
};

} // namespace ThirdParty
