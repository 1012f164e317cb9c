/*
 * Passes floor and record on to Kivo2DMedalHelper for the death-count and timer pictures, and
 * chooses the time-attack picture itself from two frames by whether it was passed.
 */
#include "frontend/medals/ZUIMedalHelper.h"

#include "frontend/medals/Kivo2DMedalHelper.h"
#include "ui/widgets/FrameSprite.h"

Scena::Sprite* ZUIMedalHelper::CreateDeathMedal(uint32_t floor, uint32_t deaths) {
    return Kivo2DMedalHelper::GetDeathCountTrophy(floor, deaths);
}

Scena::Sprite* ZUIMedalHelper::CreateTimerMedal(uint32_t floor, uint64_t milliseconds) {
    return Kivo2DMedalHelper::GetTimerTrophy(floor, milliseconds);
}

Scena::Sprite* ZUIMedalHelper::CreateTimeAttackMedal(bool passed) {
    return CreateFrameSprite(passed ? "medal_time_attack_gold.png" : "medal_time_attack_empty.png");
}
