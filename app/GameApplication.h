#pragma once

#include "engine/scenes/Application.h"

#include <array>
#include <functional>

namespace Scena {
class Scene;
}
namespace ThirdParty {
class GameServicesFactory;
}

// The game's side of the platform: what the engine calls at launch, when the application
// goes to the background and comes back, and at its end.
//
// Launch, in this order: the platform services (a failure ends the launch, which returns
// false); the window view "Velmora" unless the platform made one; logging, at INFO and above,
// to the rotating files "server_N.log" in the writable folder; "settings.ini" read and
// applied; "achievements.bin", "collectables.bin" and "character.bin" loaded; the 20 sprite
// sheets; the positional audio engine; the first scene. Going to the background pauses the
// audio, takes an online game back to the menus or opens a local play scene's pause menu,
// and stops the frame loop; coming back resumes the audio and the frames, not the game.
// Destruction writes the settings back, shuts the services down and ends logging. Main
// thread only.
class GameApplication : public Scena::Application {
public:
    using SceneFactory = std::function<Scena::Scene*()>;

    static constexpr const char* WindowTitle = "Velmora";
    // Under the writable folder.
    static constexpr const char* LogFileName = "server";
    // Into the sprite-frame cache at launch, in this order.
    static const std::array<const char*, 20> SpriteSheets;
    // The sheets whose pictures are decoded and handed to the GPU at launch: the character,
    // the floors' tiles, the menus and the hats, which the first frames of every first scene
    // draw. The other sheets' pictures are only checked at launch (their header) and decoded
    // the first time one of their frames is drawn, so that memory holds what is shown.
    static const std::array<const char*, 5> SheetsDecodedAtLaunch;

    // `firstScene` makes the scene the launch runs first; `services` is the platform layer
    // the services start on, the offline one when null (not owned; it outlives the
    // application).
    explicit GameApplication(SceneFactory firstScene,
                             ThirdParty::GameServicesFactory* services = nullptr);
    ~GameApplication() override;

    void initContextAttributes() override;
    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;

    // Ending the game from inside it (the main menu's exit button): the platform's handler
    // stops its frame loop, after which the application object is destroyed as at any end,
    // writing the settings. Without a handler the request is logged and nothing ends.
    static void SetEndHandler(std::function<void()> handler);
    static void RequestEnd();

private:
    void StartLogging() const;
    void LoadSpriteSheets() const;

    SceneFactory m_firstScene;
    ThirdParty::GameServicesFactory* m_services;
    // Whether launch read the settings; a launch that failed before must not write the
    // defaults over the player's file.
    bool m_settingsRead = false;
};
