#pragma once

#include "core/level/traps/TrapElement.h"
#include "foundation/utilities/Iterables.h"

#include <cstdint>
#include <vector>

namespace Zaro {

// One step of a trap's timeline.
class ScheduledTrapEntry : public Zavediduver::Serializable {
public:
    static ScheduledTrapEntry Deserialize(Zavediduver::ByteReader& in);

    void Serialize(Zavediduver::BinaryStream& stream) const override;
    uint32_t GetReadSize() const override { return 9; }

    // Seconds from the start of the schedule.
    float time = 0;
    // The schedule state the trap moves to, 0 to 3.
    uint8_t state = 0;
    // Seconds.
    float duration = 0;
};

using TrapSchedule = std::vector<ScheduledTrapEntry>;

// The fields that both scheduled trap records start with.
struct TrapScheduleTiming {
    void Read(Zavediduver::ByteReader& in);
    void Write(Zavediduver::BinaryStream& stream) const;
    static constexpr uint32_t kSize = 9;

    // Non-zero: the schedule restarts after its last entry.
    uint8_t loop = 0;
    // Seconds before the schedule starts.
    float startOffset = 0;
    // Seconds of a state transition.
    float transitionDuration = 0;
};

// A trap driven by one timeline.
class ScheduledTrapElement : public TrapRecord<ScheduledTrapElement, TrapElement>,
                             public TrapScheduleTiming {
public:
    void ReadFields(Zavediduver::ByteReader& in);
    void Serialize(Zavediduver::BinaryStream& stream) const override;
    uint32_t GetReadSize() const override;

    TrapSchedule entries;
};

// A trap with several timelines, one active at a time, selected by index.
class MultiScheduledTrapElement : public TrapRecord<MultiScheduledTrapElement, TrapElement>,
                                  public TrapScheduleTiming {
public:
    void ReadFields(Zavediduver::ByteReader& in);
    void Serialize(Zavediduver::BinaryStream& stream) const override;
    uint32_t GetReadSize() const override;

    std::vector<TrapSchedule> schedules;
};

} // namespace Zaro

template <> struct Zavediduver::MinReadSize<Zaro::ScheduledTrapEntry> {
    static constexpr std::size_t kValue = 9;
};
