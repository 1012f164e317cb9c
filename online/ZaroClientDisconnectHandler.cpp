/*
 * Turns a lost connection, whatever its endpoint or type, into one posted task that chooses the
 * way out.
 */
#include "online/ZaroClientDisconnectHandler.h"

#include "online/OnlineSceneDirector.h"

void ZaroClientDisconnectHandler::Handle(const std::string& /*endpoint*/,
                                         Nerio::DisconnectType /*type*/) {
    PostToSceneDirector(
        "Game connection lost with no scenes to leave", [](OnlineSceneDirector& director) {
            OnlinePlayScene* running = director.GetRunningPlayScene();
            // Looked up when the task runs, not when the connection dropped; null takes the menu
            // path below.
            if (running != nullptr && running->GetKind() == OnlinePlayScene::Kind::Multiplayer) {
                running->ReturnToMenu();
                return;
            }
            director.ShowMultiplayerMenu();
        });
}
