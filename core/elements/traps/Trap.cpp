/*
 * Hands the record to the base and also keeps it, unowned, under its trap type.
 */
#include "core/elements/traps/Trap.h"

#include "core/level/traps/TrapElement.h"

namespace Zaro {

Trap::Trap(TrapElement* record, std::unique_ptr<Effect> effect)
    : UpdatableInteractiveMapElement(record, std::move(effect)), m_trapElement(record) {}

} // namespace Zaro
