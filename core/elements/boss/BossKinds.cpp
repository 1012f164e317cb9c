#include "core/elements/boss/Boss.h"
#include "core/elements/traps/TrapFactory.h"
#include "core/level/elements/BossElement.h"
#include "core/level/elements/ElementKinds.h"

namespace Zaro {

void AddBossTrapKinds(TrapFactory& factory) {
    const auto boss = [](TrapFactory& f, TrapElement& trap) -> std::unique_ptr<Trap> {
        auto& record = TrapFactory::RecordAs<BossElement>(trap, "not boss element");
        // Beyond the arms there is no scenario to run, and scenario 1 would conduct traps
        // that such a record never wires.
        if (record.scenario > 4) {
            throw std::runtime_error("boss scenario above 4");
        }
        auto built = std::make_unique<Boss>(
            &record, f.MakeKill(record.coveredGrids, PlayerState::ExplodeDeath),
            f.GetTrapManager());
        built->SetActionEventTrigger(&f.GetActionTrigger());
        return built;
    };
    factory.AddKinds(ElementKind::Boss, ElementKind::Boss, boss);
    factory.AddKinds(ElementKind::Boss2, ElementKind::Boss4, boss);
}

} // namespace Zaro
