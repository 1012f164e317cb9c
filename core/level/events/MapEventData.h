#pragma once

#include "core/level/events/ActionLists.h"
#include "core/level/events/TriggerData.h"

#include <cstdint>
#include <memory>

namespace Zaro {

// One scripted event of a map: a trigger, the actions it runs in order, and its number.
// On file: the trigger framed by its u32 size, a u32 action count, each action framed by its
// u32 size, the u32 event number and the enabled byte.
class MapEventData : public Zavediduver::Serializable {
public:
    static std::unique_ptr<MapEventData> Deserialize(Zavediduver::ByteReader& in,
                                                     const TriggerDataFactory& triggers,
                                                     const ActionDataFactory& actions);

    void Serialize(Zavediduver::BinaryStream& stream) const override;
    uint32_t GetReadSize() const override;
    std::unique_ptr<MapEventData> Clone() const;

    std::unique_ptr<TriggerData> trigger;
    ActionList actions;
    // The event's key: actions enable, disable and remove events by it.
    uint32_t eventNumber = 0;
    // Non-zero: the event starts enabled.
    uint8_t enabled = 1;
};

} // namespace Zaro
