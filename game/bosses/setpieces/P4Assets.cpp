/*
 * Makes the people and animals of the chapter, each call giving a new sprite with its loop
 * animations stored but not started; PlayLoopAnimationGeneric starts them. Simple figures repeat a
 * fixed run of frames. Girl, woman, baby and chicken use SelfRepeating instead, which draws new
 * random values for every pass. A figure whose frame is missing comes back as null, while an
 * unknown kind throws.
 */
#include "game/bosses/setpieces/P4Assets.h"

#include "engine/actions/CompositeActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "foundation/utilities/EasyRandom.h"
#include "game/bosses/setpieces/P4AnimatedSprite.h"
#include "ui/animation/AnimHelper.h"

#include <stdexcept>
#include <string>
#include <vector>

// Both getters call Init first while this is still false.
bool P4Assets::m_init = false;

namespace {

using Zavediduver::EasyRandom;

Scena::Animate* Frames(const std::vector<std::string>& names, float delay) {
    return AnimHelper::CreateAnimationFromFrameNames(names, delay);
}

Scena::Action* Forever(Scena::ActionInterval* action) { return Scena::RepeatForever::create(action); }

// A loop that builds its pass afresh every time it runs (new random pauses and counts) and
// ends the pass with a copy of itself, for as long as the sprite lives.
Scena::Action* SelfRepeating(P4AnimatedSprite* sprite,
                             std::vector<Scena::FiniteTimeAction*> (*pass)(P4AnimatedSprite*)) {
    // The sprite is captured as a plain pointer without a reference, because the sprite itself
    // keeps this action. `pass` is a plain function pointer, so the lambdas given to it cannot
    // capture and receive the sprite as an argument.
    return Scena::CallFunc::create([sprite, pass] {
        std::vector<Scena::FiniteTimeAction*> steps = pass(sprite);
        // Looks in slot 0, so the result must be stored with SetLoopAnimation0. Emptying that slot
        // ends the loop after the current pass.
        Scena::Action* loop = sprite->GetLoopAnimation0();
        if (loop != nullptr) {
            // A RepeatForever is not a finite action and could not stand in a sequence. The
            // CallFunc stored here is one, which is what the cast relies on.
            steps.push_back(static_cast<Scena::FiniteTimeAction*>(loop->clone()));
        }
        sprite->runAction(Scena::Sequence::create(steps));
    });
}

// Frames forward, a pause, the same frames backwards, another pause.
std::vector<Scena::FiniteTimeAction*> ThereAndBack(const std::vector<std::string>& names,
                                                   float delay, float shortest, float longest) {
    // The elements of a braced list are evaluated from left to right, so the pause after the
    // forward run is always drawn before the one after the backward run.
    Scena::Animate* forward = Frames(names, delay);
    return {forward, Scena::DelayTime::create(EasyRandom::RandFloat(shortest, longest)),
            forward->reverse(), Scena::DelayTime::create(EasyRandom::RandFloat(shortest, longest))};
}

P4AnimatedSprite* CreateTeen() {
    P4AnimatedSprite* sprite = P4AnimatedSprite::create("Teen_1.png");
    if (sprite == nullptr) {
        return nullptr;
    }
    // The pivot lies near the bottom edge, so the sway below rocks the figure from its base
    // instead of spinning it about its middle.
    sprite->setAnchorPoint({0.5f, 0.1f});
    // Listing the middle frame again on the way back lets the loop close without a jump: 1, 2, 3,
    // 2, then 1 again.
    sprite->SetLoopAnimation0(
        Forever(Frames({"Teen_1.png", "Teen_2.png", "Teen_3.png", "Teen_2.png"}, 1.0f / 12.0f)));
    // A second slot keeps the sway independent of the frames. The targets are absolute angles: the
    // first swing goes from 0 to 10 degrees, later ones cover 20 degrees in the same half second.
    sprite->SetLoopAnimation1(Forever(Scena::Sequence::create(
        {Scena::RotateTo::create(0.5f, 10.0f), Scena::RotateTo::create(0.5f, -10.0f)})));
    return sprite;
}

P4AnimatedSprite* CreateGirl() {
    P4AnimatedSprite* sprite = P4AnimatedSprite::create("Girl_1.png");
    if (sprite != nullptr) {
        // Three frames forward and back, with a new pause of 0.5 to 2 s at each turn.
        sprite->SetLoopAnimation0(SelfRepeating(sprite, [](P4AnimatedSprite*) {
            return ThereAndBack({"Girl_1.png", "Girl_2.png", "Girl_3.png"}, 1.0f / 12.0f, 0.5f, 2.0f);
        }));
    }
    return sprite;
}

P4AnimatedSprite* CreateMan() {
    P4AnimatedSprite* sprite = P4AnimatedSprite::create("Man_1.png");
    if (sprite != nullptr) {
        sprite->SetLoopAnimation0(
            Forever(Frames({"Man_1.png", "Man_2.png", "Man_3.png", "Man_2.png"}, 1.0f / 12.0f)));
    }
    return sprite;
}

P4AnimatedSprite* CreateWoman() {
    P4AnimatedSprite* sprite = P4AnimatedSprite::create("Woman_1.png");
    if (sprite != nullptr) {
        // The same pattern as the girl, but with shorter pauses of 0.4 to 1.2 s.
        sprite->SetLoopAnimation0(SelfRepeating(sprite, [](P4AnimatedSprite*) {
            return ThereAndBack({"Woman_1.png", "Woman_2.png", "Woman_3.png"}, 1.0f / 12.0f, 0.4f,
                                1.2f);
        }));
    }
    return sprite;
}

P4AnimatedSprite* CreateGrandma() {
    P4AnimatedSprite* sprite = P4AnimatedSprite::create("Grandma_1.png");
    if (sprite != nullptr) {
        // Runs 1, 2, 3 and straight back to 1; at a third of a second per frame, one round takes a
        // second.
        sprite->SetLoopAnimation0(
            Forever(Frames({"Grandma_1.png", "Grandma_2.png", "Grandma_3.png"}, 1.0f / 3.0f)));
    }
    return sprite;
}

P4AnimatedSprite* CreateBaby() {
    P4AnimatedSprite* sprite = P4AnimatedSprite::create("Baby_1.png");
    if (sprite != nullptr) {
        sprite->SetLoopAnimation0(SelfRepeating(sprite, [](P4AnimatedSprite* baby) {
            // Drawn anew for each pass. Two frames at 1/12 s make a sixth of a second per repeat,
            // so 5 repeats last about 0.8 s and 20 about 3.3 s.
            const auto times = static_cast<uint32_t>(EasyRandom::RandInt(5, 20));
            // After the repeats the sprite is set back to its first frame, so that it rests on
            // that picture during the pause of 1 to 3 s.
            return std::vector<Scena::FiniteTimeAction*>{
                Scena::Repeat::create(Frames({"Baby_2.png", "Baby_3.png"}, 1.0f / 12.0f), times),
                Scena::CallFunc::create([baby] { baby->setSpriteFrame(std::string("Baby_1.png")); }),
                Scena::DelayTime::create(EasyRandom::RandFloat(1.0f, 3.0f))};
        }));
    }
    return sprite;
}

P4AnimatedSprite* CreateFish() {
    P4AnimatedSprite* sprite = P4AnimatedSprite::create("Fish_1.png");
    if (sprite != nullptr) {
        // The third frame is listed twice to hold it longer. Six entries at 1/6 s plus the
        // half-second rest make a round of 1.5 s.
        sprite->SetLoopAnimation0(Forever(Scena::Sequence::create(
            {Frames({"Fish_1.png", "Fish_2.png", "Fish_3.png", "Fish_3.png", "Fish_4.png",
                     "Fish_1.png"},
                    1.0f / 6.0f),
             Scena::DelayTime::create(0.5f)})));
    }
    return sprite;
}

P4AnimatedSprite* CreateChicken() {
    P4AnimatedSprite* sprite = P4AnimatedSprite::create("Chicken_1.png");
    if (sprite != nullptr) {
        // At 1/36 s per frame each run takes only a twelfth of a second, so the figure moves in
        // quick bursts between the pauses.
        sprite->SetLoopAnimation0(SelfRepeating(sprite, [](P4AnimatedSprite*) {
            return ThereAndBack({"Chicken_1.png", "Chicken_2.png", "Chicken_3.png"}, 1.0f / 36.0f,
                                0.3f, 1.0f);
        }));
    }
    return sprite;
}

P4AnimatedSprite* CreateHamsters() {
    P4AnimatedSprite* sprite = P4AnimatedSprite::create("Hamsters_1.png");
    if (sprite != nullptr) {
        sprite->SetLoopAnimation0(Forever(Frames(
            {"Hamsters_1.png", "Hamsters_2.png", "Hamsters_3.png", "Hamsters_2.png"}, 1.0f / 12.0f)));
    }
    return sprite;
}

P4AnimatedSprite* CreateTurtle() {
    P4AnimatedSprite* sprite = P4AnimatedSprite::create("Turtle_1.png");
    if (sprite != nullptr) {
        // Four frames at 1/8 s, so a round takes half a second.
        sprite->SetLoopAnimation0(Forever(
            Frames({"Turtle_1.png", "Turtle_2.png", "Turtle_3.png", "Turtle_2.png"}, 1.0f / 8.0f)));
    }
    return sprite;
}

// The tail is the sprite itself; the body rides on it.
P4AnimatedSprite* CreateMonkey(bool small) {
    P4AnimatedSprite* sprite = P4AnimatedSprite::create("Monkey_Tail_1.png");
    Scena::Sprite* body = Scena::Sprite::createWithSpriteFrameName("Monkey_1.png");
    // Both pictures are needed; with either one missing there is no monkey at all.
    if (sprite == nullptr || body == nullptr) {
        return nullptr;
    }
    // Makes the body fade together with the tail, as it is a child with an opacity of its own.
    sprite->setCascadeOpacityEnabled(true);
    const Scena::Size tail = sprite->getContentSize();
    sprite->addChild(body);
    // Measured from the centre of the tail picture: 25 pixels up for the small monkey, 50 for the
    // large one.
    body->setPosition(Scena::Vec2(tail.width * 0.5f, tail.height * 0.5f) +
                      Scena::Vec2(0.0f, small ? 25.0f : 50.0f));
    // The loop runs on the tail sprite, so the body's frames need a TargetedAction to reach the
    // child. Both runs have four frames at 1/6 s and therefore stay in step.
    std::vector<Scena::FiniteTimeAction*> set{
        Scena::TargetedAction::create(
            body, Frames({"Monkey_1.png", "Monkey_2.png", "Monkey_3.png", "Monkey_2.png"}, 1.0f / 6.0f)),
        Frames({"Monkey_Tail_1.png", "Monkey_Tail_2.png", "Monkey_Tail_3.png", "Monkey_Tail_2.png"},
               1.0f / 6.0f)};
    if (small) {
        // The small monkey uses slot 1 and leaves slot 0 empty, so code that reads
        // GetLoopAnimation0 gets null for it. It also has no hop and keeps the tail's content
        // size.
        sprite->SetLoopAnimation1(Forever(Scena::Spawn::create(set)));
        return sprite;
    }
    // Up and down by the same 10 pixels, so the body does not drift over many rounds. The 0.66 s
    // nearly match the frames' 0.67 s.
    set.push_back(Scena::TargetedAction::create(
        body, Scena::Sequence::create({Scena::MoveBy::create(0.33f, Scena::Vec2(0.0f, 10.0f)),
                                       Scena::MoveBy::create(0.33f, Scena::Vec2(0.0f, -10.0f))})));
    sprite->SetLoopAnimation0(Forever(Scena::Spawn::create(set)));
    // Must come before the new content size, or the tail picture would be stretched to fill it.
    sprite->setStretchEnabled(false);
    const Scena::Size bodySize = body->getContentSize();
    // Covers body and tail together, less 50 pixels of overlap: a body of 100 by 120 over a tail
    // 60 high gives 100 by 130.
    sprite->setContentSize({bodySize.width, bodySize.height + tail.height - 50.0f});
    return sprite;
}

P4AnimatedSprite* CreateRabbit() {
    P4AnimatedSprite* sprite = P4AnimatedSprite::create("Rabbit_1.png");
    if (sprite != nullptr) {
        // Returns to the first frame between the two others, so 2 and 3 never follow each other
        // directly.
        sprite->SetLoopAnimation0(Forever(
            Frames({"Rabbit_1.png", "Rabbit_2.png", "Rabbit_1.png", "Rabbit_3.png"}, 1.0f / 8.0f)));
    }
    return sprite;
}

} // namespace

P4AnimatedSprite* P4Assets::GetPerson(P4People kind) {
    if (!m_init) {
        Init();
    }
    switch (kind) {
    case P4People::Teen:
        return CreateTeen();
    case P4People::Girl:
        return CreateGirl();
    case P4People::Man:
        return CreateMan();
    case P4People::Woman:
        return CreateWoman();
    case P4People::Grandma:
        return CreateGrandma();
    case P4People::Baby:
        return CreateBaby();
    }
    // Every named kind has returned above, so this is reached only by a value cast from outside
    // the enum.
    throw std::runtime_error("no such person");
}

P4AnimatedSprite* P4Assets::GetAnimal(P4Animals kind, bool small) {
    if (!m_init) {
        Init();
    }
    switch (kind) {
    case P4Animals::Fish:
        return CreateFish();
    case P4Animals::Chicken:
        return CreateChicken();
    case P4Animals::Hamsters:
        return CreateHamsters();
    case P4Animals::Turtle:
        return CreateTurtle();
    case P4Animals::Monkey:
        // Only the monkey has a small form; for the other animals the flag has no effect.
        return CreateMonkey(small);
    case P4Animals::Rabbit:
        return CreateRabbit();
    }
    throw std::runtime_error("no such animal");
}
