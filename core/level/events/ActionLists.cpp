#include "core/level/events/ActionLists.h"

namespace Zaro {

namespace {

// The least bytes of one action: its type.
constexpr std::size_t kLeastAction = 4;

} // namespace

ActionList ReadActionBatch(const ActionDataFactory& factory, Zavediduver::ByteReader& in) {
    return factory.CreateBatch(in);
}

void WriteActionBatch(Zavediduver::BinaryStream& stream, const ActionList& actions) {
    stream.WriteValue(static_cast<uint32_t>(actions.size()));
    for (const auto& action : actions) {
        action->Serialize(stream);
    }
}

uint32_t ActionBatchSize(const ActionList& actions) {
    uint32_t size = 4;
    for (const auto& action : actions) {
        size += action->GetReadSize();
    }
    return size;
}

ActionList ReadSizedActionList(const ActionDataFactory& factory, Zavediduver::ByteReader& in) {
    const uint32_t count = in.ReadCount(4 + kLeastAction, "sized action count");
    ActionList actions;
    actions.reserve(count);
    for (uint32_t i = 0; i < count; ++i) {
        in.Skip(4, "action size");
        actions.push_back(factory.Create(in));
    }
    return actions;
}

void WriteSizedActionList(Zavediduver::BinaryStream& stream, const ActionList& actions) {
    stream.WriteValue(static_cast<uint32_t>(actions.size()));
    for (const auto& action : actions) {
        stream.WriteValue(action->GetReadSize());
        action->Serialize(stream);
    }
}

uint32_t SizedActionListSize(const ActionList& actions) {
    return ActionBatchSize(actions) + 4 * static_cast<uint32_t>(actions.size());
}

ActionList CloneActions(const ActionList& actions) {
    ActionList copies;
    copies.reserve(actions.size());
    for (const auto& action : actions) {
        copies.push_back(action->Clone());
    }
    return copies;
}

} // namespace Zaro
