/*
 * Shows the score of a running game by comparing it each frame with the values last drawn and
 * passing on the differences. The button is made in init, while the title and counters come later
 * on request, and each addition ends in Layout so that everything is placed afresh. Counters that
 * were not asked for stay null, so both Layout and update test each one before using it.
 */
#include "game/scenes/hud/InGameHUD.h"

#include "engine/nodes/Label.h"
#include "engine/nodes/ProgressTimer.h"
#include "engine/scenes/Director.h"
#include "game/elements/traps/RedGreenSign.h"
#include "game/scenes/hud/ScoreCounters.h"
#include "ui/buttons/ZUICoreButton.h"
#include "ui/buttons/ZUICoreButtonProperties.h"
#include "ui/layout/RLM.h"

using Scena::Vec2;
using Zaro::ScoreKeeperID;

bool InGameHUD::init() {
    if (!Node::init()) {
        return false;
    }
    AddButtons();
    scheduleUpdate();
    RLM::AddLayoutable(this);
    m_registered = true;
    Layout();
    return true;
}

void InGameHUD::onExit() {
    // The flag pairs the registration in init with one removal, so a second exit, or an exit after
    // a failed init, removes nothing.
    if (m_registered) {
        RLM::RemoveLayoutable(this);
        m_registered = false;
    }
    Node::onExit();
}

void InGameHUD::AddButtons() {
    m_menuButton =
        ZUICoreButton::create(g_coreButtons.at(ZUICoreButtonType::Standard), "icon_levels.png");
    // The HUD works on without a button: SetMenuButtonCallback then does nothing, and Layout
    // places neither button nor title.
    if (m_menuButton == nullptr) {
        return;
    }
    m_menuButton->setOpacity(180);
    m_menuButton->setScale(0.4f);
    addChild(m_menuButton);
}

void InGameHUD::SetMenuButtonCallback(const std::function<void()>& callback) {
    if (m_menuButton != nullptr) {
        m_menuButton->SetCallback(callback);
    }
}

void InGameHUD::AddStaticTextByMenuButton(const std::string& text) {
    m_title = Scena::Label::createWithTTF(text, ScoreCounterHUD::Font, 42);
    m_title->setTextColor(Scena::Color4B(255, 255, 255, 255));
    m_title->enableOutline(Scena::Color4B(0, 0, 0, 255), 4);
    addChild(m_title);
    Layout();
}

void InGameHUD::AddScoreKeeper(ScoreKeeperID id) {
    // The death counter anchors the row: Layout takes the row's height and its starting x from it.
    // Another keeper therefore brings it in first, and the call nests only once because the inner
    // id is DeathCount itself.
    if (id != ScoreKeeperID::DeathCount && m_deaths == nullptr) {
        AddScoreKeeper(ScoreKeeperID::DeathCount);
    }
    switch (id) {
    case ScoreKeeperID::DeathCount:
        // The same pattern serves each keeper: asking twice for one adds nothing, and a failed
        // create leaves the pointer null so that a later request tries again.
        if (m_deaths == nullptr && (m_deaths = DeathCountHUD::create("mode_death_count.png"))) {
            addChild(m_deaths);
        }
        break;
    case ScoreKeeperID::Timer:
        if (m_timer == nullptr && (m_timer = TimerHUD::create())) {
            addChild(m_timer);
        }
        break;
    case ScoreKeeperID::TimeAttack:
        if (m_countdown == nullptr && (m_countdown = RGProgressBar::create())) {
            addChild(m_countdown);
        }
        break;
    case ScoreKeeperID::LimitedLives:
        if (m_lives == nullptr && (m_lives = LivesCountHUD::create())) {
            addChild(m_lives);
        }
        break;
    case ScoreKeeperID::Money:
        if (m_money == nullptr && (m_money = MoneyHUD::create("coin_large.png"))) {
            addChild(m_money);
        }
        break;
    }
    Layout();
}

void InGameHUD::Layout() {
    const Scena::Size visible = Scena::Director::getInstance().getVisibleSize();
    // Layout runs many times, so the row must be started afresh; a leftover pointer would make the
    // first counter's absolute x count as an offset.
    m_lastPlaced = nullptr;
    const auto placeInRow = [this](Scena::Node* counter, float offset) {
        counter->setScale(0.3f);
        // The first counter takes its offset as an absolute x, later ones as a distance from their
        // neighbour. At a width of 1000 the deaths stand at 930, the time at 800, the lives at 700
        // and the money at 600; without the timer the lives move up to 830.
        const float x = m_lastPlaced == nullptr ? offset : m_lastPlaced->getPositionX() + offset;
        counter->setPosition(x, m_rowY);
        m_lastPlaced = counter;
    };
    if (m_deaths != nullptr) {
        // Scaled before measuring, because the row's height comes from the scaled box: an icon 100
        // high measures 30, so in a view 600 high the row lies at 600 - 15 - 20 = 565.
        m_deaths->setScale(0.3f);
        m_rowY = visible.height - m_deaths->getBoundingBox().size.height / 2 - 20.0f;
        placeInRow(m_deaths, visible.width - 70.0f);
    }
    if (m_timer != nullptr) {
        placeInRow(m_timer, -130.0f);
    }
    if (m_countdown != nullptr) {
        // The bar is placed on its own and leaves m_lastPlaced alone, so it opens no gap in the
        // row.
        m_countdown->setScaleX(1.5f);
        m_countdown->setPosition(visible.width / 2,
                                 visible.height - m_countdown->getBoundingBox().size.height - 70.0f);
    }
    if (m_lives != nullptr) {
        placeInRow(m_lives, -100.0f);
    }
    if (m_money != nullptr) {
        placeInRow(m_money, -100.0f);
    }
    if (m_menuButton != nullptr) {
        const Scena::Size button = m_menuButton->getBoundingBox().size;
        m_menuButton->setPosition(button.width / 2 + 20.0f, visible.height - button.height / 2 - 20.0f);
        if (m_title != nullptr) {
            // The scale has to be set before the box is read. A text 200 wide then measures 100,
            // and half of that plus 30 puts its left edge 30 units from the button.
            m_title->setScale(0.5f);
            m_title->setPosition(m_menuButton->getPositionX() + button.width / 2 +
                                     m_title->getBoundingBox().size.width / 2 + 30.0f,
                                 m_menuButton->getPositionY());
        }
    }
}

void InGameHUD::update(float) {
    if (m_score == nullptr) {
        return;
    }
    bool changed = false;
    if (m_score->deathCount != m_shown.deathCount) {
        if (m_deaths != nullptr) {
            m_deaths->SetDeathCount(m_score->deathCount);
        }
        // Noted even when no counter shows the value, so that m_shown keeps up with the score.
        changed = true;
    }
    if (m_score->timer != m_shown.timer) {
        if (m_timer != nullptr) {
            m_timer->SetTime(m_score->timer);
        }
        changed = true;
    }
    if (m_score->lives != m_shown.lives) {
        if (m_lives != nullptr) {
            m_lives->SetLives(m_score->lives);
        }
        changed = true;
    }
    // The countdown is a static member, so the copy in m_shown cannot hold an older value to
    // compare with; m_shownCountdown does that instead.
    const uint64_t countdown = Zaro::ScoreInterpolationData::countdownTime;
    if (m_countdown != nullptr && countdown != m_shownCountdown) {
        // The largest value seen so far counts as a full bar. If 30000 comes first it shows 100
        // percent and 15000 then shows 50; a later rise to 40000 becomes the new full bar.
        m_largestCountdown = std::max(m_largestCountdown, countdown);
        m_countdown->GetTimer()->setPercentage(
            m_largestCountdown == 0 ? 0.0f
                                    : static_cast<float>(countdown) /
                                          static_cast<float>(m_largestCountdown) * 100.0f);
        m_shownCountdown = countdown;
    }
    if (m_score->money != m_shown.money) {
        if (m_money != nullptr) {
            m_money->SetNumber(m_score->money);
        }
        changed = true;
    }
    if (changed) {
        // Copied only after all the comparisons, so several values that change in one frame each
        // reach their counter.
        m_shown = *m_score;
    }
}
