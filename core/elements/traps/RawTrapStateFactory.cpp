#include "core/elements/traps/RawTrapStateFactory.h"

#include "core/elements/states/BossState.h"
#include "core/elements/states/FollowHitTrapState.h"
#include "core/elements/states/IMEStates.h"
#include "core/elements/states/SpawningIntervalTrapState.h"
#include "core/elements/traps/Trap.h"
#include "core/elements/traps/TrapManager.h"
#include "core/level/traps/TrapElement.h"

#include <stdexcept>
#include <string>

namespace Zaro {

namespace {

// Trap kinds that never send a state: the group kinds, the ids between that no trap uses,
// and everything outside the trap range.
bool IsStatelessKind(uint32_t kind) {
    return kind < 10003 || kind > 10061 || kind == 10012 || kind == 10013 ||
           (kind >= 10031 && kind <= 10033) || (kind >= 10035 && kind <= 10037) ||
           (kind >= 10040 && kind <= 10048);
}

template <typename State>
std::unique_ptr<InteractiveMapElementState> ReadState(Zavediduver::ByteReader& bytes) {
    return State::Deserialize(bytes);
}

} // namespace

RawTrapStateFactory::RawTrapStateFactory(TrapManager& traps) : m_traps(traps) {
    const StateReader interval = ReadState<IntervalTrapState>;
    AddKinds(10003, 10008, interval);
    AddKinds(10014, 10023, interval);
    AddKinds(10026, 10026, interval);
    AddKinds(10029, 10029, interval);
    AddKinds(10034, 10034, interval);
    AddKinds(10039, 10039, interval);
    AddKinds(10058, 10061, interval);
    AddKinds(10009, 10011, ReadState<RatTrapState>);
    AddKinds(10024, 10025, ReadState<SpawningIntervalTrapState>);
    const StateReader arm = ReadState<FollowHitTrapState>;
    AddKinds(10027, 10027, arm);
    AddKinds(10030, 10030, arm);
    AddKinds(10052, 10057, arm);
    const StateReader boss = ReadState<BossState>;
    AddKinds(10028, 10028, boss);
    AddKinds(10049, 10051, boss);
    // The countdown trap sends the plain record.
    AddKinds(10038, 10038, ReadState<InteractiveMapElementState>);
}

std::unique_ptr<InteractiveMapElementState>
RawTrapStateFactory::Create(unsigned int trapNumber, Zavediduver::ByteReader& bytes) {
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
        m_logger.Log(Zavediduver::Logger::CRITICAL,
                     "Invalid trapID when creating trap state " + std::to_string(kind));
        throw std::runtime_error("Invalid trapID");
    }
    throw std::runtime_error("Not yet Implemented");
}

void RawTrapStateFactory::AddKinds(uint32_t firstKind, uint32_t lastKind,
                                   const StateReader& reader) {
    for (uint64_t kind = firstKind; kind <= lastKind; ++kind) {
        m_readers[static_cast<uint32_t>(kind)] = reader;
    }
}

} // namespace Zaro
