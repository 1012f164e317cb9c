/*
 * Moves the limited-lives events from the keeper's thread to the main thread. Each Execute only
 * queues a DoExecute, and the progression and the scene are touched in DoExecute alone.
 */
#include "game/scenes/story/LivesCommands.h"

#include "app/SinglePlayerDataKivoFileProcessor.h"
#include "core/session/progression/LevelProgressionManager.h"
#include "core/session/scores/LimitedLivesSK.h"
#include "engine/scenes/Director.h"
#include "game/scenes/story/PlayTestSceneNode.h"

namespace {

// The token is checked when the work runs, not when it is posted, because the scene may go in
// between. The queued lambdas capture a raw this, so they depend on that check.
void PostToMainThread(std::weak_ptr<const bool> alive, std::function<void()> work) {
    Scena::Director::getInstance().getScheduler().runOnMainThread(
        [alive = std::move(alive), work = std::move(work)] {
            if (alive.lock() != nullptr) {
                work();
            }
        });
}

} // namespace

void GameOverCommand::Execute() {
    PostToMainThread(m_alive, [this] { DoExecute(); });
}

void GameOverCommand::DoExecute() {
    m_scene.MarkRunLost();
    if (m_progression != nullptr) {
        m_progression->ResetLimitedLives();
        SinglePlayerDataKivoFileProcessor::Save(*m_progression);
    }
    // On the scene node, so that the delay ends with the node.
    m_scene.RunAfter(PanelDelaySeconds, [scene = &m_scene] { scene->ShowGameOver(); });
}

void OnLifeLostCommand::Execute() {
    const uint32_t lives = m_keeper.GetLives(0);
    PostToMainThread(m_alive, [this, lives] { DoExecute(lives); });
}

void OnLifeLostCommand::DoExecute(uint32_t lives) {
    // Without a progression there is nothing to store or save.
    if (m_progression == nullptr) {
        return;
    }
    m_progression->SetLives(lives);
    SinglePlayerDataKivoFileProcessor::Save(*m_progression);
}
