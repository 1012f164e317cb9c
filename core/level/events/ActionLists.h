#pragma once

#include "core/level/events/ActionData.h"
#include "core/level/events/ActionDataFactory.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Zaro {

using ActionList = std::vector<std::unique_ptr<ActionData>>;

// An action batch: a u32 count, then the records back to back, each as long as its own layout.
ActionList ReadActionBatch(const ActionDataFactory& factory, Zavediduver::ByteReader& in);
void WriteActionBatch(Zavediduver::BinaryStream& stream, const ActionList& actions);
uint32_t ActionBatchSize(const ActionList& actions);

// A sized action list: a u32 count, then per action a u32 size and the record. The size field
// is not trusted: each record is read by its own layout and the next one starts after it.
ActionList ReadSizedActionList(const ActionDataFactory& factory, Zavediduver::ByteReader& in);
void WriteSizedActionList(Zavediduver::BinaryStream& stream, const ActionList& actions);
uint32_t SizedActionListSize(const ActionList& actions);

ActionList CloneActions(const ActionList& actions);

} // namespace Zaro
