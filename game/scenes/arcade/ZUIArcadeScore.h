#pragma once

#include "engine/nodes/Node.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Scena {
class Label;
}

// The score sheet in the middle of an arcade result menu: a title and rows of a name and a
// value, hidden until `PlayText` pops them into view one by one, 0.15 s apart. Each mode's
// sheet computes the run's final score, which the scene uploads.
class ZUIArcadeScore : public Scena::Node {
public:
    void PlayText();

    uint32_t GetFinalScore() const { return m_finalScore; }
    const std::vector<Scena::Node*>& GetRevealList() const { return m_reveal; }

protected:
    // A label in the sheet's font, coloured when `colour` is given.
    static Scena::Label* MakeLabel(const std::string& text, float size,
                                   const Scena::Color3B* colour = nullptr);
    // The title at `position`, first to appear.
    void AddTitle(Scena::Label* title, const Scena::Vec2& position);
    // A row at height `y`: the name's left edge at -`halfWidth`, the value's right edge at
    // +`halfWidth`; the name appears before the value.
    void AddRow(Scena::Label* name, Scena::Label* value, float y, float halfWidth);
    // Everything hidden until PlayText.
    void HideAll();

    uint32_t m_finalScore = 0;
    Scena::Label* m_title = nullptr;
    std::vector<Scena::Label*> m_names;
    std::vector<Scena::Label*> m_values;

private:
    std::vector<Scena::Node*> m_reveal;
};

// The final-score colour of every sheet.
inline constexpr Scena::Color3B kArcadeScoreColour{255, 42, 127};

// The sheets compute in 32-bit two's complement: a value's low 32 bits as a signed number
// (times enter as their low 32 bits too).
int32_t Wrap32(int64_t value);
// A final score: wrapped to 32 bits, then raised to 0 when negative.
uint32_t ClampedScore(int64_t value);

// The Ascendo climb: levels x 100 - deaths x 20 - one point per 3.6 s.
class ZUIAscendoScore final : public ZUIArcadeScore {
public:
    static ZUIAscendoScore* create(uint32_t levels, uint32_t deaths, uint64_t milliseconds);
    ZUIAscendoScore(uint32_t levels, uint32_t deaths, uint64_t milliseconds)
        : m_levels(levels), m_deaths(deaths), m_time(milliseconds) {}
    bool init() override;

private:
    uint32_t m_levels;
    uint32_t m_deaths;
    uint64_t m_time;
};

// The Russian dance: the run's milliseconds plus 1000 per life left.
class ZUIRussianDanceScore final : public ZUIArcadeScore {
public:
    static ZUIRussianDanceScore* create(uint64_t milliseconds, uint32_t lives);
    ZUIRussianDanceScore(uint64_t milliseconds, uint32_t lives)
        : m_time(milliseconds), m_lives(lives) {}
    bool init() override;

private:
    uint64_t m_time;
    uint32_t m_lives;
};

// The speed run: the total milliseconds over all floors, shown as minutes, seconds and
// hundredths.
class ZUISpeedrunScore final : public ZUIArcadeScore {
public:
    static ZUISpeedrunScore* create(uint64_t milliseconds);
    explicit ZUISpeedrunScore(uint64_t milliseconds) : m_time(milliseconds) {}
    bool init() override;

private:
    uint64_t m_time;
};
