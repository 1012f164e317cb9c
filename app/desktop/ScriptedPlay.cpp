/*
 * Plays a floor frame by frame and turns changes in the game's state into pictures. Each pass of
 * Run gives the inputs that are due, advances the loop one frame, then compares the player, doors,
 * bosses and result panel with what earlier passes recorded. Inputs must go in before the frame
 * that acts on them, and the state is read after it.
 */
#include "app/desktop/ScriptedPlay.h"

#include "core/elements/NumberedElementManager.h"
#include "core/elements/boss/Boss.h"
#include "core/elements/doors/Door.h"
#include "core/elements/traps/TrapManager.h"
#include "core/units/PlayerStateManager.h"
#include "core/units/SteerableUnitManager.h"
#include "core/view/scene/InGameScene.h"
#include "engine/assets/PngWriter.h"
#include "engine/render/FrameLoop.h"
#include "engine/scenes/Director.h"
#include "game/scenes/nodes/MediatedSprite.h"
#include "game/scenes/story/KivoPlayTestScene.h"
#include "game/scenes/story/PlayTestSceneNode.h"

#include <cstdio>
#include <map>
#include <ostream>
#include <stdexcept>

namespace {

constexpr float kTickSeconds = 0.03f;
constexpr float kFrameSeconds = 1.0f / static_cast<float>(ScriptedPlay::FramesPerSecond);
constexpr int kFramesAfterLastInput = 20 * ScriptedPlay::FramesPerSecond;
// The medal result takes half a second to slide in and about another second for its columns
// and title to pop in; the picture waits for all of it.
constexpr int kPanelFrames = 110;
// Must stay above kPanelFrames, or the run would end before the panel's picture is taken.
constexpr int kFramesAfterPanel = 130;

// Null when no scene runs or when the running one is not a play scene.
PlayTestSceneNode* RunningFloor() {
    return dynamic_cast<PlayTestSceneNode*>(Scena::Director::getInstance().getRunningScene());
}

} // namespace

void ScriptedPlay::Picture(Scena::FrameLoop& loop, uint32_t tick, const std::string& moment) {
    Scena::Scene* scene = Scena::Director::getInstance().getRunningScene();
    if (scene == nullptr) {
        throw std::runtime_error("no scene to draw");
    }
    char name[64];
    // The counter goes up before it is used and runs across all moments, so names sort in the
    // order taken: 01-start.png, then perhaps 02-door.png.
    std::snprintf(name, sizeof name, "%02d-%s.png", ++m_taken, moment.c_str());
    const std::filesystem::path file = m_pictures / name;
    Scena::Renderer& renderer = loop.renderer();
    // Draws the scene again for the readback without advancing the game.
    renderer.render(*scene, Scena::Viewport::ofDirector(loop.window().getDrawableSize()));
    if (const std::string error = Scena::PngWriter::write(renderer.readPixels(), file.string());
        !error.empty()) {
        throw std::runtime_error(error);
    }
    m_out << "tick " << tick << ": picture " << file.string() << " (" << moment << ")" << std::endl;
}

int ScriptedPlay::Run(Scena::FrameLoop& loop) {
    // The first scene enters at the end of the first frame, before it has run.
    if (RunningFloor() == nullptr) {
        loop.runFrame(kFrameSeconds);
    }
    PlayTestSceneNode* floor = RunningFloor();
    if (floor == nullptr) {
        throw std::runtime_error("no floor is being played");
    }
    // With a last input at tick 101 this is 3.03 s, or 181 whole frames, plus 1200: the last frame
    // is 1381.
    const int lastFrame =
        static_cast<int>(static_cast<float>(m_inputs.LastTick()) * kTickSeconds / kFrameSeconds) +
        kFramesAfterLastInput;
    Zaro::PlayerState shown = Zaro::PlayerState::None;
    std::map<uint32_t, bool> doors;
    std::map<uint32_t, uint8_t> bossHealth;
    int panelAt = -1;
    int frame = 0;
    for (; frame <= lastFrame; ++frame) {
        // A tick lasts 1.8 frames and the fraction is dropped: frame 10 is in tick 5, frame 11 in
        // tick 6.
        const auto tick =
            static_cast<uint32_t>(static_cast<float>(frame) * kFrameSeconds / kTickSeconds);
        m_inputs.GiveUpTo(*floor, tick);
        if (!loop.runFrame(kFrameSeconds)) {
            break;
        }
        // The frame may have replaced the scene, so the old pointer is only compared here and the
        // loop ends before it is used again.
        if (RunningFloor() != floor) {
            break;
        }
        if (frame == 0) {
            Picture(loop, tick, "start");
        }
        Zaro::ZaroClientInterface& client = floor->GetLocalGame();
        const Zaro::PlayerState state = client.GetSteerableUnitManager()
                                            .GetByIndex(0)
                                            .steerable.GetStateManager()
                                            .GetOvertakeState();
        // Only a change of state counts, so a death state that lasts many frames gives one
        // picture.
        if (state != shown) {
            shown = state;
            if (Zaro::PlayerStateManager::IsDeathState(state)) {
                Picture(loop, tick, "death");
            }
        }
        for (const auto& [number, element] : client.GetNumberedElementManager().GetElements()) {
            if (const auto* door = dynamic_cast<const Zaro::Door*>(element)) {
                const bool opened = door->IsOpened();
                // try_emplace inserts only a number not seen before, so a door already open at
                // first sight gives no picture. Closed, open, open gives one; closing and opening
                // again gives another.
                const auto seen = doors.try_emplace(number, opened);
                if (!seen.second && opened && !seen.first->second) {
                    Picture(loop, tick, "door");
                }
                seen.first->second = opened;
            }
        }
        for (const Zaro::Trap* trap : client.GetTrapManager().GetAllTraps()) {
            if (const auto* boss = dynamic_cast<const Zaro::Boss*>(trap)) {
                // Health is compared with the previous frame's: 3, 3, 2 gives one picture, at the
                // 2. A rise gives none and becomes the new value to fall from.
                const auto seen =
                    bossHealth.try_emplace(boss->GetTrapElement()->trapNumber, boss->GetHealth());
                if (!seen.second && boss->GetHealth() < seen.first->second) {
                    Picture(loop, tick, "boss-hit");
                }
                seen.first->second = boss->GetHealth();
            }
        }
        // Taken once, at the first frame that has a panel, with the player's state from that same
        // frame deciding between won and game over.
        if (panelAt < 0 && floor->GetResultPanel() != nullptr) {
            panelAt = frame;
            // The game-over panel of the limited lives comes to a dead player.
            m_won = Zaro::PlayerStateManager::IsExitState(state);
        }
        // Equality, not at least, keeps this to a single picture.
        if (panelAt >= 0 && frame == panelAt + kPanelFrames) {
            Picture(loop, tick, m_won ? "exit" : "game-over");
        }
        if (panelAt >= 0 && frame >= panelAt + kFramesAfterPanel) {
            break;
        }
    }
    return frame;
}
