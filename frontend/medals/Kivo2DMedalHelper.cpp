/*
 * Turns a floor's score thresholds and an earned medal into sprites and labels. A floor number
 * first goes through FindFloor, whose null result leads every later step to the "none" case
 * instead of an error. Pictures come from lookup tables keyed by medal, while the labels combine a
 * threshold text with the name of the medal it earns. Those two are chosen by separate switches
 * that have to agree.
 */
#include "frontend/medals/Kivo2DMedalHelper.h"

#include "core/level/catalogue/BestScoreEntry.h"
#include "core/session/scores/MedalHelper.h"
#include "engine/base/EngineLog.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"
#include "frontend/medals/MedalPictureTables.h"
#include "ui/widgets/FrameSprite.h"

#include <array>
#include <string>

using Zaro::LevelScoreMedal;

namespace {

const char* const kLabelFont = "fonts/boogaloo.ttf";
constexpr float kLabelSize = 30.0f;
constexpr float kLabelKerning = 1.0f;

// A medal outside the enumeration reads as none.
LevelScoreMedal Known(LevelScoreMedal medal) {
    switch (medal) {
    case LevelScoreMedal::Gold:
    case LevelScoreMedal::Silver:
    case LevelScoreMedal::Bronze:
        return medal;
    default:
        return LevelScoreMedal::None;
    }
}

// Looks the medal up after Known has turned stray values into None, so None and a stray value
// share whatever entry the table has for None. Returns null if the table has no entry for the
// medal.
Scena::Sprite* PictureOf(const MedalPictureTable& table, LevelScoreMedal medal) {
    const auto picture = table.find(Known(medal));
    return picture == table.end() ? nullptr : CreateFrameSprite(picture->second);
}

Scena::Label* CreateNextMedalLabel(const std::string& text) {
    Scena::Label* label = Scena::Label::createWithTTF("", kLabelFont, kLabelSize);
    // A label that cannot be made is passed on as null, so callers of the label methods must be
    // ready for it.
    if (label == nullptr) {
        return nullptr;
    }
    label->setAdditionalKerning(kLabelKerning);
    label->setHorizontalAlignment(Scena::TextHAlignment::Center);
    label->setString(text);
    return label;
}

// The threshold that earns the next better medal, as its text; an unknown floor has none.
template <typename Value, typename Texts>
std::string NextThreshold(const std::array<Value, 3>* thresholds, LevelScoreMedal earned,
                          Texts text) {
    if (thresholds == nullptr) {
        // With no thresholds the largest value of the type goes to the formatter, for example
        // 4294967295 for a 32-bit death count. How that is worded is left to the formatter.
        return text(~Value(0));
    }
    // Thresholds are ordered gold, silver, bronze at 0, 1, 2, so the next better medal sits one
    // place before the earned one: bronze earned gives index 1, silver. Gold would fall to the
    // default and yield the bronze threshold, so callers deal with gold first.
    switch (Known(earned)) {
    case LevelScoreMedal::Silver:
        return text((*thresholds)[0]);
    case LevelScoreMedal::Bronze:
        return text((*thresholds)[1]);
    default:
        return text((*thresholds)[2]);
    }
}

// Must pair with NextThreshold case by case, or a label would name one medal and show the limit of
// another. Gold lands in the default here too.
const char* NextMedalName(LevelScoreMedal earned) {
    switch (Known(earned)) {
    case LevelScoreMedal::Silver:
        return "GOLD";
    case LevelScoreMedal::Bronze:
        return "SILVER";
    default:
        return "BRONZE";
    }
}

} // namespace

const Zaro::BestScoreEntry* Kivo2DMedalHelper::FindFloor(uint32_t floor) {
    const std::vector<Zaro::BestScoreEntry>& entries = Zaro::BestScoreEntries();
    // Floors are indexes from 0: with 10 entries, 9 is the last known floor and 10 is refused.
    if (floor >= entries.size()) {
        Scena::logMessage(Scena::LogLevel::Warning, "medals: no story floor " +
                                                        std::to_string(floor) +
                                                        ", shown without a medal");
        return nullptr;
    }
    // Points into the shared table, so the caller must not free it.
    return &entries[floor];
}

LevelScoreMedal Kivo2DMedalHelper::DeathCountMedal(uint32_t floor, uint32_t deaths) {
    const Zaro::BestScoreEntry* entry = FindFloor(floor);
    return entry == nullptr ? LevelScoreMedal::None
                            : Zaro::MedalByThresholds(deaths, entry->deathThresholds);
}

LevelScoreMedal Kivo2DMedalHelper::TimerMedal(uint32_t floor, uint64_t milliseconds) {
    const Zaro::BestScoreEntry* entry = FindFloor(floor);
    return entry == nullptr ? LevelScoreMedal::None
                            : Zaro::MedalByThresholds(milliseconds, entry->timerThresholds);
}

Scena::Sprite* Kivo2DMedalHelper::GetDeathCountTrophy(uint32_t floor, uint32_t deaths) {
    // Works out the medal and leaves the picture to the overload, so an unknown floor, logged by
    // FindFloor, ends up with the picture for None.
    return GetDeathCountTrophy(DeathCountMedal(floor, deaths));
}

Scena::Sprite* Kivo2DMedalHelper::GetDeathCountTrophy(LevelScoreMedal medal) {
    return PictureOf(g_deathCountMap, medal);
}

Scena::Sprite* Kivo2DMedalHelper::GetTimerTrophy(uint32_t floor, uint64_t milliseconds) {
    return GetTimerTrophy(TimerMedal(floor, milliseconds));
}

Scena::Sprite* Kivo2DMedalHelper::GetTimerTrophy(LevelScoreMedal medal) {
    return PictureOf(g_timerMap, medal);
}

Scena::Sprite* Kivo2DMedalHelper::GetTimeAttackTrophy() {
    return CreateFrameSprite("medal_time_attack_gold.png");
}

Scena::Sprite* Kivo2DMedalHelper::GetLimitedLivesTrophyGeneric() {
    return CreateFrameSprite("mode_limited_lives_angel.png");
}

Scena::Sprite* Kivo2DMedalHelper::GetLimitedLivesTrophy(LevelScoreMedal medal) {
    // Only the three medals have a picture here; none (or a stray value) has none.
    const auto picture = g_limitedLives.find(medal);
    return picture == g_limitedLives.end() ? nullptr : CreateFrameSprite(picture->second);
}

Scena::Label* Kivo2DMedalHelper::GetBetterDeathLabel(uint32_t floor, LevelScoreMedal earned) {
    const Zaro::BestScoreEntry* entry = FindFloor(floor);
    // Praise needs a known floor. For an unknown one even gold goes on below and gets the bronze
    // label.
    if (entry != nullptr && earned == LevelScoreMedal::Gold) {
        return CreateNextMedalLabel("You're AMAZING!");
    }
    const std::string threshold = NextThreshold(
        entry == nullptr ? nullptr : &entry->deathThresholds, earned,
        [](uint32_t deaths) { return Zaro::MedalHelper::GetDeathCountString(deaths); });
    return CreateNextMedalLabel("Get " + threshold + " DEATH or less for " +
                                NextMedalName(entry == nullptr ? LevelScoreMedal::None : earned));
}

Scena::Label* Kivo2DMedalHelper::GetBetterTimerLabel(uint32_t floor, LevelScoreMedal earned) {
    const Zaro::BestScoreEntry* entry = FindFloor(floor);
    if (entry != nullptr && earned == LevelScoreMedal::Gold) {
        return CreateNextMedalLabel("SUPER-SPEED!");
    }
    // Same course as the death label, but the values are 64-bit milliseconds, and the array's type
    // selects the matching template.
    const std::string threshold =
        NextThreshold(entry == nullptr ? nullptr : &entry->timerThresholds, earned,
                      [](uint64_t ms) { return Zaro::MedalHelper::GetTimerString(ms); });
    return CreateNextMedalLabel("Get " + threshold + " or less\nfor " +
                                NextMedalName(entry == nullptr ? LevelScoreMedal::None : earned));
}
