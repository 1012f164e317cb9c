#pragma once

#include "engine/nodes/Sprite.h"

#include <cstdint>
#include <string>

namespace Scena {
class Label;
class ProgressTimer;
} // namespace Scena

// "mm:ss:hh": minutes (not capped), seconds and hundredths, each at least two digits.
std::string MillisecondToString(unsigned long ms);

// A HUD counter: its icon is the sprite itself, its value a label right of it, and a new
// value pulses it (0.8, 1.2, back to its own scale, 0.06 s each).
class ScoreCounterHUD : public Scena::Sprite {
public:
    static constexpr const char* Font = "fonts/riffic.ttf";

    using Scena::Sprite::init;
    bool init(const std::string& iconFrame, const std::string& firstText);
    void setScale(float scale) override;
    using Scena::Sprite::setScale;

    Scena::Label* GetLabel() const { return m_label; }
    float GetBaseScale() const { return m_baseScale; }

protected:
    // `follow`: the label is moved to stay 20 units right of the icon.
    void Show(const std::string& text, bool follow, bool pulse);

private:
    void PlaceLabel();

    float m_baseScale = 1.0f;
    Scena::Label* m_label = nullptr;
};

class DeathCountHUD final : public ScoreCounterHUD {
public:
    static DeathCountHUD* create(const std::string& iconFrame);
    const char* getTypeName() const override { return "DeathCountHUD"; }
    void SetDeathCount(uint32_t count) { Show("x " + std::to_string(count), true, true); }
};

class MoneyHUD final : public ScoreCounterHUD {
public:
    static MoneyHUD* create(const std::string& iconFrame);
    const char* getTypeName() const override { return "MoneyHUD"; }
    void SetNumber(int64_t money) { Show("x " + std::to_string(money), true, true); }
};

class LivesCountHUD final : public ScoreCounterHUD {
public:
    static LivesCountHUD* create();
    const char* getTypeName() const override { return "LivesCountHUD"; }
    void SetLives(uint32_t lives) { Show("x " + std::to_string(lives), false, true); }
};

class TimerHUD final : public ScoreCounterHUD {
public:
    static TimerHUD* create();
    const char* getTypeName() const override { return "TimerHUD"; }
    // Pulses on whole minutes only.
    void SetTime(uint64_t ms) { Show(MillisecondToString(ms), false, ms % 60000 == 0); }
};
