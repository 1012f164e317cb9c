/*
 * Builds the short actions that cutscenes chain together, and places nodes by their lower-left
 * corner. The functions returning an action leave the motion to whoever runs it, while PlaceAt and
 * ShowFace change their node at once. TwinkleStars does both: its sprites join the parent during
 * the call, and the returned action animates and finally removes them. Random values are drawn
 * while an action is built, so repeating that action replays the same numbers.
 */
#include "story/cutscenes/CutsceneMoves.h"

#include "app/AudioEngineEx.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/EaseActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/nodes/Sprite.h"
#include "foundation/utilities/EasyRandom.h"

namespace CutsceneMoves {

// A 200 x 100 node with its corner at (10, 20) stands at (110, 70). The node's scale is not taken
// into account.
Scena::Vec2 PlacedAt(const Scena::Node& node, const Scena::Vec2& corner) {
    const Scena::Size& size = node.getContentSize();
    return corner + Scena::Vec2(size.width / 2.0f, size.height / 2.0f);
}

void PlaceAt(Scena::Node& node, const Scena::Vec2& corner) {
    node.setPosition(PlacedAt(node, corner));
}

Scena::ActionInterval* Bobs(int times, float seconds, float rate) {
    Scena::ActionInterval* bob = Scena::Sequence::create(
        {Scena::EaseOut::create(Scena::MoveBy::create(seconds, Scena::Vec2(0.0f, -40.0f)), rate),
         Scena::EaseOut::create(Scena::MoveBy::create(seconds, Scena::Vec2(0.0f, 40.0f)), rate)});
    // `times` must not be negative, since the cast would turn -1 into 4294967295 bobs. Three bobs
    // of 0.5 s each way last 3 s.
    return Scena::Repeat::create(bob, static_cast<uint32_t>(times));
}

Scena::FiniteTimeAction* PlaySound(const std::string& path) {
    // The path is captured by copy because the step runs later, when the caller's string may be
    // gone.
    return Scena::CallFunc::create([path] { AudioEngineEx::Get().PlayEffect(path, 1.0f, 1.0f); });
}

Scena::FiniteTimeAction* Call(std::function<void()> work) {
    return Scena::CallFunc::create(std::move(work));
}

Scena::FiniteTimeAction* On(Scena::Node* target, Scena::FiniteTimeAction* action) {
    return Scena::TargetedAction::create(target, action);
}

Scena::FiniteTimeAction* FloatDownAndUp(Scena::Node* content) {
    // Both moves share this one depth, so the node returns to its starting height.
    const float depth = Zavediduver::EasyRandom::RandFloat(30.0f, 70.0f);
    const float seconds = Zavediduver::EasyRandom::RandFloat(0.75f, 1.5f);
    return On(content,
              Scena::Sequence::create({Scena::MoveBy::create(seconds, Scena::Vec2(0.0f, -depth)),
                                       Scena::MoveBy::create(seconds, Scena::Vec2(0.0f, depth))}));
}

void ShowFace(Scena::Sprite*& face, Scena::Node& owner, const std::string& picture,
              const Scena::Vec2& corner, int z) {
    // `face` is the caller's own pointer, filled in here, so later calls reuse the sprite instead
    // of adding another. If creation fails it stays null and the next call tries again.
    if (face == nullptr) {
        face = Scena::Sprite::create();
        if (face == nullptr) {
            return;
        }
        owner.addChild(face);
    }
    // The picture goes first because PlaceAt works from the content size.
    face->setTexture(picture);
    face->setLocalZOrder(z);
    PlaceAt(*face, corner);
}

Scena::FiniteTimeAction* TwinkleStars(Scena::Node& parent, const std::string& picture,
                                      const std::vector<Scena::Vec2>& centres, int z,
                                      const Twinkle& twinkle) {
    using Zavediduver::EasyRandom;
    std::vector<Scena::FiniteTimeAction*> stars;
    for (std::size_t i = 0; i < centres.size(); ++i) {
        Scena::Sprite* star = Scena::Sprite::create(picture);
        if (star == nullptr) {
            continue;
        }
        // Hidden from the start, so a star waiting for its delay does not show.
        star->setOpacity(0);
        star->setScale(0.0f);
        star->setPosition(centres[i]);
        parent.addChild(star, z);
        const float angle = EasyRandom::RandFloat(-270.0f, 270.0f);
        const float first = EasyRandom::RandFloat(twinkle.low, twinkle.high);
        const float second = EasyRandom::RandFloat(twinkle.low, twinkle.high);
        const float half = twinkle.half;
        // All three strands last 2 x `half`, so a round ends with none of them still running. From
        // the second round on, the fade starts at 100 and the scale at `second`.
        Scena::FiniteTimeAction* once =
            Scena::Spawn::create({Scena::RotateBy::create(2.0f * half, angle),
                                  Scena::Sequence::create({Scena::FadeTo::create(half, 255),
                                                           Scena::FadeTo::create(half, 100)}),
                                  Scena::Sequence::create({Scena::ScaleTo::create(half, first),
                                                           Scena::ScaleTo::create(half, second)})});
        // With a delayStep of 0.1, 2 repeats, a half of 0.5 and a fadeOut of 0.25, star 3 waits
        // 0.3 s, twinkles for 2 s, fades, and is removed at 2.55 s.
        stars.push_back(
            On(star, Scena::Sequence::create(
                         {Scena::DelayTime::create(static_cast<float>(i) * twinkle.delayStep),
                          Scena::Repeat::create(once, static_cast<uint32_t>(twinkle.repeats)),
                          Scena::FadeOut::create(twinkle.fadeOut), Scena::RemoveSelf::create()})));
    }
    // With no points or no sprites the caller still gets an action it can put in a sequence, one
    // that takes no time.
    if (stars.empty()) {
        return Scena::DelayTime::create(0.0f);
    }
    return Scena::Spawn::create(stars);
}

} // namespace CutsceneMoves
