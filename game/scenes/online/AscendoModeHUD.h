#pragma once

#include "core/elements/states/IMEStates.h"
#include "engine/nodes/Node.h"
#include "game/scenes/online/SimpleNumberScoreManager.h"
#include "ui/layout/Layoutable.h"

#include <string>

namespace Scena {
class Label;
}
namespace Zaro {
class AscendoModeElement;
class AscendoModeState;
} // namespace Zaro

// The overlay of a level-mode map: the level counter at the top left and one big centre text,
// a pulsing "GO!" at the start, a cheer when a level is cleared and "YOU WIN!" at the end,
// with the win sounds; and the players' star counters, kept equal to the mode's counts. It
// reacts to the mode's state byte once per change, as the game client delivers it.
class AscendoModeHUD : public Scena::Node, public Layoutable {
public:
    // Neither is owned; the state must outlive the HUD. Null when the initialisation fails.
    static AscendoModeHUD* create(const Zaro::AscendoModeElement* element,
                                  const Zaro::AscendoModeState* state);
    // Through `create`.
    AscendoModeHUD(const Zaro::AscendoModeElement* element, const Zaro::AscendoModeState* state)
        : m_state(state), m_element(element) {}
    ~AscendoModeHUD() override;

    bool init() override;
    void update(float dt) override;
    void onExit() override;
    void Layout() override;

    unsigned int GetLevelCount() const;
    SimpleNumberScoreManager& GetStarCounters() { return m_starCounters; }

    void PreloadAudio();
    void PlayState(Zaro::EAscendoModeState state);
    void CreateGoText();
    void CreateNextLevelText(const std::string& text);
    void UpdateLevelCount();

    // The mode's map record, kept for the HUD's users; not read here.
    const Zaro::AscendoModeElement* GetElement() const { return m_element; }
    Scena::Label* GetBigLabel() const { return m_bigLabel; }
    Scena::Label* GetLevelLabel() const { return m_levelLabel; }

private:
    const Zaro::AscendoModeState* m_state;
    const Zaro::AscendoModeElement* m_element;
    Zaro::EAscendoModeState m_shownState = Zaro::EAscendoModeState::SettingUp;
    Scena::Label* m_bigLabel = nullptr;
    Scena::Label* m_levelLabel = nullptr;
    SimpleNumberScoreManager m_starCounters;
};

// The level-mode HUD of the running scene, for the result of a level-mode game; null when the
// scene has none. The HUD clears it when it leaves the scene, so it never points at a HUD of
// an earlier scene.
extern AscendoModeHUD* g_ascendoModeHUD;
