/*
 * Defers the reaction to a lost floor to the main thread, where scenes may be touched. Scene and
 * loader are looked up when the posted work runs, not when the drop is noticed, so the decision
 * rests on what is running then.
 */
#include "online/SessionedZaroClientDisconnectHandler.h"

#include "online/ConnectionHelpers.h"
#include "online/KivoClientGameLoader.h"
#include "online/OnlineSceneDirector.h"

void SessionedZaroClientDisconnectHandler::Handle(const std::string& /*endpoint*/,
                                                  Nerio::DisconnectType /*type*/) {
    PostToSceneDirector(
        "Session game lost with no scenes to leave", [](OnlineSceneDirector& director) {
            OnlinePlayScene* running = director.GetRunningPlayScene();
            const auto* loader =
                dynamic_cast<const KivoClientGameLoader*>(g_clientGameLoader.get());
            // The kind alone would also match a floor scene that does not belong to the current
            // loader.
            if (running != nullptr && running->GetKind() == OnlinePlayScene::Kind::Sessioned &&
                loader != nullptr && loader->GetGameScene() == running) {
                running->ReturnToMenu();
            }
        });
}
