/*
 * Registers the builders that turn bomb, bombable trap door and rat trap records into traps. Each
 * builder casts the record to its class, makes the effect and hands both to the trap; the trap
 * gets the record's address, so the record must outlive it.
 */
#include "core/elements/traps/TrapFactory.h"
#include "core/elements/traps/bombs/Bomb.h"
#include "core/elements/traps/bombs/BombableIntervalTrap.h"
#include "core/elements/traps/bombs/RatTrap.h"
#include "core/level/elements/ElementKinds.h"
#include "core/level/traps/IntervalTrapElement.h"
#include "core/units/RatTrapEffect.h"

namespace Zaro {

void AddBombTrapKinds(TrapFactory& factory) {
    factory.AddKinds(ElementKind::Bomb, ElementKind::Bomb,
                     [](TrapFactory& f, TrapElement& trap) -> std::unique_ptr<Trap> {
                         auto& record = TrapFactory::RecordAs<IntervalTrapElement>(trap);
                         return std::make_unique<Bomb>(
                             &record, f.MakeKill(record.coveredGrids, PlayerState::ExplodeDeath));
                     });
    factory.AddKinds(ElementKind::BombableTrapDoor, ElementKind::BombableTrapDoor,
                     [](TrapFactory& f, TrapElement& trap) -> std::unique_ptr<Trap> {
                         auto& record = TrapFactory::RecordAs<IntervalTrapElement>(trap);
                         return std::make_unique<BombableIntervalTrap>(
                             &record, f.MakeKill(record.coveredGrids, PlayerState::FallDeath));
                     });
    // The map reads the second and third spikes as delayed-trap records, so only the rat trap
    // builds: the two others are refused as records of the wrong class.
    factory.AddKinds(
        ElementKind::SpikesSecond, ElementKind::RatTrap,
        [](TrapFactory& f, TrapElement& trap) -> std::unique_ptr<Trap> {
            auto& record = TrapFactory::RecordAs<RatTrapElement>(trap);
            auto effect = std::make_unique<RatTrapEffect>(
                record.gridPosition, f.GetGrid(), record.holdDuration, record.speedFraction);
            // The raw pointer is taken before the effect is moved into the trap: the unique_ptr is
            // null afterwards, and the state the effect needs exists only once the trap is built.
            RatTrapEffect* panels = effect.get();
            auto rats = std::make_unique<RatTrap>(&record, std::move(effect));
            RatTrapState* state = rats->GetRatTrapState();
            // The state is a member of the heap-allocated trap, so its address stays the same when
            // the unique_ptr is returned. The function must not be called after the trap is gone.
            panels->SetRatTrapState([state] { return static_cast<uint8_t>(state->state); });
            return rats;
        });
}

} // namespace Zaro
