#pragma once

#include "core/level/format/RecordFields.h"
#include "foundation/utilities/Serializable.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Zaro {

// The kind of a trigger record: 1 start, 5 position, 6 to 18 numbered kinds, 19 timer, 20 area,
// 21 and 22 multi-arrival.
using TriggerID = uint32_t;

// The condition of a map event; triggerID picks the record class and the runtime trigger.
class TriggerData : public Zavediduver::Serializable {
public:
    static std::unique_ptr<TriggerData> Deserialize(Zavediduver::ByteReader& in);
    void ReadFields(Zavediduver::ByteReader& in);

    void Serialize(Zavediduver::BinaryStream& stream) const override;
    uint32_t GetReadSize() const override { return 8; }
    virtual std::unique_ptr<TriggerData> Clone() const;

    TriggerID triggerID = 0;
    // Firings before the event is removed; all bits set for an event that can exit the level.
    uint32_t triggerCount = 0;
};

// Gives a trigger record class its static reader and its Clone.
template <typename Derived, typename Base>
class TriggerRecord : public RecordReader<Derived, Base> {
public:
    std::unique_ptr<TriggerData> Clone() const override {
        return std::make_unique<Derived>(static_cast<const Derived&>(*this));
    }
};

// Kinds 6 to 18: an executed action, an effect or an input matched against a number.
class NumberTriggerData : public TriggerRecord<NumberTriggerData, TriggerData> {
public:
    void ReadFields(Zavediduver::ByteReader& in);
    void Serialize(Zavediduver::BinaryStream& stream) const override;
    uint32_t GetReadSize() const override { return TriggerData::GetReadSize() + 4; }

    uint32_t number = 0;
};

// Kind 5: a unit on one cell.
class PositionTriggerData : public TriggerRecord<PositionTriggerData, TriggerData> {
public:
    void ReadFields(Zavediduver::ByteReader& in);
    void Serialize(Zavediduver::BinaryStream& stream) const override;
    uint32_t GetReadSize() const override { return TriggerData::GetReadSize() + 4; }

    GeometryLib::Point gridPosition;
};

// Kind 19: seconds after the map starts.
class TimerTriggerData : public TriggerRecord<TimerTriggerData, TriggerData> {
public:
    void ReadFields(Zavediduver::ByteReader& in);
    void Serialize(Zavediduver::BinaryStream& stream) const override;
    uint32_t GetReadSize() const override { return TriggerData::GetReadSize() + 4; }

    float delay = 0;
};

// Kind 20: a unit on any of the cells. A list, so a cell may stand twice.
class AreaTriggerData : public TriggerRecord<AreaTriggerData, TriggerData> {
public:
    void ReadFields(Zavediduver::ByteReader& in);
    void Serialize(Zavediduver::BinaryStream& stream) const override;
    uint32_t GetReadSize() const override;

    std::vector<GeometryLib::Point> grids;
};

// Kind 21: enough units on one cell at the same time.
class MultiArrivalPositionTrigger : public TriggerRecord<MultiArrivalPositionTrigger, TriggerData> {
public:
    void ReadFields(Zavediduver::ByteReader& in);
    void Serialize(Zavediduver::BinaryStream& stream) const override;
    uint32_t GetReadSize() const override { return TriggerData::GetReadSize() + 8; }

    // All bits set: every player unit of the game.
    uint32_t requiredCount = 0;
    GeometryLib::Point gridPosition;
};

// Kind 22: enough units on the cells at the same time. The cells are stored as 24-byte point
// images; a repeated image consumes its bytes and the cell is kept once.
class MultiArrivalAreaTrigger : public TriggerRecord<MultiArrivalAreaTrigger, TriggerData> {
public:
    void ReadFields(Zavediduver::ByteReader& in);
    void Serialize(Zavediduver::BinaryStream& stream) const override;
    uint32_t GetReadSize() const override;

    // All bits set: every player unit of the game.
    uint32_t requiredCount = 0;
    PointSet grids;
};

// Reads one framed trigger record: a u32 size and that many bytes, the record read inside them.
class TriggerDataFactory {
public:
    std::unique_ptr<TriggerData> Create(Zavediduver::ByteReader& in) const;
    // The record at the start of `record`, by its kind.
    static std::unique_ptr<TriggerData> CreateFromRecord(Zavediduver::ByteReader& record);
};

} // namespace Zaro
