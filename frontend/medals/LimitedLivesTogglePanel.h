#pragma once

#include "engine/base/Geometry.h"
#include "engine/nodes/Node.h"

#include <cstdint>
#include <string>

class TrophyKivo2D;
class ZUIToggleButton;
namespace Scena {
class DrawNode;
class EventListenerTouchOneByOne;
class Label;
struct Touch;
} // namespace Scena

// A switch for the limited-lives challenge over an orange message strip; touching the strip
// dims the screen and shows a large trophy of the player's limited-lives record with its
// text, and any touch then closes it. While the trophy shows the panel takes every touch.
// Main thread only.
class LimitedLivesTogglePanel : public Scena::Node {
public:
    static constexpr int kIdlePriority = 10;
    static constexpr int kShowingPriority = -1000;

    static LimitedLivesTogglePanel* create();
    ~LimitedLivesTogglePanel() override;
    bool init() override;
    const char* getTypeName() const override { return "LimitedLivesTogglePanel"; }

    void AddTouchEvents();
    ZUIToggleButton* GetToggleButton() const { return m_toggleButton; }
    void ShowLivesRemainingMessage(uint32_t lives);
    void ShowCustomMessage(const std::string& text);
    void SetLivesRecord(uint32_t record) { m_livesRecord = record; }
    void ShowTrophies();
    void CloseTrophies();
    bool OnTouchBegan(Scena::Touch* touch);
    void OnTouchEnded(Scena::Touch* touch);

    // The trophy's big picture for a record.
    static const char* TrophyFrameOf(uint32_t record);

    bool IsShowingTrophies() const { return m_showingTrophies; }
    Scena::EventListenerTouchOneByOne* GetTouchListener() const { return m_touchListener; }
    Scena::DrawNode* GetMessageStrip() const { return m_messageStrip; }
    Scena::Label* GetMessageLabel() const { return m_messageLabel; }
    Scena::DrawNode* GetDimmingLayer() const { return m_dimmingLayer; }
    TrophyKivo2D* GetTrophy() const { return m_trophy; }
    // The strip's box in the panel's space.
    Scena::Rect StripBox() const;

private:
    Scena::EventListenerTouchOneByOne* m_touchListener = nullptr;
    ZUIToggleButton* m_toggleButton = nullptr;
    Scena::DrawNode* m_messageStrip = nullptr;
    Scena::Label* m_messageLabel = nullptr;
    Scena::DrawNode* m_dimmingLayer = nullptr;
    TrophyKivo2D* m_trophy = nullptr;
    uint32_t m_livesRecord = 0;
    bool m_showingTrophies = false;
};
