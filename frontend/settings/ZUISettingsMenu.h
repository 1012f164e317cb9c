#pragma once

#include "engine/base/Geometry.h"
#include "engine/nodes/Node.h"

#include <functional>

class ZUICoreButton;
class ZUIResolutionSelector;
namespace Scena {
class CheckBox;
class Label;
class Slider;
} // namespace Scena

// The panel of the two volume sliders. The main menu shows it with its back button; a play
// scene shows it in its pause menu without one. A slider sets its global volume at once; the
// back button and leaving the scene write "settings.ini". The "Touch Controls" check box and
// the resolution selector have builders that no screen calls, so neither is shown. Controls
// are laid out in the frame `m_size`, centred on the menu's origin, each by its lower-left
// corner. Created the engine way (`Scena::createObject<ZUISettingsMenu>()`). Main thread only.
class ZUISettingsMenu : public Scena::Node {
public:
    static const Scena::Size m_size;

    ~ZUISettingsMenu() override;
    bool init() override;
    const char* getTypeName() const override { return "ZUISettingsMenu"; }
    // A pause menu left after a volume change must not lose it if the game is killed later.
    void onExit() override;

    void SetBackCallback(std::function<void()> callback);
    void SetBackButtonPosition(const Scena::Vec2& position);
    void RemoveBackButton();
    void SetTouchCheckboxCallback(std::function<void()> onChecked,
                                  std::function<void()> onUnchecked);

    void OnEffectsSliderChanged();
    void OnMusicSliderChanged();
    void OnTouchControlTicked(bool selected);
    void OnBackPressed();

    void SetupTouchControlCheckbox();
    void SetupResolutionSelector();

    Scena::Label* GetEffectsLabel() const { return m_effectsLabel; }
    Scena::Label* GetMusicLabel() const { return m_musicLabel; }
    Scena::Label* GetTouchLabel() const { return m_touchLabel; }
    Scena::Slider* GetEffectSlider() const { return m_effectSlider; }
    Scena::Slider* GetMusicSlider() const { return m_musicSlider; }
    Scena::CheckBox* GetTouchCheckbox() const { return m_touchCheckbox; }
    ZUIResolutionSelector* GetResolutionSelector() const { return m_resolutionSelector; }
    ZUICoreButton* GetBackButton() const { return m_backButton; }

    // Where a node whose lower-left corner lies at the frame point goes.
    static Scena::Vec2 FramePoint(const Scena::Node& node, const Scena::Vec2& lowerLeft);

private:
    void SetupEffectSlider();
    void SetupMusicSlider();
    void SetupBackButton();
    Scena::Label* AddLabel(const char* text, const Scena::Vec2& lowerLeft);
    Scena::Slider* AddSlider(const Scena::Vec2& lowerLeft, int percent);

    Scena::Label* m_effectsLabel = nullptr;
    Scena::Label* m_musicLabel = nullptr;
    Scena::Label* m_touchLabel = nullptr;
    Scena::Slider* m_effectSlider = nullptr;
    Scena::Slider* m_musicSlider = nullptr;
    Scena::CheckBox* m_touchCheckbox = nullptr;
    ZUIResolutionSelector* m_resolutionSelector = nullptr;
    ZUICoreButton* m_backButton = nullptr;
    std::function<void()> m_backCallback;
    std::function<void()> m_touchOnCallback;
    std::function<void()> m_touchOffCallback;
};
