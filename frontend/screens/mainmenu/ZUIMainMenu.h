#pragma once

#include "engine/base/Geometry.h"
#include "engine/nodes/Node.h"

#include <functional>
#include <vector>

class ZUISkewedRectButton;

// The main menu proper: the story, arcade and multiplayer buttons stepping down from left to
// right, which make room for the one the pointer is over. Main thread only.
class ZUIMainMenu : public Scena::Node {
public:
    // Room made for a hovered button, in seconds.
    static constexpr float kMakeRoomSeconds = 0.05f;
    static constexpr float kButtonGap = 50.0f;

    static ZUIMainMenu* create();
    bool init() override;
    const char* getTypeName() const override { return "ZUIMainMenu"; }

    void SetStoryCallback(std::function<void()> callback);
    void SetArcadeCallback(std::function<void()> callback);
    void SetMultiplayerCallback(std::function<void()> callback);
    // Moves the other buttons away from the hovered one by a tenth of its width.
    void ExpandButton(Scena::Node* hovered);

    ZUISkewedRectButton* GetStoryButton() const { return m_storyButton; }
    ZUISkewedRectButton* GetArcadeButton() const { return m_arcadeButton; }
    ZUISkewedRectButton* GetMultiplayerButton() const { return m_multiplayerButton; }
    // Story, arcade, multiplayer.
    const std::vector<ZUISkewedRectButton*>& GetButtons() const { return m_buttons; }
    const std::vector<Scena::Vec2>& GetHomePositions() const { return m_homePositions; }

private:
    bool AddFace(ZUISkewedRectButton* button, const char* text, const char* silhouette);
    void ReturnOthersHome(const Scena::Node* hovered);

    std::vector<ZUISkewedRectButton*> m_buttons;
    std::vector<Scena::Vec2> m_homePositions;
    ZUISkewedRectButton* m_storyButton = nullptr;
    ZUISkewedRectButton* m_arcadeButton = nullptr;
    ZUISkewedRectButton* m_multiplayerButton = nullptr;
};
