/*
 * Spawns faint sprites at random intervals and sends each across the field before it removes
 * itself. Play stores the interval range and draws the first wait; update counts frame time
 * towards that wait, spawns one flyer and draws the next. Flyers are children of this node, so
 * they move with it.
 */
#include "frontend/screens/mainmenu/ZUIMainMenuFlyers.h"

#include "engine/actions/CompositeActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/nodes/Sprite.h"
#include "foundation/utilities/EasyRandom.h"
#include "ui/widgets/FrameSprite.h"

using Zavediduver::EasyRandom;

const std::vector<std::pair<std::string, float>> ZUIMainMenuFlyers::m_spriteNamesScales = {
    {"p4_plant_0.png", 1.0f},      {"p4_sign_poop.png", 1.0f},  {"p3_monitor_0.png", 1.0f},
    {"roomba.png", 1.0f},          {"spike_grill.png", 1.0f},   {"p2_chair_0.png", 1.0f},
    {"p3_plant_0.png", 1.0f},      {"cake_0.png", 1.0f},        {"viz_fly.png", 1.0f},
    {"viz_float.png", 1.0f},       {"splash_cat.png", 0.5f},    {"splash_logo.png", 0.5f},
    {"vivav_spike_03.png", 1.0f},  {"vivav_idle_06.png", 1.0f}, {"viz_float.png", 1.0f},
    {"lobby_alligator.png", 1.0f}, {"splash_part.png", 0.25f},
};

ZUIMainMenuFlyers* ZUIMainMenuFlyers::create() {
    return Scena::createObject<ZUIMainMenuFlyers>();
}

// A repeated call discards the wait in progress and draws a new one, while flyers already in
// flight carry on.
void ZUIMainMenuFlyers::Play(float minimum, float maximum) {
    m_minimumInterval = minimum;
    m_maximumInterval = maximum;
    scheduleUpdate();
    m_next = EasyRandom::RandFloat(minimum, maximum);
    m_elapsed = 0.0f;
}

void ZUIMainMenuFlyers::update(float dt) {
    m_elapsed += dt;
    // Time past the due moment is dropped, so a long frame yields one flyer and not a burst.
    if (m_next <= m_elapsed) {
        m_elapsed = 0.0f;
        CreateRandomFlyingSprite();
        m_next = EasyRandom::RandFloat(m_minimumInterval, m_maximumInterval);
        m_elapsed = 0.0f;
    }
}

void ZUIMainMenuFlyers::CreateRandomFlyingSprite() {
    // With 17 entries the index bounds are 0 and 16; an empty table would make at() throw.
    const auto& [frame, scale] = m_spriteNamesScales.at(static_cast<std::size_t>(
        EasyRandom::RandInt(0, static_cast<int>(m_spriteNamesScales.size()) - 1)));
    Scena::Sprite* flyer = CreateFrameSprite(frame);
    if (flyer == nullptr) {
        return;
    }
    flyer->setScale(scale);
    // The unscaled width, so a scaled-down flyer starts and ends further out.
    const float width = flyer->getContentSize().width;
    const float y = EasyRandom::RandFloat(0.0f, kFieldHeight);
    // A frame 200 wide starts at x = 2760 and ends at x = -200, at the same height.
    flyer->setPosition(width + kFieldWidth, y);
    flyer->setOpacity(kFlyerOpacity);
    addChild(flyer);

    const float seconds = EasyRandom::RandFloat(kShortestFlight, kLongestFlight);
    const float turn = EasyRandom::RandFloat(-360.0f, 360.0f);
    flyer->runAction(Scena::Sequence::create(
        {Scena::Spawn::create({Scena::RotateBy::create(seconds, turn),
                               Scena::MoveTo::create(seconds, Scena::Vec2(-width, y))}),
         Scena::RemoveSelf::create()}));
}
