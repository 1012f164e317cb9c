/*
 * Implements an element that has no behaviour, only records: a shared one and optional ones per
 * client. The short constructor gets its shared record by parsing zeros through the same ReadState
 * function that serves real bytes.
 */
#include "testsupport/session/StateHolder.h"

#include "core/elements/states/InteractiveMapElementState.h"
#include "core/level/elements/FreeMapElement.h"
#include "core/session/snapshots/NumberedElementStateFactoryImpl.h"

#include <vector>

namespace Zaro::Testing {
namespace {

std::unique_ptr<MapElement> MakeRecord(uint32_t kind, uint32_t number) {
    auto record = std::make_unique<FreeNumberedMapElement>();
    record->mapElementID = kind;
    record->elementNumber = number;
    return record;
}

std::unique_ptr<InteractiveMapElementState> ZeroStateOf(uint32_t kind) {
    const std::vector<unsigned char> zeros(64, 0);
    Zavediduver::ByteReader in(zeros.data(), zeros.size());
    return NumberedElementStateFactoryImpl::ReadState(kind, in);
}

} // namespace

StateHolder::StateHolder(uint32_t kind, uint32_t number,
                         std::unique_ptr<InteractiveMapElementState> state)
    : InteractiveMapElement(MakeRecord(kind, number).release()), m_state(std::move(state)) {
    // The base is constructed before any member exists, so the record is released to it as a plain
    // pointer and ownership is taken back here.
    m_record.reset(GetMapElement());
}

StateHolder::StateHolder(uint32_t kind, uint32_t number)
    : StateHolder(kind, number, ZeroStateOf(kind)) {}

StateHolder::~StateHolder() = default;

InteractiveMapElementState* StateHolder::GetState(unsigned int clientId) {
    const auto own = m_perClient.find(clientId);
    // Clients without an entry get the shared record. An entry holding null is returned as null,
    // without falling back.
    return own == m_perClient.end() ? m_state.get() : own->second.get();
}

void StateHolder::SetState(InteractiveMapElementState* state) {
    if (state != nullptr) {
        // The clone leaves the caller owning its record. Null keeps the old state, and clients
        // with their own entry go on seeing that.
        m_state = state->Clone();
    }
}

void StateHolder::SetStateFor(unsigned int clientId,
                              std::unique_ptr<InteractiveMapElementState> state) {
    m_perClient[clientId] = std::move(state);
}

} // namespace Zaro::Testing
