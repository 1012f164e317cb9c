#pragma once

namespace ThirdParty {
class GameServicesFactory;
}

// Starts the platform services at launch, on the main thread, before any scene exists: the
// account system, the platform achievements with the achievement manager over them, the
// leaderboards and the account, which starts signing in; then publishes them in the g_tp
// pointers. Services started before are shut down first. When the platform layer cannot
// start, shows "Cannot start Velmora: " and the reason under the title "Fatal Error", leaves
// nothing running and returns false.
//
// Without a factory the services run on the offline platform layer, which never signs in.
// The factory is not owned and outlives the services.
bool InitializeThirdParty();
bool InitializeThirdParty(ThirdParty::GameServicesFactory& factory);

// Shuts the account system down and destroys the services, the achievement manager with them,
// leaving every pointer null and the queues empty. Called when the application ends; nothing
// happens when the services are not running.
void ShutdownThirdParty();
