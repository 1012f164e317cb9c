#pragma once

#include "frontend/screens/story/ZUIStoryPanel.h"

#include <cstdint>

class ZUICustomStoryPanelEx;

// The story panel with its online behaviour: while a lobby connection exists it keeps
// serving it every frame, and its online buttons open the custom story panel of their kind.
// Main thread only.
class ZUIStoryPanelEx : public ZUIStoryPanel {
public:
    // The kinds of the custom story panel, by its own numbering.
    enum class CustomKind : uint8_t { CustomGame = 0, JoinGame = 1, OnlineCoop = 2 };

    static ZUIStoryPanelEx* create();
    bool init() override;
    const char* getTypeName() const override { return "ZUIStoryPanelEx"; }
    void update(float dt) override;

    static constexpr float kSlideSeconds = 0.3f;
    static constexpr float kSlideRate = 3.0f;
    static constexpr float kScreenHeight = 1440.0f;

    void CreateCustomPanel(CustomKind kind);
    void ShowCustomPanel(CustomKind kind);
    ZUICustomStoryPanelEx* GetCustomPanel() const { return m_customPanel; }

private:
    void LeaveCustomPanel();

    ZUICustomStoryPanelEx* m_customPanel = nullptr;
};
