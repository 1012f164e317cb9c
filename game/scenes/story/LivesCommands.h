#pragma once

#include "foundation/utilities/Command.h"

#include <cstdint>
#include <memory>

namespace Zaro {
class LevelProgressionManager;
class LimitedLivesSK;
class SinglePlayerZaro;
} // namespace Zaro

class PlayTestSceneNode;

// Whether the scene that posted a piece of work still exists when the main thread gets to
// it: the scene holds the only strong reference, the posted work a weak one.
using SceneLiveness = std::shared_ptr<const bool>;

// Run by the limited-lives keeper on the server thread when the last life is lost. It only
// posts its work to the main thread, where the progression is reset and saved and, 1.5 s
// later, the game-over panel shows; nothing happens once the scene is gone.
class GameOverCommand final : public Zavediduver::Command {
public:
    static constexpr float PanelDelaySeconds = 1.5f;

    // Nothing is owned; the scene outlives the command's own calls, and the token tells the
    // posted work whether it still does.
    GameOverCommand(PlayTestSceneNode& scene, Zaro::LevelProgressionManager* progression,
                    const SceneLiveness& alive)
        : m_scene(scene), m_progression(progression), m_alive(alive) {}

    void Execute() override;
    // On the main thread.
    void DoExecute();

private:
    PlayTestSceneNode& m_scene;
    Zaro::LevelProgressionManager* m_progression;
    std::weak_ptr<const bool> m_alive;
};

// Run by the limited-lives keeper on the server thread when a life is lost and lives remain:
// the lives left are read there, on the keeper's thread, and stored and saved on the main
// thread.
class OnLifeLostCommand final : public Zavediduver::Command {
public:
    OnLifeLostCommand(Zaro::LevelProgressionManager* progression, Zaro::LimitedLivesSK& keeper,
                      const SceneLiveness& alive)
        : m_progression(progression), m_keeper(keeper), m_alive(alive) {}

    void Execute() override;
    void DoExecute(uint32_t lives);

private:
    Zaro::LevelProgressionManager* m_progression;
    Zaro::LimitedLivesSK& m_keeper;
    std::weak_ptr<const bool> m_alive;
};
