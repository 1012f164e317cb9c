#pragma once

#include "core/session/scores/LevelScoreMedal.h"

#include <cstdint>

namespace Scena {
class Label;
class Sprite;
} // namespace Scena
namespace Zaro {
struct BestScoreEntry;
} // namespace Zaro

// The medal pictures and next-medal labels of the end-of-floor result panel. Each call
// returns a new node for the caller's tree. A floor number that names no story floor (it can
// come from a session record) earns the empty pictures and the bronze label, and the log says
// so. Main thread only.
class Kivo2DMedalHelper {
public:
    Kivo2DMedalHelper() = delete;

    // The medal that a count or a time earns on the floor; none for an unknown floor.
    static Zaro::LevelScoreMedal DeathCountMedal(uint32_t floor, uint32_t deaths);
    static Zaro::LevelScoreMedal TimerMedal(uint32_t floor, uint64_t milliseconds);
    // The floor's thresholds, or null (logged) for an unknown floor.
    static const Zaro::BestScoreEntry* FindFloor(uint32_t floor);

    static Scena::Sprite* GetDeathCountTrophy(uint32_t floor, uint32_t deaths);
    static Scena::Sprite* GetDeathCountTrophy(Zaro::LevelScoreMedal medal);
    static Scena::Sprite* GetTimerTrophy(uint32_t floor, uint64_t milliseconds);
    static Scena::Sprite* GetTimerTrophy(Zaro::LevelScoreMedal medal);
    static Scena::Sprite* GetTimeAttackTrophy();
    static Scena::Sprite* GetLimitedLivesTrophyGeneric();
    // Null for none, which has no picture.
    static Scena::Sprite* GetLimitedLivesTrophy(Zaro::LevelScoreMedal medal);

    // What earns the next better medal than the one earned; a value outside the four medals
    // reads as none.
    static Scena::Label* GetBetterDeathLabel(uint32_t floor, Zaro::LevelScoreMedal earned);
    static Scena::Label* GetBetterTimerLabel(uint32_t floor, Zaro::LevelScoreMedal earned);
};
