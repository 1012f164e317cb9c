/*
 * Builds the two selector rows and turns arrow clicks into index changes that are passed on to
 * GlobalSettings. The resolution row is laid out first, because the window mode row is placed
 * relative to its title and the content size is measured from both. Each row is driven by its
 * index, with the label text derived from it. The window mode index also decides whether the
 * resolution row can be seen and used.
 */
#include "frontend/settings/ZUIResolutionSelector.h"

#include "app/ValidResolutions.h"
#include "app/ZUISettings.h"
#include "engine/nodes/Label.h"
#include "engine/widgets/Button.h"
#include "ui/layout/RLM.h"

#include <cstddef>

namespace {

const char* const kFont = "fonts/riffic.ttf";
constexpr float kFontSize = 100.0f;
constexpr Scena::Color4B kTextColor{51, 51, 51, 255};
const char* const kArrowNormal = "Triangle_Button_Normal.png";
const char* const kArrowPressed = "Triangle_Button_Pressed.png";
constexpr float kTitleToArrow = 70.0f;
constexpr float kArrowToValue = 375.0f;
constexpr float kArrowToArrow = 770.0f;
constexpr float kRowGap = 50.0f;
// Has to match the number of entries in m_windowStrings and the cases in RefreshWindowModeIndex.
constexpr int32_t kWindowModes = 3;

Scena::Label* MakeLabel(const std::string& text) {
    Scena::Label* label = Scena::Label::createWithTTF(text, kFont, kFontSize);
    if (label != nullptr) {
        label->setTextColor(kTextColor);
    }
    return label;
}

} // namespace

// The position in this array is the mode number kept in the settings, so reordering the names
// would change what a stored number means.
const std::array<std::string, 3> ZUIResolutionSelector::m_windowStrings{
    "Windowed", "Windowed Full Screen", "Full Screen"};

ZUIResolutionSelector* ZUIResolutionSelector::create() {
    return Scena::createObject<ZUIResolutionSelector>();
}

ZUIResolutionSelector::~ZUIResolutionSelector() = default;

// Stops at the first entry that is too wide or too high, so the list has to run from small to
// large. With 1280 x 720, 1920 x 1080 and 2560 x 1440 on a 1920 x 1080 monitor, the third entry
// fails and the result is 1; an exact match still fits.
int32_t ZUIResolutionSelector::HighestResolutionIndex(const Scena::Size& monitor) {
    for (std::size_t i = 0; i < ValidResolutions.size(); ++i) {
        const auto& [width, height] = ValidResolutions[i];
        if (static_cast<float>(width) > monitor.width ||
            static_cast<float>(height) > monitor.height) {
            return static_cast<int32_t>(i) - 1;
        }
    }
    return static_cast<int32_t>(ValidResolutions.size()) - 1;
}

bool ZUIResolutionSelector::init() {
    if (!Node::init()) {
        return false;
    }
    m_monitorSize = RLM::GetMonitorSize();
    // Read before SetupResLabel, which builds its text from this index.
    m_resolutionIndex = GlobalSettings.resIndex;
    SetupResolution();
    SetupResLabel();
    SetupWindowMode();
    SetupContentSize();
    // Comes last because it shows or hides the resolution widgets and scales the mode label, which
    // must exist by then. It changes only the display and writes nothing to the settings.
    RefreshWindowModeIndex();
    return true;
}

void ZUIResolutionSelector::SetupResolution() {
    m_highestResolutionIndex = HighestResolutionIndex(m_monitorSize);
}

std::string ZUIResolutionSelector::GetResolutionString() const {
    // The settings reader keeps the index within the list; this guards a caller's own.
    if (m_resolutionIndex < 0 ||
        static_cast<std::size_t>(m_resolutionIndex) >= ValidResolutions.size()) {
        return "";
    }
    const auto& [width, height] = ValidResolutions[static_cast<std::size_t>(m_resolutionIndex)];
    return std::to_string(width) + " x " + std::to_string(height);
}

bool ZUIResolutionSelector::SetupArrows(Scena::Button*& left, Scena::Button*& right) {
    left = Scena::Button::create(kArrowNormal, kArrowPressed, kArrowNormal);
    right = Scena::Button::create(kArrowNormal, kArrowPressed, kArrowNormal);
    if (left == nullptr || right == nullptr) {
        return false;
    }
    // One triangle picture serves both directions by mirroring.
    right->setFlippedX(true);
    addChild(left);
    addChild(right);
    return true;
}

// Offsets run from centre to centre, so the title must already be in position. A title 400 wide at
// x 200 with arrows 100 wide puts the left arrow at 200 + 200 + 50 + 70 = 520, the value at 895
// and the right arrow at 520 + 50 + 770 = 1340. The value's width plays no part, so a new text
// does not move the arrows.
void ZUIResolutionSelector::PlaceRow(const Scena::Label& title, Scena::Button& left,
                                     Scena::Label& value, Scena::Button& right) {
    left.setPosition(title.getPosition() +
                     Scena::Vec2(title.getContentSize().width / 2.0f +
                                     left.getContentSize().width / 2.0f + kTitleToArrow,
                                 0.0f));
    value.setPosition(left.getPosition() + Scena::Vec2(kArrowToValue, 0.0f));
    right.setPosition(left.getPosition() +
                      Scena::Vec2(right.getContentSize().width / 2.0f + kArrowToArrow, 0.0f));
}

void ZUIResolutionSelector::SetupResLabel() {
    if (!SetupArrows(m_resolutionLeftArrow, m_resolutionRightArrow)) {
        return;
    }
    // The callbacks hold a plain this, so the arrows, which are children of this node, must not
    // outlive it.
    m_resolutionLeftArrow->addClickEventListener([this](Scena::Ref*) { LowerResSelection(); });
    m_resolutionRightArrow->addClickEventListener([this](Scena::Ref*) { IncreaseResSelection(); });
    m_resolutionTitle = MakeLabel("Resolution");
    m_resolutionLabel = MakeLabel(GetResolutionString());
    if (m_resolutionTitle == nullptr || m_resolutionLabel == nullptr) {
        return;
    }
    addChild(m_resolutionTitle);
    addChild(m_resolutionLabel);
    const Scena::Size& title = m_resolutionTitle->getContentSize();
    // Half the size as position puts the lower left corner of the centred title at the origin,
    // from which SetupContentSize measures.
    m_resolutionTitle->setPosition(title.width / 2.0f, title.height / 2.0f);
    PlaceRow(*m_resolutionTitle, *m_resolutionLeftArrow, *m_resolutionLabel,
             *m_resolutionRightArrow);
}

void ZUIResolutionSelector::SetupWindowMode() {
    m_windowModeTitle = MakeLabel("Window Mode");
    if (m_windowModeTitle == nullptr || m_resolutionTitle == nullptr) {
        return;
    }
    addChild(m_windowModeTitle);
    const Scena::Size& title = m_windowModeTitle->getContentSize();
    // Stacks upwards, leaving kRowGap between the titles: with both 100 high and the lower one at
    // y 50, this one goes to 50 + 50 + 50 + 50 = 200.
    m_windowModeTitle->setPosition(title.width / 2.0f,
                                   m_resolutionTitle->getPositionY() +
                                       m_resolutionTitle->getContentSize().height / 2.0f +
                                       title.height / 2.0f + kRowGap);
    if (!SetupArrows(m_windowModeLeftArrow, m_windowModeRightArrow)) {
        return;
    }
    m_windowModeLeftArrow->addClickEventListener([this](Scena::Ref*) { PrevWindowMode(); });
    m_windowModeRightArrow->addClickEventListener([this](Scena::Ref*) { NextWindowMode(); });
    m_windowModeIndex = GlobalSettings.windowMode;
    // A stored mode outside 0 to 2 starts with an empty label instead of a name.
    const bool known = m_windowModeIndex >= 0 && m_windowModeIndex < kWindowModes;
    m_windowModeLabel =
        MakeLabel(known ? m_windowStrings[static_cast<std::size_t>(m_windowModeIndex)] : "");
    if (m_windowModeLabel == nullptr) {
        return;
    }
    addChild(m_windowModeLabel);
    PlaceRow(*m_windowModeTitle, *m_windowModeLeftArrow, *m_windowModeLabel,
             *m_windowModeRightArrow);
}

void ZUIResolutionSelector::SetupContentSize() {
    if (m_resolutionRightArrow == nullptr || m_windowModeTitle == nullptr) {
        return;
    }
    // Needs both rows in place. The width ends half an arrow beyond the right arrow's edge, and
    // the height ends at the top of the upper title.
    setContentSize(
        {m_resolutionRightArrow->getPositionX() + m_resolutionRightArrow->getContentSize().width,
         m_windowModeTitle->getPositionY() + m_windowModeTitle->getContentSize().height / 2.0f});
    setAnchorPoint({0.5f, 0.5f});
}

// Stops at the first entry without wrapping, and the settings are called only after a real step.
void ZUIResolutionSelector::LowerResSelection() {
    if (m_resolutionIndex <= 0) {
        return;
    }
    --m_resolutionIndex;
    if (m_resolutionLabel != nullptr) {
        m_resolutionLabel->setString(GetResolutionString());
    }
    GlobalSettings.SetResolution(m_resolutionIndex);
}

void ZUIResolutionSelector::IncreaseResSelection() {
    // Also stops when no entry fits and the highest index is -1, or when the stored index already
    // lies above the highest.
    if (m_resolutionIndex >= m_highestResolutionIndex) {
        return;
    }
    ++m_resolutionIndex;
    if (m_resolutionLabel != nullptr) {
        m_resolutionLabel->setString(GetResolutionString());
    }
    GlobalSettings.SetResolution(m_resolutionIndex);
}

// Shared end of both mode steps; the caller has already moved the index. The display is updated
// before the settings receive the mode.
void ZUIResolutionSelector::ShowWindowMode() {
    if (m_windowModeLabel != nullptr) {
        m_windowModeLabel->setString(m_windowStrings[static_cast<std::size_t>(m_windowModeIndex)]);
    }
    RefreshWindowModeIndex();
    GlobalSettings.SetWindowMode(m_windowModeIndex);
}

void ZUIResolutionSelector::PrevWindowMode() {
    if (m_windowModeIndex <= 0) {
        return;
    }
    --m_windowModeIndex;
    ShowWindowMode();
}

void ZUIResolutionSelector::NextWindowMode() {
    // Mode 1 may still step to 2, but at 2 the sum 3 reaches the limit and nothing changes.
    if (m_windowModeIndex + 1 >= kWindowModes) {
        return;
    }
    ++m_windowModeIndex;
    ShowWindowMode();
}

// Passes the current mode to the settings again without moving the index or rewriting the label
// text.
void ZUIResolutionSelector::SetWindowMode() {
    RefreshWindowModeIndex();
    GlobalSettings.SetWindowMode(m_windowModeIndex);
}

void ZUIResolutionSelector::RefreshWindowModeIndex() {
    // Reset to full size on each call, so leaving mode 1 undoes its reduction.
    float scale = 1.0f;
    switch (m_windowModeIndex) {
    case 0:
        EnableResolution();
        break;
    case 1:
        DisableResolution();
        // The longest of the three names is halved, as the space between the arrows is fixed.
        scale = 0.5f;
        break;
    case 2:
        DisableResolution();
        break;
    default:
        // An unknown mode leaves the visibility and scale as they were.
        return;
    }
    if (m_windowModeLabel != nullptr) {
        m_windowModeLabel->setScale(scale);
    }
}

// Leaves the resolution index, positions and content size alone, so the row returns unchanged when
// windowed mode is chosen again.
void ZUIResolutionSelector::DisableResolution() {
    for (Scena::Button* arrow : {m_resolutionLeftArrow, m_resolutionRightArrow}) {
        if (arrow != nullptr) {
            arrow->setEnabled(false);
            arrow->setVisible(false);
        }
    }
    for (Scena::Label* label : {m_resolutionLabel, m_resolutionTitle}) {
        if (label != nullptr) {
            label->setVisible(false);
        }
    }
}

// Mirror of DisableResolution: a widget added to the row has to be listed in both, or it would
// stay hidden or stay visible.
void ZUIResolutionSelector::EnableResolution() {
    for (Scena::Button* arrow : {m_resolutionLeftArrow, m_resolutionRightArrow}) {
        if (arrow != nullptr) {
            arrow->setEnabled(true);
            arrow->setVisible(true);
        }
    }
    for (Scena::Label* label : {m_resolutionLabel, m_resolutionTitle}) {
        if (label != nullptr) {
            label->setVisible(true);
        }
    }
}
