#pragma once

#include "app/services/Account.h"
#include "app/services/GameServiceRecords.h"

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>

namespace ThirdParty {

class ClosureQueue;
class GameServices;
class GameServicesFactory;

// The player's account over the platform layer. It makes the connection to the service on its
// first sign-in and publishes it in g_gameServices. The outcome of every sign-in is queued for
// the main thread; after a refusal the sign-in screen is offered again every other time, so a
// player who refuses twice is left alone until the game asks again.
class PlatformAccount : public Account {
public:
    // Neither is owned; both outlive the account.
    PlatformAccount(ClosureQueue& queue, GameServicesFactory& factory);
    // Closes the connection first, so that no answer reaches a destroyed account.
    ~PlatformAccount() override;

    void Authenticate() override;
    bool IsAuthenticated() const override;
    void SignOut() override;
    std::string GetUsername() const override;

    void CreateGameService();

private:
    void CloseGameService();
    // On a thread of the service's; touches nothing of the account but the queue, the refusal
    // count and, under the mutex, the player.
    void OnSignInFinished(GameServices& services, SignInStatus status);

    ClosureQueue& m_queue;
    GameServicesFactory& m_factory;
    std::unique_ptr<GameServices> m_services;
    mutable std::mutex m_mutex;
    ServicePlayer m_player;
    // Refusals answered so far; the sign-in screen follows the even-numbered ones.
    std::atomic<uint32_t> m_refusals{0};
};

} // namespace ThirdParty
