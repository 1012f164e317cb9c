#include "core/elements/NullEffect.h"
#include "core/elements/traps/TrapFactory.h"
#include "core/elements/traps/spawning/FollowHitTrap.h"
#include "core/elements/traps/spawning/FollowSpawningTrap.h"
#include "core/elements/traps/spawning/TrapSpawningTrap.h"
#include "core/level/traps/IntervalTrapElement.h"
#include "core/units/BossArmEffect.h"

namespace Zaro {

void AddSpawningTrapKinds(TrapFactory& factory) {
    factory.AddKinds(10024, 10024, [](TrapFactory& f, TrapElement& trap) -> std::unique_ptr<Trap> {
        auto& record = TrapFactory::RecordAs<IntervalTrapElement>(
            trap, "not following (interval) spawn element");
        return std::make_unique<FollowSpawningTrap>(f.GetGrid(), f, &record,
                                                    std::make_unique<NullEffect>());
    });
    factory.AddKinds(10025, 10025, [](TrapFactory& f, TrapElement& trap) -> std::unique_ptr<Trap> {
        auto& record = TrapFactory::RecordAs<TrapSpawningTrapElement>(
            trap, "not following (interval) spawn element");
        // No count can be drawn from an empty range.
        if (record.minTraps > record.maxTraps) {
            throw std::runtime_error("trap spawner minimum above its maximum");
        }
        return std::make_unique<TrapSpawningTrap>(f, &record, std::make_unique<NullEffect>());
    });
    const auto arm = [](TrapFactory& f, TrapElement& trap) -> std::unique_ptr<Trap> {
        auto& record =
            TrapFactory::RecordAs<DelayedTrapElement>(trap, "not delayed interval trap element");
        auto follow = std::make_unique<FollowHitTrap>(
            &record, std::make_unique<BossArmEffect>(f.GetCheckpoints(), &record, f.GetGrid()));
        follow->SetSpikeTraps(&f.GetSpikeTraps());
        return follow;
    };
    factory.AddKinds(10027, 10027, arm);
    factory.AddKinds(10030, 10030, arm);
    factory.AddKinds(10052, 10057, arm);
}

} // namespace Zaro
