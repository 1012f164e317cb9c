/*
 * Assembles the fountain and runs its two independent motions. The water sheet and the ripples
 * loop by themselves once started, while the jets follow prebuilt patterns that are cloned into
 * one long sequence, whose last step shuffles them and starts the next. The pulse and the patterns
 * are kept as retained templates and only their clones run, so the same templates serve every
 * cycle. The jets must exist before the patterns are built, because each pattern is made of
 * actions bound to particular jets.
 */
#include "game/elements/setpieces/LobbyWaterFountain.h"

#include "engine/actions/CompositeActions.h"
#include "engine/actions/EaseActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "foundation/utilities/EasyRandom.h"
#include "game/elements/setpieces/FountainStream.h"
#include "game/elements/setpieces/RandomShuffle.h"

#include <string>
#include <utility>

namespace {

// Where the lower left corner of each jet goes in the basin's picture; init adds half the jet's
// size because the jets are anchored at their centres.
const Scena::Vec2 kStreamOffsets[LobbyWaterFountain::kStreams] = {
    {82.513f, 191.645f}, {212.304f, 125.928f}, {383.049f, 123.304f}, {505.835f, 187.818f}};

Scena::Vec2 HalfOf(const Scena::Size& size) { return {size.width * 0.5f, size.height * 0.5f}; }

} // namespace

LobbyWaterFountain* LobbyWaterFountain::create() {
    return Scena::createObject<LobbyWaterFountain>();
}

// Also runs after an init that failed halfway, when the pulse may still be null and the pattern
// list empty.
LobbyWaterFountain::~LobbyWaterFountain() {
    if (m_pulse != nullptr) {
        m_pulse->release();
    }
    for (Scena::FiniteTimeAction* pattern : m_patterns) {
        pattern->release();
    }
}

bool LobbyWaterFountain::init() {
    if (!initWithSpriteFrameName("lobby_fountain.png")) {
        return false;
    }
    m_waterSheet = Scena::Sprite::createWithSpriteFrameName("fountain_water_wide.png");
    if (m_waterSheet == nullptr) {
        return false;
    }
    addChild(m_waterSheet);
    const Scena::Vec2 sheet = HalfOf(m_waterSheet->getContentSize()) + Scena::Vec2(145.559f, 170.731f);
    m_waterSheet->setPosition(sheet);

    // One beat takes 0.6 s: the sheet grows to 1.05 while rising 10, then shrinks to 0.95 while
    // sinking to 10 below its place. The targets are absolute, so the beats cannot add up to a
    // drift.
    m_pulse = Scena::RepeatForever::create(Scena::Spawn::create(
        {Scena::Sequence::create(
             {Scena::EaseIn::create(Scena::ScaleTo::create(0.3f, 1.05f), 1.5f),
              Scena::EaseOut::create(Scena::ScaleTo::create(0.3f, 0.95f), 1.5f)}),
         Scena::Sequence::create(
             {Scena::EaseIn::create(Scena::MoveTo::create(0.3f, sheet + Scena::Vec2(0.0f, 10.0f)),
                                    1.5f),
              Scena::EaseOut::create(
                  Scena::MoveTo::create(0.3f, sheet + Scena::Vec2(0.0f, -10.0f)), 1.5f)})}));
    m_pulse->retain();

    for (int i = 0; i < kStreams; ++i) {
        FountainStream* stream = FountainStream::create();
        if (stream == nullptr) {
            return false;
        }
        addChild(stream);
        stream->setPosition(HalfOf(stream->getContentSize()) + kStreamOffsets[i]);
        m_streams[i] = stream;
    }
    CreateWaterStreamAnims();
    return true;
}

void LobbyWaterFountain::CreateWaterStreamAnims() {
    auto after = [](float delay, Scena::FiniteTimeAction* action) -> Scena::FiniteTimeAction* {
        return Scena::Sequence::create({Scena::DelayTime::create(delay), action});
    };
    auto shoot = [this](int stream, float seconds) {
        return m_streams[stream]->CreateShootUpAnim(seconds);
    };
    // No pattern uses a jet twice, so two shoot-ups never pull at one stem. A staggered pattern
    // lasts 1.2 + 3.4 = 4.6 s, a simultaneous one 3.4 s, and one jet after another 4 * 1.4 = 5.6
    // s.
    std::vector<Scena::FiniteTimeAction*> patterns{
        Scena::Spawn::create({after(0.0f, shoot(0, 3.0f)), after(0.4f, shoot(1, 3.0f)),
                              after(0.8f, shoot(2, 3.0f)), after(1.2f, shoot(3, 3.0f))}),
        Scena::Spawn::create({after(0.0f, shoot(3, 3.0f)), after(0.4f, shoot(2, 3.0f)),
                              after(0.8f, shoot(1, 3.0f)), after(1.2f, shoot(0, 3.0f))}),
        Scena::Spawn::create({shoot(3, 3.0f), shoot(2, 3.0f), shoot(1, 3.0f), shoot(0, 3.0f)}),
        Scena::Spawn::create({shoot(0, 3.0f), shoot(3, 3.0f)}),
        Scena::Spawn::create({shoot(1, 3.0f), shoot(2, 3.0f)}),
        Scena::Sequence::create({shoot(0, 1.0f), shoot(1, 1.0f), shoot(2, 1.0f), shoot(3, 1.0f)}),
        Scena::Sequence::create({shoot(3, 1.0f), shoot(2, 1.0f), shoot(1, 1.0f), shoot(0, 1.0f)}),
    };
    // Calling this again replaces the set: the old templates are released here, and the new ones
    // are retained below so that they outlive the current frame.
    for (Scena::FiniteTimeAction* pattern : m_patterns) {
        pattern->release();
    }
    m_patterns = std::move(patterns);
    for (Scena::FiniteTimeAction* pattern : m_patterns) {
        pattern->retain();
    }
}

void LobbyWaterFountain::Play() {
    // Stopping first lets a second call restart the loops instead of stacking them.
    m_waterSheet->stopAllActions();
    m_waterSheet->runAction(m_pulse->clone());
    for (FountainStream* stream : m_streams) {
        stream->GetOuterSegment()->stopAllActions();
        stream->GetOuterSegment()->runAction(Scena::RepeatForever::create(stream->CreateSegAnim()));
    }
}

// Shuffles the templates in place. A cycle lasts 30.6 s of patterns plus seven pauses, 37.6 s in
// all. Nothing stops a cycle already running, so start this once; the last step keeps it going.
void LobbyWaterFountain::PlayWaterStreams() {
    ShuffleWithEasyRandom(m_patterns);
    std::vector<Scena::FiniteTimeAction*> cycle;
    for (Scena::FiniteTimeAction* pattern : m_patterns) {
        cycle.push_back(pattern->clone());
        cycle.push_back(Scena::DelayTime::create(1.0f));
    }
    cycle.push_back(Scena::CallFunc::create([this] { PlayWaterStreams(); }));
    runAction(Scena::Sequence::create(cycle));
}
