/*
 * Registers with the trap factory the functions that build the bomb-dropping trap, the
 * area-filling trap and the boss arms. Each function takes the generic record as the type its trap
 * needs, then builds the trap with its effect. The traps keep a pointer to that record, so the
 * record must outlive them.
 */
#include "core/elements/NullEffect.h"
#include "core/elements/traps/TrapFactory.h"
#include "core/elements/traps/spawning/FollowHitTrap.h"
#include "core/elements/traps/spawning/FollowSpawningTrap.h"
#include "core/elements/traps/spawning/TrapSpawningTrap.h"
#include "core/level/elements/ElementKinds.h"
#include "core/level/traps/IntervalTrapElement.h"
#include "core/units/BossArmEffect.h"

namespace Zaro {

void AddSpawningTrapKinds(TrapFactory& factory) {
    // The functions capture nothing and are handed the factory as an argument, so registering them
    // ties them to no particular factory object.
    factory.AddKinds(ElementKind::FollowSpawningTrap, ElementKind::FollowSpawningTrap,
                     [](TrapFactory& f, TrapElement& trap) -> std::unique_ptr<Trap> {
                         auto& record = TrapFactory::RecordAs<IntervalTrapElement>(
                             trap, "not following (interval) spawn element");
                         // The factory is passed twice over, as the source of the grid and as the
                         // spawner, so spawned bombs are created through it too.
                         return std::make_unique<FollowSpawningTrap>(
                             f.GetGrid(), f, &record, std::make_unique<NullEffect>());
                     });
    factory.AddKinds(ElementKind::TrapSpawningTrap, ElementKind::TrapSpawningTrap,
                     [](TrapFactory& f, TrapElement& trap) -> std::unique_ptr<Trap> {
                         auto& record = TrapFactory::RecordAs<TrapSpawningTrapElement>(
                             trap, "not following (interval) spawn element");
                         // No count can be drawn from an empty range.
                         if (record.minTraps > record.maxTraps) {
                             throw std::runtime_error("trap spawner minimum above its maximum");
                         }
                         return std::make_unique<TrapSpawningTrap>(f, &record,
                                                                   std::make_unique<NullEffect>());
                     });
    const auto arm = [](TrapFactory& f, TrapElement& trap) -> std::unique_ptr<Trap> {
        auto& record =
            TrapFactory::RecordAs<DelayedTrapElement>(trap, "not delayed interval trap element");
        auto follow = std::make_unique<FollowHitTrap>(
            &record, std::make_unique<BossArmEffect>(f.GetCheckpoints(), &record, f.GetGrid()));
        // The arm keeps the address of the factory's index and looks its hit cell up there when it
        // is down, so the index must stay in place for as long as the arm may update.
        follow->SetSpikeTraps(&f.GetSpikeTraps());
        return follow;
    };
    factory.AddKinds(ElementKind::BossArm, ElementKind::BossArm, arm);
    factory.AddKinds(ElementKind::BossArmFlipped, ElementKind::BossArmFlipped, arm);
    factory.AddKinds(ElementKind::BossArm2, ElementKind::BossArm4Flipped, arm);
}

} // namespace Zaro
