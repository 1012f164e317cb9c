/*
 * Joins the frames and their reverse into one endless loop of ten steps, in which frames 5 and 1
 * each show twice running at the turns.
 */
#include "game/elements/conveyors/ConveyorAnimation.h"

#include "engine/actions/CompositeActions.h"
#include "engine/actions/IntervalActions.h"
#include "ui/animation/AnimHelper.h"

Scena::Action* CreateConveyorAnimation() {
    Scena::Animate* forward = AnimHelper::CreateAnimationFromFrameNames(
        {"Conveyor_1.png", "Conveyor_2.png", "Conveyor_3.png", "Conveyor_4.png", "Conveyor_5.png"},
        1.0f / 15.0f);
    return Scena::RepeatForever::create(Scena::Sequence::create({forward, forward->reverse()}));
}
