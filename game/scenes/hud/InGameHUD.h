#pragma once

#include "core/session/scores/ScoreInterpolationData.h"
#include "core/session/scores/ScoreKeeperID.h"
#include "engine/nodes/Node.h"
#include "ui/layout/Layoutable.h"

#include <functional>
#include <string>

namespace Scena {
class Label;
}

class DeathCountHUD;
class LivesCountHUD;
class MoneyHUD;
class RGProgressBar;
class TimerHUD;
class ZUICoreButton;

// The heads-up display of locally simulated games: the round menu button with the level's
// title in the top-left corner, and in the top-right corner one counter per score keeper in a
// row from right to left (deaths, time, lives, money), plus the time attack's countdown bar
// across the top. Each frame only the counters whose value changed are redrawn. Main thread
// only.
class InGameHUD : public Scena::Node, public Layoutable {
public:
    static InGameHUD* create() { return Scena::createObject<InGameHUD>(); }
    bool init() override;
    void onExit() override;
    void update(float seconds) override;
    const char* getTypeName() const override { return "InGameHUD"; }

    void AddButtons();
    void SetMenuButtonCallback(const std::function<void()>& callback);
    void SetReplayCallback(const std::function<void()>& callback) { m_replay = callback; }
    // Not owned; null shows nothing new.
    void SetScoreInterpolation(const Zaro::ScoreInterpolationData* score) { m_score = score; }
    void AddStaticTextByMenuButton(const std::string& text);
    void AddScoreKeeper(Zaro::ScoreKeeperID id);
    void Layout() override;

    DeathCountHUD* GetDeathCounter() const { return m_deaths; }
    TimerHUD* GetTimer() const { return m_timer; }
    LivesCountHUD* GetLivesCounter() const { return m_lives; }
    MoneyHUD* GetMoneyCounter() const { return m_money; }
    RGProgressBar* GetCountdownBar() const { return m_countdown; }
    ZUICoreButton* GetMenuButton() const { return m_menuButton; }
    Scena::Label* GetTitle() const { return m_title; }

private:
    const Zaro::ScoreInterpolationData* m_score = nullptr;
    DeathCountHUD* m_deaths = nullptr;
    TimerHUD* m_timer = nullptr;
    LivesCountHUD* m_lives = nullptr;
    MoneyHUD* m_money = nullptr;
    RGProgressBar* m_countdown = nullptr;
    ZUICoreButton* m_menuButton = nullptr;
    Zaro::ScoreInterpolationData m_shown;
    uint64_t m_shownCountdown = 0;
    uint64_t m_largestCountdown = 0;
    float m_rowY = 0.0f;
    Scena::Node* m_lastPlaced = nullptr;
    std::function<void()> m_replay;
    Scena::Label* m_title = nullptr;
    bool m_registered = false;
};
