#pragma once

#include "core/session/scores/FinalLevelScore.h"
#include "frontend/medals/ZUIMonitorMenu.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Scena {
class FiniteTimeAction;
class Label;
class Sprite;
} // namespace Scena
namespace Zaro {
class LevelStatus;
} // namespace Zaro

// The panel that slides down over a play scene when a story floor ends: the monitor menu
// held by two hands with a face peeking over it, its screen filled with up to four result
// columns (time on the left, deaths in the middle, limited lives and time attack on the
// right), each with this run's medal, its text and what earns the next medal, and for deaths
// and time the floor's previous best. It also serves as the game-over screen of a lost
// limited-lives run and, through the monitor menu's custom node, as the arcade score screen.
// After sliding in it plays its entrance: a bump of the monitor and hands, then the columns
// pop in one node after another, then the title. Main thread only.
class ZUIMedalResult : public ZUIMonitorMenu {
public:
    static ZUIMedalResult* create();

    bool init() override;
    const char* getTypeName() const override { return "ZUIMedalResult"; }
    void Layout() override;

    // One column per final score, in the list's order; `previous` is the floor's status from
    // before this run.
    void InitSinglePlayerMedals(uint32_t floor, const Zaro::LevelStatus& previous,
                                const std::vector<Zaro::FinalLevelScore>& scores);
    void InitSinglePlayerGameOver();

    // Just above the visible area, where the slide down starts and the slide up ends.
    void SetOffScreen();
    // For the caller to run on the panel: the slide into view, then the entrance motion.
    Scena::FiniteTimeAction* PlaySlideDown();
    // For the caller to run on the panel: the slide out of view, then its removal.
    Scena::FiniteTimeAction* PlaySlideUp();
    void PlayMotion();
    void PlayScaleAnim(const std::vector<Scena::Node*>& nodes);
    void HideScreenNodes(const std::vector<Scena::Node*>& nodes);

    Scena::Sprite* CreateRibbon(const std::string& text, float size);
    void CreateDeathMedal(uint32_t floor, const Zaro::LevelStatus& previous,
                          const Zaro::FinalLevelScore& score);
    void CreatePrevDeathMedal(uint32_t floor, const Zaro::LevelStatus& previous);
    void CreateTimerMedal(uint32_t floor, const Zaro::LevelStatus& previous,
                          const Zaro::FinalLevelScore& score);
    void CreatePrevTimerMedal(uint32_t floor, const Zaro::LevelStatus& previous);
    void CreateLimitedLivesMedal(const Zaro::FinalLevelScore& score);
    void CreateTimeAttackMedal();

    Scena::Sprite* GetLeftHand() const { return m_leftHand; }
    Scena::Sprite* GetRightHand() const { return m_rightHand; }
    Scena::Sprite* GetFace() const { return m_face; }
    const std::vector<Scena::Node*>& GetDeathNodes() const { return m_deathNodes; }
    const std::vector<Scena::Node*>& GetTimerNodes() const { return m_timerNodes; }
    const std::vector<Scena::Node*>& GetLimitedLivesNodes() const { return m_limitedLivesNodes; }
    const std::vector<Scena::Node*>& GetTimeAttackNodes() const { return m_timeAttackNodes; }

    // The resting place after the slide down.
    static Scena::Vec2 OnScreenPosition();
    Scena::Vec2 OffScreenPosition() const;

private:
    // This run's column of deaths or time: its panel, the ribbon's text, turn and drop below
    // the panel's top edge, the medal's shift right of the ribbon, the result's text size and
    // the gap added between the result and the next-medal text.
    struct RunColumn {
        int panel;
        const char* ribbon;
        float ribbonRotation;
        float ribbonDrop;
        float medalShift;
        float resultSize;
        float nextGap;
    };
    // A previous-best column: its panel, the medal's inset from the panel's first corner, the
    // text's size and its gap from the medal.
    struct BestColumn {
        int panel;
        Scena::Vec2 medalInset;
        float textSize;
        float gap;
    };
    // Ribbon, medal, result and next-medal text, added to the content layer; empty when a
    // node is missing.
    std::vector<Scena::Node*> CreateRunColumn(const RunColumn& column, Scena::Sprite* medal,
                                              const std::string& text, Scena::Label* next);
    // Medal and text, added to the content layer.
    std::vector<Scena::Node*> CreateBestColumn(const BestColumn& column, Scena::Sprite* medal,
                                               const std::string& text);
    // Fills one of the six column panels on the content layer.
    void FillPanel(int panel);
    // Adds the node to the content layer.
    void AddToContent(Scena::Node* node);

    Scena::Sprite* m_leftHand = nullptr;
    Scena::Sprite* m_rightHand = nullptr;
    Scena::Sprite* m_face = nullptr;
    // The nodes of each column, in pop-in order; the node tree owns them.
    std::vector<Scena::Node*> m_deathNodes;
    std::vector<Scena::Node*> m_timerNodes;
    std::vector<Scena::Node*> m_limitedLivesNodes;
    std::vector<Scena::Node*> m_timeAttackNodes;
};
