/*
 * Chooses a trap's animation set by its kind id and looks up the pictures trap sprites need.
 * Create stores the element and node, then calls a builder that reads them back from the members,
 * going through IntervalElement or ScheduledElement to reach the record's own class. A builder run
 * before Create therefore finds a null element and throws.
 */
#include "game/elements/traps/TrapAnimationFactoryImpl.h"

#include "core/level/elements/ElementKinds.h"
#include "core/level/traps/IntervalTrapElement.h"
#include "core/level/traps/ScheduledTrapElement.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/assets/SpriteFrameCache.h"
#include "game/elements/traps/TrapFrame0.h"
#include "ui/animation/AnimHelper.h"

#include <stdexcept>

TrapAnimationFactoryImpl::TrapAnimationFactoryImpl()
    : m_frames(Scena::SpriteFrameCache::getInstance()) {}

TrapAnimations TrapAnimationFactoryImpl::Create(const Zaro::TrapElement* element,
                                                Scena::Node* node) {
    m_element = element;
    m_node = node;
    // A null element is switched on as 0 instead of being dereferenced.
    switch (element == nullptr ? 0u : element->mapElementID) {
    case Zaro::ElementKind::TrapDoor:
    case Zaro::ElementKind::Vortex:
        return CreateIntervalKillTrapAnimation();
    case Zaro::ElementKind::Spikes:
    case Zaro::ElementKind::IntervalSpikes:
        return CreateDelayedKillTrapAnimation();
    case Zaro::ElementKind::RatTrap:
        return CreateAdvancedKillTrapAnimation();
    case Zaro::ElementKind::RedGreenLight:
        return CreateRedGreenTrapAnimation();
    case Zaro::ElementKind::ScheduledTrapDoor:
        return CreateScheduledTrap_0Animation();
    case Zaro::ElementKind::ScheduledSpikes:
        return CreateScheduledTrap_1Animation();
    // The beams get an empty set on purpose: they are known kinds, so they must not fall through
    // to the throw in default.
    case Zaro::ElementKind::CannonBeam:
    case Zaro::ElementKind::CannonBeam2:
    case Zaro::ElementKind::CannonBeam3:
    case Zaro::ElementKind::CannonBeam4:
        return TrapAnimations();
    case Zaro::ElementKind::BombableTrapDoor:
        return CreateBombableIntervalTrapAnimation();
    case Zaro::ElementKind::CountdownTrapDoor:
        return CreateCountdownIntervalKillTrap();
    default:
        throw std::runtime_error("no such trap element animation");
    }
}

// Throws for a null element or a kind without a row. A row whose picture is absent from the cache
// is a different case and gives the cache's null, so callers have to expect both.
Scena::SpriteFrame* TrapAnimationFactoryImpl::GetFrame0(const Zaro::TrapElement* element) const {
    const auto& table = TrapFrame0();
    const auto row = element == nullptr ? table.end() : table.find(element->mapElementID);
    if (row == table.end()) {
        throw std::runtime_error("no frame 0 for this trap");
    }
    return m_frames.getSpriteFrameByName(row->second);
}

Scena::SpriteFrame* TrapAnimationFactoryImpl::GetFrameByName(const std::string& name) const {
    return m_frames.getSpriteFrameByName(name);
}

Scena::FiniteTimeAction* TrapAnimationFactoryImpl::CreateShowAnimation() {
    return Scena::Spawn::create({Scena::ScaleTo::create(0.3f, 0.4f), Scena::FadeIn::create(0.3f)});
}

Scena::FiniteTimeAction* TrapAnimationFactoryImpl::CreateHideAnimation() {
    return Scena::Spawn::create(
        {Scena::ScaleTo::create(0.3f, 0.08f), Scena::FadeOut::create(0.3f)});
}

const Zaro::IntervalTrapElement& TrapAnimationFactoryImpl::IntervalElement() const {
    // The cast also gives null for a null element, so that case ends in the same exception.
    const auto* record = dynamic_cast<const Zaro::IntervalTrapElement*>(m_element);
    if (record == nullptr) {
        throw std::runtime_error("not interval trap element");
    }
    return *record;
}

const Zaro::ScheduledTrapElement& TrapAnimationFactoryImpl::ScheduledElement() const {
    const auto* record = dynamic_cast<const Zaro::ScheduledTrapElement*>(m_element);
    if (record == nullptr) {
        // The text is the same as in IntervalElement, so the message alone does not tell which of
        // the two checks failed.
        throw std::runtime_error("not interval trap element");
    }
    return *record;
}

Scena::FiniteTimeAction* FramesOver(const std::vector<std::string>& names, float seconds) {
    // Five names over 0.3 s get 0.06 s each. The share comes from the number of names passed in,
    // before any is looked up. The test for an empty list avoids dividing by zero.
    const float delay = names.empty() ? 0.0f : seconds / static_cast<float>(names.size());
    return AnimHelper::CreateAnimationFromFrameNames(names, delay);
}
