#pragma once

#include "frontend/screens/story/ZUIStoryPanel.h"

#include <cstdint>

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

    void CreateCustomPanel(CustomKind kind);
    void ShowCustomPanel(CustomKind kind);
};
