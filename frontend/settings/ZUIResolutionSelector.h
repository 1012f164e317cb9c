#pragma once

#include "engine/base/Geometry.h"
#include "engine/nodes/Node.h"

#include <array>
#include <cstdint>
#include <string>

namespace Scena {
class Button;
class Label;
} // namespace Scena

// Two arrow-stepper rows: "Window Mode" (the three names of `m_windowStrings`) above
// "Resolution" (the entries of `ValidResolutions` that fit the monitor). Stepping a row
// stores the choice in the settings and applies it; the owner writes the file. The
// resolution row hides while the window is full screen. Main thread only.
class ZUIResolutionSelector : public Scena::Node {
public:
    static const std::array<std::string, 3> m_windowStrings;

    static ZUIResolutionSelector* create();
    ~ZUIResolutionSelector() override;
    bool init() override;
    const char* getTypeName() const override { return "ZUIResolutionSelector"; }

    // The last entry of the list that fits the monitor, -1 when none does.
    static int32_t HighestResolutionIndex(const Scena::Size& monitor);

    std::string GetResolutionString() const;
    void LowerResSelection();
    void IncreaseResSelection();
    void PrevWindowMode();
    void NextWindowMode();
    void SetWindowMode();
    void RefreshWindowModeIndex();
    void DisableResolution();
    void EnableResolution();
    void SetupResolution();
    void SetupContentSize();

    int32_t GetResolutionIndex() const { return m_resolutionIndex; }
    int32_t GetHighestResolutionIndex() const { return m_highestResolutionIndex; }
    int32_t GetWindowModeIndex() const { return m_windowModeIndex; }
    Scena::Button* GetResolutionLeftArrow() const { return m_resolutionLeftArrow; }
    Scena::Button* GetResolutionRightArrow() const { return m_resolutionRightArrow; }
    Scena::Button* GetWindowModeLeftArrow() const { return m_windowModeLeftArrow; }
    Scena::Button* GetWindowModeRightArrow() const { return m_windowModeRightArrow; }
    Scena::Label* GetResolutionLabel() const { return m_resolutionLabel; }
    Scena::Label* GetResolutionTitle() const { return m_resolutionTitle; }
    Scena::Label* GetWindowModeTitle() const { return m_windowModeTitle; }
    Scena::Label* GetWindowModeLabel() const { return m_windowModeLabel; }

private:
    void SetupResLabel();
    void SetupWindowMode();
    // A left and a right arrow, the right one flipped, both added.
    bool SetupArrows(Scena::Button*& left, Scena::Button*& right);
    // Places a row's arrows and value beside its title.
    void PlaceRow(const Scena::Label& title, Scena::Button& left, Scena::Label& value,
                  Scena::Button& right);
    void ShowWindowMode();

    Scena::Button* m_resolutionLeftArrow = nullptr;
    Scena::Button* m_resolutionRightArrow = nullptr;
    Scena::Button* m_windowModeLeftArrow = nullptr;
    Scena::Button* m_windowModeRightArrow = nullptr;
    Scena::Size m_monitorSize;
    int32_t m_highestResolutionIndex = -1;
    Scena::Label* m_resolutionLabel = nullptr;
    int32_t m_resolutionIndex = 0;
    Scena::Label* m_windowModeTitle = nullptr;
    Scena::Label* m_windowModeLabel = nullptr;
    int32_t m_windowModeIndex = 0;
    Scena::Label* m_resolutionTitle = nullptr;
};
