/*
 * Builds the panel's controls and ties them to the global settings. `init` makes a label and
 * slider for each volume and the back button, while the check box and the resolution selector wait
 * for their own public setup calls. Labels and sliders are created, placed through `FramePoint`
 * and added as children by two shared helpers. Listeners pass slider changes straight to
 * `GlobalSettings`, and the settings are written out on a back press and on leaving the scene.
 * Child pointers may be null after a failed creation or a removal.
 */
#include "frontend/settings/ZUISettingsMenu.h"

#include "app/ZUISettings.h"
#include "engine/nodes/Label.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Slider.h"
#include "frontend/settings/ZUIResolutionSelector.h"
#include "ui/buttons/ZUICoreButton.h"
#include "ui/buttons/ZUICoreButtonProperties.h"

namespace {

const char* const kFont = "fonts/riffic.ttf";
constexpr float kFontSize = 100.0f;
constexpr Scena::Color4B kTextColor{51, 51, 51, 255};

const Scena::Vec2 kEffectsLabelAt{633.0f, 540.0f};
const Scena::Vec2 kEffectSliderAt{763.701f, 433.626f};
const Scena::Vec2 kMusicLabelAt{633.0f, 260.0f};
const Scena::Vec2 kMusicSliderAt{763.701f, 162.296f};
const Scena::Vec2 kTouchLabelAt{633.0f, 700.0f};
const Scena::Vec2 kResolutionSelectorAt{633.0f, 860.0f};
constexpr float kCheckboxGap = 300.0f;

} // namespace

const Scena::Size ZUISettingsMenu::m_size{2560.0f, 1440.0f};

ZUISettingsMenu::~ZUISettingsMenu() = default;

Scena::Vec2 ZUISettingsMenu::FramePoint(const Scena::Node& node, const Scena::Vec2& lowerLeft) {
    // Shifts the origin from the frame's corner to its centre, then from the node's corner to its
    // middle, so it suits nodes placed by their centre at scale 1. A 400 x 100 node at (633, 540)
    // goes to x = 633 - 1280 + 200 = -447 and y = 540 - 720 + 50 = -130.
    const Scena::Size& content = node.getContentSize();
    return lowerLeft - Scena::Vec2(m_size.width / 2.0f, m_size.height / 2.0f) +
           Scena::Vec2(content.width / 2.0f, content.height / 2.0f);
}

bool ZUISettingsMenu::init() {
    // A failed base leaves the menu without children. A label, slider or button that can't be made
    // does not fail `init`; its pointer is just null.
    if (!Node::init()) {
        return false;
    }
    SetupEffectSlider();
    SetupMusicSlider();
    SetupBackButton();
    return true;
}

void ZUISettingsMenu::onExit() {
    Node::onExit();
    GlobalSettings.WriteSettings();
}

Scena::Label* ZUISettingsMenu::AddLabel(const char* text, const Scena::Vec2& lowerLeft) {
    Scena::Label* label = Scena::Label::createWithTTF(text, kFont, kFontSize);
    if (label == nullptr) {
        return nullptr;
    }
    label->setTextColor(kTextColor);
    label->setPosition(FramePoint(*label, lowerLeft));
    addChild(label);
    return label;
}

Scena::Slider* ZUISettingsMenu::AddSlider(const Scena::Vec2& lowerLeft, int percent) {
    Scena::Slider* slider = Scena::Slider::create();
    if (slider == nullptr) {
        return nullptr;
    }
    // The textures are loaded before the position is worked out because `FramePoint` reads the
    // content size, so whatever may change that size must come first.
    slider->loadBarTexture("Slider_Back.png");
    slider->loadSlidBallTextures("SliderNode_Normal.png", "SliderNode_Press.png",
                                 "SliderNode_Disable.png");
    slider->loadProgressBarTexture("Slider_PressBar.png");
    // The stored value is set before the caller attaches its listener, so filling in the start
    // value can't be taken for a change by the player.
    slider->setPercent(percent);
    slider->setPosition(FramePoint(*slider, lowerLeft));
    addChild(slider);
    return slider;
}

void ZUISettingsMenu::SetupEffectSlider() {
    m_effectsLabel = AddLabel("Effects Volume", kEffectsLabelAt);
    m_effectSlider = AddSlider(kEffectSliderAt, GlobalSettings.effectVolume);
    if (m_effectSlider != nullptr) {
        // The event type is ignored, as the handler reads the slider's current percent. The
        // listener holds a bare `this`, so the slider must not outlive the menu.
        m_effectSlider->addEventListener(
            [this](Scena::Ref*, Scena::Slider::EventType) { OnEffectsSliderChanged(); });
    }
}

void ZUISettingsMenu::SetupMusicSlider() {
    m_musicLabel = AddLabel("Music Volume", kMusicLabelAt);
    m_musicSlider = AddSlider(kMusicSliderAt, GlobalSettings.musicVolume);
    if (m_musicSlider != nullptr) {
        m_musicSlider->addEventListener(
            [this](Scena::Ref*, Scena::Slider::EventType) { OnMusicSliderChanged(); });
    }
}

void ZUISettingsMenu::SetupBackButton() {
    // The button has no place and no action yet; `SetBackButtonPosition` and `SetBackCallback`
    // supply them.
    m_backButton =
        ZUICoreButton::create(g_coreButtons.at(ZUICoreButtonType::Standard), "icon_back.png");
    if (m_backButton != nullptr) {
        addChild(m_backButton);
    }
}

void ZUISettingsMenu::SetBackCallback(std::function<void()> callback) {
    m_backCallback = std::move(callback);
    if (m_backButton != nullptr) {
        // The button runs `OnBackPressed` rather than the callback itself, so that the settings
        // are written first. Without a button the callback is still stored for a direct
        // `OnBackPressed`.
        m_backButton->SetCallback([this] { OnBackPressed(); });
    }
}

void ZUISettingsMenu::SetBackButtonPosition(const Scena::Vec2& position) {
    if (m_backButton != nullptr) {
        m_backButton->setPosition(position);
    }
}

void ZUISettingsMenu::RemoveBackButton() {
    if (m_backButton == nullptr) {
        return;
    }
    m_backButton->removeFromParentAndCleanup(true);
    // Removal may destroy the button. The null makes later calls on it, a second removal included,
    // do nothing.
    m_backButton = nullptr;
}

void ZUISettingsMenu::SetTouchCheckboxCallback(std::function<void()> onChecked,
                                               std::function<void()> onUnchecked) {
    m_touchOnCallback = std::move(onChecked);
    m_touchOffCallback = std::move(onUnchecked);
}

void ZUISettingsMenu::OnEffectsSliderChanged() {
    // Reads the slider unchecked: the listener exists only on a slider that was made, and a direct
    // caller must make sure of the same.
    GlobalSettings.SetGlobalEffectVolume(m_effectSlider->getPercent());
}

void ZUISettingsMenu::OnMusicSliderChanged() {
    GlobalSettings.SetGlobalMusicVolume(m_musicSlider->getPercent());
}

void ZUISettingsMenu::OnTouchControlTicked(bool selected) {
    // Stored before the callback runs, so the callback already sees the new choice.
    GlobalSettings.enableTouchControls = selected;
    const std::function<void()>& callback = selected ? m_touchOnCallback : m_touchOffCallback;
    if (callback) {
        // The copy stays valid while it runs, even if the call replaces the stored callbacks or
        // removes the menu.
        auto copy = callback;
        copy();
    }
}

void ZUISettingsMenu::OnBackPressed() {
    // Comes before the callback because the members may be gone afterwards.
    GlobalSettings.WriteSettings();
    if (m_backCallback) {
        // A copy: the callback removes this menu.
        auto callback = m_backCallback;
        callback();
    }
}

void ZUISettingsMenu::SetupTouchControlCheckbox() {
    if (m_touchCheckbox != nullptr) {
        return;
    }
    m_touchLabel = AddLabel("Touch Controls", kTouchLabelAt);
    m_touchCheckbox = Scena::CheckBox::create("CheckBox_Normal.png", "CheckBox_Press.png",
                                              "CheckBoxNode_Normal.png", "CheckBox_Disable.png",
                                              "CheckBoxNode_Disabled.png");
    if (m_touchCheckbox == nullptr || m_touchLabel == nullptr) {
        return;
    }
    // The label's position is its middle, so half its width leads to its right edge and the gap
    // goes on from there: a label 600 wide at x = -347 puts the box at -347 + 300 + 300 = 253.
    m_touchCheckbox->setPosition(
        m_touchLabel->getPosition() +
        Scena::Vec2(m_touchLabel->getContentSize().width / 2.0f + kCheckboxGap, 0.0f));
    // Ticked before the listener is added, so showing the saved choice doesn't run the touch
    // callbacks.
    m_touchCheckbox->setSelected(GlobalSettings.enableTouchControls);
    m_touchCheckbox->addEventListener([this](Scena::Ref*, Scena::CheckBox::EventType type) {
        OnTouchControlTicked(type == Scena::CheckBox::EventType::Selected);
    });
    addChild(m_touchCheckbox);
}

void ZUISettingsMenu::SetupResolutionSelector() {
    if (m_resolutionSelector != nullptr) {
        return;
    }
    m_resolutionSelector = ZUIResolutionSelector::create();
    if (m_resolutionSelector == nullptr) {
        return;
    }
    addChild(m_resolutionSelector);
    m_resolutionSelector->setPosition(FramePoint(*m_resolutionSelector, kResolutionSelectorAt));
}
