/*
 * Gives the four counters their common body: init builds icon and label, and Show writes a new
 * value, moves the label if asked and plays the pulse. The counters differ in their icon, their
 * first text and the flags they pass to Show. Show uses the label unchecked, so a counter is
 * usable only after init has succeeded.
 */
#include "game/scenes/hud/ScoreCounters.h"

#include "engine/actions/CompositeActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/ProgressTimer.h"
#include "game/scenes/nodes/KivoZOrderHelper.h"

#include <cstdio>

using namespace Scena;

std::string MillisecondToString(unsigned long ms) {
    char text[48];
    // Hundredths are cut, not rounded: 754321 ms is 12 minutes, 34 seconds and 321 ms, which gives
    // "12:34:32".
    std::snprintf(text, sizeof text, "%02lu:%02lu:%02lu", ms / 60000, (ms / 1000) % 60,
                  (ms % 1000) / 10);
    return text;
}

bool ScoreCounterHUD::init(const std::string& iconFrame, const std::string& firstText) {
    if (!initWithSpriteFrameName(iconFrame)) {
        return false;
    }
    m_label = Label::createWithTTF(firstText, Font, 50);
    if (m_label == nullptr) {
        return false;
    }
    addChild(m_label);
    PlaceLabel();
    m_label->setPositionY(getContentSize().height / 2);
    m_label->enableOutline(Color4B(33, 33, 33, 255), 6);
    return true;
}

void ScoreCounterHUD::PlaceLabel() {
    // The position is the label's middle, hence half its width: with an icon 100 wide and a label
    // 60 wide it is 150, and the text starts at 120.
    m_label->setPositionX(getContentSize().width + m_label->getContentSize().width / 2 + 20.0f);
}

void ScoreCounterHUD::setScale(float scale) {
    Sprite::setScale(scale);
    m_baseScale = scale;
}

void ScoreCounterHUD::Show(const std::string& text, bool follow, bool pulse) {
    m_label->setString(text);
    if (follow) {
        PlaceLabel();
    }
    if (pulse) {
        // The steps are taken from the stored scale and not the current one, so a pulse begun
        // during another still ends at the right size. At 0.3 it runs through 0.24, 0.36 and 0.3.
        runAction(Sequence::create({ScaleTo::create(0.06f, 0.8f * m_baseScale),
                                    ScaleTo::create(0.06f, 1.2f * m_baseScale),
                                    ScaleTo::create(0.06f, m_baseScale)}));
    }
}

DeathCountHUD* DeathCountHUD::create(const std::string& iconFrame) {
    return createWith<DeathCountHUD>(
        [&](DeathCountHUD& hud) { return hud.init(iconFrame, "x 0"); });
}

MoneyHUD* MoneyHUD::create(const std::string& iconFrame) {
    return createWith<MoneyHUD>([&](MoneyHUD& hud) { return hud.init(iconFrame, "x 0"); });
}

LivesCountHUD* LivesCountHUD::create() {
    return createWith<LivesCountHUD>(
        [](LivesCountHUD& hud) { return hud.init("mode_limited_lives_angel.png", "x 0"); });
}

TimerHUD* TimerHUD::create() {
    return createWith<TimerHUD>(
        [](TimerHUD& hud) { return hud.init("mode_timer.png", "00:00:00"); });
}
