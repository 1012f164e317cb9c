/*
 * Builds the dust actions from numbered frame names and random draws. Both the functions that
 * build actions and the callbacks that run later draw from the one generator, so the order in
 * which puff actions run shapes the dust as much as the order in which they are built. Walking and
 * stopping puffs share one path: a callback adds an empty sprite to the parent, waits out its
 * delay, moves it to where the target stands by then, plays a brown or white cloud and removes it.
 * The directional bursts make no draws.
 */
#include "game/characters/DustCreator.h"

#include "engine/actions/CompositeActions.h"
#include "engine/actions/EaseActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/nodes/Sprite.h"
#include "game/scenes/nodes/KivoZOrderHelper.h"
#include "ui/animation/AnimHelper.h"

#include <memory>

// 5489 is also the seed the standard gives a default-constructed mt19937.
std::mt19937 DustCreator::m_rng{5489u};

namespace {

// Frame numbers start at 1, so a count of 6 ends with the stem followed by "6.png".
std::vector<std::string> Numbered(const std::string& stem, int count) {
    std::vector<std::string> names;
    for (int i = 1; i <= count; ++i) {
        names.push_back(stem + std::to_string(i) + ".png");
    }
    return names;
}

// The reference a waiting puff holds on its target; given back when the puff is placed or,
// when it never is, when its action goes. The parent needs none: the puff is its child.
class PuffHold {
public:
    explicit PuffHold(Scena::Node* target) : m_target(target) { m_target->retain(); }
    ~PuffHold() { GiveBack(); }
    // A copy would release the target a second time. Callbacks can be copied, so they share one
    // hold through a shared_ptr instead.
    PuffHold(const PuffHold&) = delete;
    PuffHold& operator=(const PuffHold&) = delete;

    Scena::Node* Target() const { return m_target; }
    // Clearing the pointer makes a second call harmless, which the destructor relies on after the
    // puff has been placed.
    void GiveBack() {
        if (m_target != nullptr) {
            m_target->release();
            m_target = nullptr;
        }
    }

private:
    Scena::Node* m_target;
};

} // namespace

void DustCreator::Seed(uint32_t seed) { m_rng.seed(seed); }

// The division is done in double, but the cast to float rounds the very largest outputs up to 1,
// so `high` itself can come out.
float DustCreator::Draw(float low, float high) {
    const uint32_t u = m_rng();
    return low + (high - low) * static_cast<float>(static_cast<double>(u) / 4294967296.0);
}

// Scales the 32-bit output by the span and keeps the upper half, with no modulo. For 4 to 10 the
// span is 7: an output of 2^31 gives 3 and so 7, and the largest output gives 6 and so 10. `low`
// must not exceed `high`.
int DustCreator::DrawInt(int low, int high) {
    const uint64_t span = static_cast<uint64_t>(high - low + 1);
    return low + static_cast<int>((static_cast<uint64_t>(m_rng()) * span) >> 32);
}

const std::vector<std::string>& DustCreator::BrownPuffFrames() {
    static const std::vector<std::string> frames = Numbered("Dust_Puff_Brown_", 6);
    return frames;
}

const std::vector<std::string>& DustCreator::WhitePuffFrames() {
    static const std::vector<std::string> frames = Numbered("Dust_Puff_White_", 6);
    return frames;
}

const std::vector<std::string>& DustCreator::SmallDirectionalFrames() {
    static const std::vector<std::string> frames = Numbered("Dust_Directional_Small_", 7);
    return frames;
}

const std::vector<std::string>& DustCreator::LargeDirectionalFrames() {
    static const std::vector<std::string> frames = Numbered("Dust_Directional_Large_", 6);
    return frames;
}

Scena::FiniteTimeAction* DustCreator::CreateDustPuff(const std::vector<std::string>& frames) {
    const float d1 = Draw(0.25f, 0.8f);
    const float d2 = Draw(0.25f, 0.8f);
    // The frames, the drift and the spin each last d1 + d2, between 0.5 and 1.6 s. The inner
    // sequence takes d2 and then d1, so all four branches end together.
    const float total = d1 + d2;
    const float s1 = Draw(0.3f, 1.0f);
    const float s2 = Draw(0.3f, 1.0f);
    const float rate = Draw(1.0f, 4.0f);
    const Scena::Vec2 drift(Draw(-1.0f, 1.0f) * 16, Draw(-1.0f, 1.0f) * 16);
    // Guards the division against an empty list. With 6 frames and a total of 1.2 s each frame
    // shows for 0.2 s.
    const float perFrame = frames.empty() ? total : total / static_cast<float>(frames.size());
    Scena::ActionInterval* animation = AnimHelper::CreateAnimationFromFrameNames(frames, perFrame);
    const float spin = Draw(-1.0f, 1.0f) * 480;
    return Scena::Spawn::create(
        {animation, Scena::EaseOut::create(Scena::MoveBy::create(total, drift), rate),
         Scena::EaseOut::create(Scena::RotateBy::create(total, spin), rate),
         Scena::Sequence::create(
             {Scena::Spawn::create({Scena::EaseIn::create(Scena::FadeOut::create(d2), rate),
                                    Scena::ScaleBy::create(0.0f, s1)}),
              Scena::Spawn::create(
                  {Scena::EaseOut::create(Scena::FadeOut::create(d1), rate),
                   Scena::EaseOut::create(Scena::ScaleBy::create(d1, s2), rate)})})});
}

Scena::FiniteTimeAction* DustCreator::CreateDustPuffBrown() {
    return CreateDustPuff(BrownPuffFrames());
}

Scena::FiniteTimeAction* DustCreator::CreateDustPuffWhite() {
    return CreateDustPuff(WhitePuffFrames());
}

Scena::FiniteTimeAction*
DustCreator::CreateDustDirectional(const std::vector<std::string>& frames) {
    const float perFrame = frames.empty() ? 0.4f : 0.4f / static_cast<float>(frames.size());
    return Scena::Sequence::create(
        {AnimHelper::CreateAnimationFromFrameNames(frames, perFrame), Scena::RemoveSelf::create()});
}

Scena::FiniteTimeAction* DustCreator::CreateDustDirectionalSmall() {
    return CreateDustDirectional(SmallDirectionalFrames());
}

Scena::FiniteTimeAction* DustCreator::CreateDustDirectionalLarge() {
    return CreateDustDirectional(LargeDirectionalFrames());
}

Scena::FiniteTimeAction* DustCreator::CreateMotionDustPuff(Scena::Node* parent,
                                                           Scena::Node* target, int count) {
    std::vector<Scena::FiniteTimeAction*> releases;
    // Delays add up while the action is built and each callback keeps its own copy. The callbacks
    // are instant, so the sprites are added together and then wait: steps of 0.03 and 0.02 s give
    // delays of 0, 0.03 and 0.05 s.
    float delay = 0.0f;
    for (int i = 0; i < count; ++i) {
        if (i > 0) {
            delay += Draw(0.01f, 0.06f);
        }
        // Parent and target are captured as plain pointers, so both must still exist when the
        // action runs; the hold on the target starts only inside the callback.
        releases.push_back(Scena::CallFunc::create([parent, target, delay] {
            // A character that has no parent yet (a preview being built) raises no dust.
            if (parent == nullptr || target == nullptr) {
                return;
            }
            auto hold = std::make_shared<PuffHold>(target);
            Scena::Sprite* puff = Scena::Sprite::create();
            puff->setScale(kPuffScale);
            KivoZOrderHelper::SetLocalZOrder(
                *puff, KivoZOrderHelper::GetLocalZOrder(*target) + kPuffZOrderAbove);
            parent->addChild(puff, puff->getLocalZOrder());
            Scena::FiniteTimeAction* cloud =
                DrawInt(0, 1) == 1 ? CreateDustPuffWhite() : CreateDustPuffBrown();
            puff->runAction(Scena::Sequence::create(
                {Scena::DelayTime::create(delay), Scena::CallFunc::create([puff, hold] {
                     // The position is read after the delay, so the puff lands where a moving
                     // target is now. It must be read before GiveBack, which may drop the last
                     // reference to the target.
                     const Scena::Vec2& feet = hold->Target()->getPosition();
                     puff->setPosition(feet.x, feet.y - kPuffDrop);
                     hold->GiveBack();
                 }),
                 cloud, Scena::RemoveSelf::create()}));
        }));
    }
    // A count of zero or less leaves nothing to sequence; the caller still gets an action it can
    // run.
    if (releases.empty()) {
        return Scena::DelayTime::create(0.0f);
    }
    return Scena::Sequence::create(releases);
}

Scena::FiniteTimeAction* DustCreator::CreateWalkDustPuffs(Scena::Node* parent,
                                                          Scena::Node* target) {
    // The number of puffs is drawn when the action is built, so running the same action again
    // raises the same number.
    return CreateMotionDustPuff(parent, target, DrawInt(4, 10));
}

Scena::FiniteTimeAction* DustCreator::CreateStopDustPuffs(Scena::Node* parent,
                                                          Scena::Node* target) {
    return CreateMotionDustPuff(parent, target, DrawInt(1, 4));
}
