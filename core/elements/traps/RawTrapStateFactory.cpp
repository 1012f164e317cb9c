/*
 * Turns the bytes received for a trap number into the state record of that trap's kind. The
 * constructor fills a table from kind id to reader; Create finds the trap in the manager, takes
 * the kind from its record and lets the matching reader consume the bytes. The kind is not read
 * from the bytes, so the map's traps have to be in the manager before a state arrives.
 */
#include "core/elements/traps/RawTrapStateFactory.h"

#include "core/elements/states/BossState.h"
#include "core/elements/states/FollowHitTrapState.h"
#include "core/elements/states/IMEStates.h"
#include "core/elements/states/SpawningIntervalTrapState.h"
#include "core/elements/traps/Trap.h"
#include "core/elements/traps/TrapManager.h"
#include "core/level/elements/ElementKinds.h"
#include "core/level/traps/TrapElement.h"

#include <stdexcept>
#include <string>

namespace Zaro {

namespace {

// Trap kinds that never send a state: the group kinds, the ids between that no trap uses,
// and everything outside the trap range.
bool IsStatelessKind(uint32_t kind) {
    // Bounds are strict where the end kind has a reader of its own, as with CountdownTrapDoor,
    // Countdown and FourPanelTrapDoor, and inclusive where the end kind is stateless too. A new
    // reader inside one of these ranges still works, because Create consults the table first.
    return kind < ElementKind::FirstTrap || kind > ElementKind::LastTrap ||
           kind == ElementKind::TrapGroup || kind == ElementKind::SequentialTrapGroup ||
           (kind >= ElementKind::ExplodingTile && kind <= ElementKind::NumberedFallTile) ||
           (kind > ElementKind::CountdownTrapDoor && kind < ElementKind::Countdown) ||
           (kind > ElementKind::FourPanelTrapDoor && kind <= ElementKind::MusicalNoteLast);
}

// Gives the Deserialize of each state class the one signature that StateReader can hold.
template <typename State>
std::unique_ptr<InteractiveMapElementState> ReadState(Zavediduver::ByteReader& bytes) {
    return State::Deserialize(bytes);
}

} // namespace

RawTrapStateFactory::RawTrapStateFactory(TrapManager& traps) : m_traps(traps) {
    // One reader serves many kinds; AddKinds stores a copy of it for each id.
    const StateReader interval = ReadState<IntervalTrapState>;
    AddKinds(ElementKind::TrapDoor, ElementKind::SpikesThird, interval);
    // From the vortex to the bomb: the red-green light, the scheduled traps and the interval
    // spikes between.
    AddKinds(ElementKind::Vortex, ElementKind::Bomb, interval);
    AddKinds(ElementKind::CannonBeam, ElementKind::CannonBeam, interval);
    AddKinds(ElementKind::BombableTrapDoor, ElementKind::BombableTrapDoor, interval);
    AddKinds(ElementKind::CountdownTrapDoor, ElementKind::CountdownTrapDoor, interval);
    AddKinds(ElementKind::FourPanelTrapDoor, ElementKind::FourPanelTrapDoor, interval);
    AddKinds(ElementKind::CannonBeam2, ElementKind::MultiScheduledTrapDoor, interval);
    AddKinds(ElementKind::RatTrap, ElementKind::RatTrapThird, ReadState<RatTrapState>);
    AddKinds(ElementKind::FollowSpawningTrap, ElementKind::TrapSpawningTrap,
             ReadState<SpawningIntervalTrapState>);
    const StateReader arm = ReadState<FollowHitTrapState>;
    AddKinds(ElementKind::BossArm, ElementKind::BossArm, arm);
    AddKinds(ElementKind::BossArmFlipped, ElementKind::BossArmFlipped, arm);
    AddKinds(ElementKind::BossArm2, ElementKind::BossArm4Flipped, arm);
    const StateReader boss = ReadState<BossState>;
    AddKinds(ElementKind::Boss, ElementKind::Boss, boss);
    AddKinds(ElementKind::Boss2, ElementKind::Boss4, boss);
    // The countdown trap sends the plain record.
    AddKinds(ElementKind::Countdown, ElementKind::Countdown, ReadState<InteractiveMapElementState>);
}

std::unique_ptr<InteractiveMapElementState>
RawTrapStateFactory::Create(unsigned int trapNumber, Zavediduver::ByteReader& bytes) {
    // Finds map traps only, so the number of a spawned trap ends in the throw below.
    Trap* trap = m_traps.GetTrapByNumber(trapNumber);
    if (trap == nullptr) {
        throw std::runtime_error("invalid trap number");
    }
    const uint32_t kind = trap->GetTrapElement()->mapElementID;
    const auto found = m_readers.find(kind);
    if (found != m_readers.end()) {
        return found->second(bytes);
    }
    if (IsStatelessKind(kind)) {
        // Logged before throwing because the exception text does not carry the kind id.
        m_logger.Log(Zavediduver::Logger::CRITICAL,
                     "Invalid trapID when creating trap state " + std::to_string(kind));
        throw std::runtime_error("Invalid trapID");
    }
    // Left for a kind inside the trap range that is not listed as stateless but has no reader
    // registered.
    throw std::runtime_error("Not yet Implemented");
}

void RawTrapStateFactory::AddKinds(uint32_t firstKind, uint32_t lastKind,
                                   const StateReader& reader) {
    // The counter is wider than the ids: with lastKind at UINT32_MAX a 32-bit counter would wrap
    // to 0 and the loop would never end. A firstKind above lastKind adds nothing.
    for (uint64_t kind = firstKind; kind <= lastKind; ++kind) {
        m_readers[static_cast<uint32_t>(kind)] = reader;
    }
}

} // namespace Zaro
