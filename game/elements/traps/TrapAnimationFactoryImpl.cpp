#include "game/elements/traps/TrapAnimationFactoryImpl.h"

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
    switch (element == nullptr ? 0u : element->mapElementID) {
    case 10003:
    case 10014:
        return CreateIntervalKillTrapAnimation();
    case 10006:
    case 10022:
        return CreateDelayedKillTrapAnimation();
    case 10009:
        return CreateAdvancedKillTrapAnimation();
    case 10015:
        return CreateRedGreenTrapAnimation();
    case 10016:
        return CreateScheduledTrap_0Animation();
    case 10017:
        return CreateScheduledTrap_1Animation();
    case 10026:
    case 10058:
    case 10059:
    case 10060:
        return TrapAnimations();
    case 10029:
        return CreateBombableIntervalTrapAnimation();
    case 10034:
        return CreateCountdownIntervalKillTrap();
    default:
        throw std::runtime_error("no such trap element animation");
    }
}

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
    const auto* record = dynamic_cast<const Zaro::IntervalTrapElement*>(m_element);
    if (record == nullptr) {
        throw std::runtime_error("not interval trap element");
    }
    return *record;
}

const Zaro::ScheduledTrapElement& TrapAnimationFactoryImpl::ScheduledElement() const {
    const auto* record = dynamic_cast<const Zaro::ScheduledTrapElement*>(m_element);
    if (record == nullptr) {
        throw std::runtime_error("not interval trap element");
    }
    return *record;
}

Scena::FiniteTimeAction* FramesOver(const std::vector<std::string>& names, float seconds) {
    const float delay = names.empty() ? 0.0f : seconds / static_cast<float>(names.size());
    return AnimHelper::CreateAnimationFromFrameNames(names, delay);
}
