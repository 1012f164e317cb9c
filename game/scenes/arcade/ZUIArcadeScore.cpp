/*
 * Builds the score sheets and animates their appearance. Each sheet's init computes its score,
 * adds the title and rows, and hides them; PlayText later walks the same reveal list. The order of
 * the AddTitle and AddRow calls is therefore the order of appearance. The scores pass through
 * Wrap32 and ClampedScore, which fix what happens to large or negative values.
 */
#include "game/scenes/arcade/ZUIArcadeScore.h"

#include "engine/actions/CompositeActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/nodes/Label.h"
#include "foundation/utilities/Timer.h"

void ZUIArcadeScore::PlayText() {
    for (Scena::Node* node : m_reveal) {
        node->setVisible(true);
    }
    float delay = 0.0f;
    for (Scena::Node* node : m_reveal) {
        // Read before the node is shrunk to 0, because this is the size the pop has to settle at.
        const float scale = node->getScale();
        node->setVisible(true);
        node->setScale(0.0f);
        // Each node overshoots to 1.2 times its size and settles back. The two steps take 0.09 +
        // 0.06 = 0.15 s, the same as the delay step, so one item comes to rest as the next begins;
        // the third starts at 0.30 s.
        node->runAction(Scena::Sequence::create({Scena::DelayTime::create(delay),
                                                 Scena::ScaleTo::create(0.09f, scale * 1.2f),
                                                 Scena::ScaleTo::create(0.06f, scale)}));
        delay += 0.15f;
    }
}

Scena::Label* ZUIArcadeScore::MakeLabel(const std::string& text, float size,
                                        const Scena::Color3B* colour) {
    Scena::Label* label = Scena::Label::createWithTTF(text, "fonts/riffic.ttf", size);
    if (colour != nullptr) {
        label->setColor(*colour);
    }
    return label;
}

void ZUIArcadeScore::AddTitle(Scena::Label* title, const Scena::Vec2& position) {
    m_title = title;
    addChild(title);
    title->setPosition(position);
    m_reveal.push_back(title);
}

void ZUIArcadeScore::AddRow(Scena::Label* name, Scena::Label* value, float y, float halfWidth) {
    m_names.push_back(name);
    m_values.push_back(value);
    m_reveal.push_back(name);
    m_reveal.push_back(value);
    addChild(name);
    addChild(value);
    // Positions are label centres, so half the width is added or taken off to align the outer
    // edges. With halfWidth 600, a name 200 wide is centred at -500 and a value 100 wide at 550.
    name->setPosition({name->getContentSize().width * 0.5f - halfWidth, y});
    value->setPosition({halfWidth - value->getContentSize().width * 0.5f, y});
}

void ZUIArcadeScore::HideAll() {
    for (Scena::Node* node : m_reveal) {
        node->setVisible(false);
    }
}

int32_t Wrap32(int64_t value) {
    // The unsigned casts drop the high bits modulo 2^32, and the last one reads the rest as
    // signed: 3,000,000,000 becomes -1,294,967,296.
    return static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(value)));
}

uint32_t ClampedScore(int64_t value) {
    // Wrapping comes before the clamp, so a too large sum is not capped at a maximum:
    // 5,000,000,000 gives 705,032,704, while 3,000,000,000 wraps negative and gives 0.
    const int32_t wrapped = Wrap32(value);
    return wrapped < 0 ? 0u : static_cast<uint32_t>(wrapped);
}

ZUIAscendoScore* ZUIAscendoScore::create(uint32_t levels, uint32_t deaths, uint64_t milliseconds) {
    return Scena::createConstructed<ZUIAscendoScore>(levels, deaths, milliseconds);
}

bool ZUIAscendoScore::init() {
    if (!Node::init()) {
        return false;
    }
    const Scena::Color3B title{85, 0, 34};
    // The count is widened to 64 bits first, so the product cannot overflow before Wrap32 cuts it
    // down.
    const int32_t levelBonus = Wrap32(int64_t{m_levels} * 100);
    const int32_t deathPenalty = Wrap32(-(int64_t{m_deaths} * 20));
    // One point per 3.6 s, truncated toward zero, of the time's low 32 bits taken as signed.
    const int32_t timePenalty = Wrap32(-(int64_t{Wrap32(static_cast<int64_t>(m_time))} / 3600));
    // The penalties are already negative, so all three terms are added: 12 levels, 5 deaths and
    // 90,000 ms give 1200 - 100 - 25 = 1075.
    m_finalScore = ClampedScore(int64_t{levelBonus} + deathPenalty + timePenalty);

    AddTitle(MakeLabel("Your Score", 96.0f, &title), {0.0f, 200.0f});
    // The time row shows whole seconds, but its penalty was worked out from milliseconds: 3,599 ms
    // shows as 3 and costs 0 points.
    const std::string values[] = {
        std::to_string(m_levels) + " x 100 = " + std::to_string(levelBonus),
        std::to_string(m_deaths) + " x -20 = " + std::to_string(deathPenalty),
        std::to_string(m_time / 1000) + " / -3.6 = " + std::to_string(timePenalty),
    };
    const char* names[] = {"Levels bonus", "Deaths penalty", "Time penalty"};
    for (int row = 0; row < 3; ++row) {
        AddRow(MakeLabel(names[row], 64.0f), MakeLabel(values[row], 64.0f),
               100.0f - 100.0f * static_cast<float>(row), 600.0f);
    }
    AddRow(MakeLabel("Final score", 80.0f, &kArcadeScoreColour),
           MakeLabel(std::to_string(m_finalScore), 80.0f, &kArcadeScoreColour), -200.0f, 600.0f);
    // Comes after the last AddRow, since it hides just what is in the reveal list by then.
    HideAll();
    return true;
}

ZUIRussianDanceScore* ZUIRussianDanceScore::create(uint64_t milliseconds, uint32_t lives) {
    return Scena::createConstructed<ZUIRussianDanceScore>(milliseconds, lives);
}

bool ZUIRussianDanceScore::init() {
    if (!Node::init()) {
        return false;
    }
    const Scena::Color3B title{85, 0, 34};
    const int32_t livesBonus = Wrap32(int64_t{m_lives} * 1000);
    // The time is wrapped on its own and the sum is wrapped again in ClampedScore; 48,250 ms with
    // 1 life gives 49,250.
    m_finalScore = ClampedScore(int64_t{Wrap32(static_cast<int64_t>(m_time))} + livesBonus);

    AddTitle(MakeLabel("Your Score", 96.0f, &title), {0.0f, 200.0f});
    // The row prints the full 64-bit time, which equals the scored value up to 2,147,483,647 ms.
    AddRow(MakeLabel("Time Bonus", 64.0f), MakeLabel(std::to_string(m_time), 64.0f), 100.0f,
           600.0f);
    AddRow(MakeLabel("Lives Bonus", 64.0f),
           MakeLabel(std::to_string(m_lives) + " x 1000 = " + std::to_string(livesBonus), 64.0f),
           0.0f, 600.0f);
    AddRow(MakeLabel("Final score", 80.0f, &kArcadeScoreColour),
           MakeLabel(std::to_string(m_finalScore), 80.0f, &kArcadeScoreColour), -100.0f, 600.0f);
    HideAll();
    return true;
}

ZUISpeedrunScore* ZUISpeedrunScore::create(uint64_t milliseconds) {
    return Scena::createConstructed<ZUISpeedrunScore>(milliseconds);
}

bool ZUISpeedrunScore::init() {
    if (!Node::init()) {
        return false;
    }
    const Scena::Color3B title{85, 0, 34};
    const int32_t time = Wrap32(static_cast<int64_t>(m_time));
    // The score is the plain millisecond count, 125,430 ms giving 125430; a negative low word
    // scores 0.
    m_finalScore = ClampedScore(time);
    AddTitle(MakeLabel("Your Score", 96.0f, &title), {0.0f, 100.0f});
    // A negative low word widens to a huge unsigned count, as the sheet always showed it.
    const std::string shown = Zavediduver::Timer::ToHoursMinutesSeconds(
        static_cast<unsigned long>(static_cast<long>(time)));
    AddRow(MakeLabel("Final time", 64.0f, &kArcadeScoreColour),
           MakeLabel(shown, 64.0f, &kArcadeScoreColour), 0.0f, 400.0f);
    HideAll();
    return true;
}
