#include "core/elements/boss/Boss.h"
#include "core/elements/traps/TrapFactory.h"
#include "core/level/elements/BossElement.h"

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
    factory.AddKinds(10028, 10028, boss);
    factory.AddKinds(10049, 10051, boss);
}

} // namespace Zaro
