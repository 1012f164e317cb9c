#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace Scena {
class Label;
class Node;
} // namespace Scena
class ZUICoreButton;

// The top-left block that every online HUD shows: the menu button, the game's identity
// ("Instance #" and the room password) and the number of players. The nodes are children of
// the HUD that builds the block.
class OnlineHUDHeader {
public:
    // The button runs `*exitProcedure` when it is set; the HUD keeps the function.
    void AddButton(Scena::Node& hud, const std::function<void()>* exitProcedure);
    // "Instance #" and the id, with " (pw: " + password + ")" when there is one; the labels'
    // outlines are `outlineWidth` wide.
    void AddInstanceLabels(Scena::Node& hud, uint32_t instanceId, const std::string& password,
                           int outlineWidth);

    // The button at the top left corner, 20 points in.
    void PlaceButton();
    // Left edge 10 points right of the button, bottom edge level with its centre.
    void RepositionInstanceLabel();
    // "N lab rat playing" for 0 and 1, "N lab rats playing" from 2, under the instance label.
    void UpdatePlayerCountLabel(uint32_t count);

    ZUICoreButton* GetButton() const { return m_button; }
    Scena::Label* GetInstanceLabel() const { return m_instanceLabel; }
    Scena::Label* GetPlayerCountLabel() const { return m_playerCountLabel; }

private:
    ZUICoreButton* m_button = nullptr;
    Scena::Label* m_instanceLabel = nullptr;
    Scena::Label* m_playerCountLabel = nullptr;
};
