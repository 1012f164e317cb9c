/*
 * Signs the player in over one connection at a time and publishes that connection in
 * g_gameServices. Authenticate either reopens the sign-in screen of the existing connection or
 * builds a new one. The answer comes back through OnSignInFinished, which queues the game's
 * callback and, on success, fetches the player record that GetUsername reads. That record is
 * written in a service callback, hence the mutex around it.
 */
#include "app/services/PlatformAccount.h"

#include "app/services/ClosureQueue.h"
#include "app/services/GameServices.h"
#include "app/services/GameServicesFactory.h"

namespace ThirdParty {

PlatformAccount::PlatformAccount(ClosureQueue& queue, GameServicesFactory& factory)
    : m_queue(queue), m_factory(factory) {}

PlatformAccount::~PlatformAccount() {
    CloseGameService();
}

void PlatformAccount::Authenticate() {
    if (IsAuthenticated()) {
        return;
    }
    if (m_services) {
        m_services->StartAuthorizationUI();
    } else {
        CreateGameService();
    }
    // The count drops again in a queued closure, not in the answer itself, so it is raised in time
    // even when the service answers during the calls above.
    IncrementWork();
}

bool PlatformAccount::IsAuthenticated() const {
    return m_services && m_services->IsAuthorized();
}

void PlatformAccount::SignOut() {
    if (m_services) {
        m_services->SignOut();
    }
}

std::string PlatformAccount::GetUsername() const {
    if (!IsAuthenticated()) {
        return {};
    }
    const std::lock_guard lock(m_mutex);
    return m_player.name;
}

void PlatformAccount::CreateGameService() {
    // The earlier connection, if any, goes first, and with it every answer it still owed.
    CloseGameService();
    m_services = m_factory.Create([this](GameServices& answering, SignInStatus status) {
        OnSignInFinished(answering, status);
    });
    g_gameServices = m_services.get();
    m_services->Connect();
}

void PlatformAccount::CloseGameService() {
    // The global is cleared before the connection is destroyed, and only when it points at this
    // account's own, so it is not left dangling.
    if (g_gameServices == m_services.get()) {
        g_gameServices = nullptr;
    }
    m_services.reset();
}

void PlatformAccount::OnSignInFinished(GameServices& services, SignInStatus status) {
    const AuthResult result =
        status == SignInStatus::Valid ? AuthResult::SignedIn : AuthResult::NotSignedIn;
    m_queue.Push([this, result] {
        if (m_onAuthentication) {
            m_onAuthentication(result);
        }
        DecrementWork();
    });
    if (status == SignInStatus::NotAuthorized) {
        // Counted before the screen is shown: its refusal may be answered at once, here.
        if (m_refusals.fetch_add(1) % 2 == 0) {
            // fetch_add returns the count before this refusal: 0 for the first, which shows the
            // screen, 1 for the second, which does not.
            services.StartAuthorizationUI();
        }
    } else if (status == SignInStatus::Valid) {
        services.FetchSelf([this](ServiceStatus fetched, const ServicePlayer& player) {
            if (IsSuccess(fetched)) {
                const std::lock_guard lock(m_mutex);
                m_player = player;
            }
        });
    }
}

} // namespace ThirdParty
