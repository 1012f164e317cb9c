#pragma once

#include "core/level/format/RecordFields.h"
#include "foundation/geometry/FPoint.h"
#include "foundation/geometry/Point.h"
#include "foundation/utilities/BinaryStream.h"
#include "foundation/utilities/ByteReader.h"
#include "foundation/utilities/Serializable.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Zaro {

// One action of a level (open a door, enable traps, play a dialog, a step of a unit's
// script): a u32 action type and the fields that type needs. ActionDataFactory picks the
// class by the type; which class serves which types is listed there.
class ActionData : public Zavediduver::Serializable {
public:
    ActionData() = default;
    explicit ActionData(uint32_t type) : type(type) {}

    static std::unique_ptr<ActionData> Deserialize(Zavediduver::ByteReader& in);

    void Serialize(Zavediduver::BinaryStream& stream) const override;
    uint32_t GetReadSize() const override { return 4; }
    virtual std::unique_ptr<ActionData> Clone() const;

    // 0 to 49; 3 is not used.
    uint32_t type = 0;

protected:
    // Reads the type into a new record of a derived class, whose reader goes on after it.
    template <typename Record>
    static std::unique_ptr<Record> StartRecord(Zavediduver::ByteReader& in) {
        auto record = std::make_unique<Record>();
        record->type = in.Read<uint32_t>("action type");
        return record;
    }
};

// Acts on the object registered under `number`.
class NumberActionData : public ActionData {
public:
    NumberActionData() = default;
    NumberActionData(uint32_t type, uint32_t number) : ActionData(type), number(number) {}

    static std::unique_ptr<NumberActionData> Deserialize(Zavediduver::ByteReader& in);

    void Serialize(Zavediduver::BinaryStream& stream) const override;
    uint32_t GetReadSize() const override { return 8; }
    std::unique_ptr<ActionData> Clone() const override;

    uint32_t number = 0;
};

// Acts on several numbered objects, in file order, duplicates kept.
class NumbersActionData : public ActionData {
public:
    NumbersActionData() = default;
    NumbersActionData(uint32_t type, std::vector<uint32_t> numbers)
        : ActionData(type), numbers(std::move(numbers)) {}

    static std::unique_ptr<NumbersActionData> Deserialize(Zavediduver::ByteReader& in);

    void Serialize(Zavediduver::BinaryStream& stream) const override;
    uint32_t GetReadSize() const override;
    std::unique_ptr<ActionData> Clone() const override;

    std::vector<uint32_t> numbers;
};

// A numbered object and a value for it (a lever index, an animation or generic state).
class TwoNumbersActionData : public ActionData {
public:
    TwoNumbersActionData() = default;
    TwoNumbersActionData(uint32_t type, uint32_t number, uint32_t value)
        : ActionData(type), number(number), value(value) {}

    static std::unique_ptr<TwoNumbersActionData> Deserialize(Zavediduver::ByteReader& in);

    void Serialize(Zavediduver::BinaryStream& stream) const override;
    uint32_t GetReadSize() const override { return 12; }
    std::unique_ptr<ActionData> Clone() const override;

    uint32_t number = 0;
    uint32_t value = 0;
};

// Places a player unit, or sets its spawn cell.
class MoveSteerableData : public ActionData {
public:
    MoveSteerableData() = default;
    MoveSteerableData(uint32_t type, uint32_t steerableIndex, GeometryLib::Point position)
        : ActionData(type), steerableIndex(steerableIndex), position(position) {}

    static std::unique_ptr<MoveSteerableData> Deserialize(Zavediduver::ByteReader& in);

    void Serialize(Zavediduver::BinaryStream& stream) const override;
    uint32_t GetReadSize() const override { return 12; }
    std::unique_ptr<ActionData> Clone() const override;

    uint32_t steerableIndex = 0;
    GeometryLib::Point position;
};

// A scripted wait.
class FloatActionData : public ActionData {
public:
    FloatActionData() = default;
    FloatActionData(uint32_t type, float duration) : ActionData(type), duration(duration) {}

    static std::unique_ptr<FloatActionData> Deserialize(Zavediduver::ByteReader& in);

    void Serialize(Zavediduver::BinaryStream& stream) const override;
    uint32_t GetReadSize() const override { return 8; }
    std::unique_ptr<ActionData> Clone() const override;

    // Seconds.
    float duration = 0.0f;
};

// Runs `action` once `delay` seconds have passed. Read by ActionDataFactory, since the
// nested record may be of any class.
class TimerActionData : public ActionData {
public:
    TimerActionData() = default;
    TimerActionData(uint32_t type, float delay, std::unique_ptr<ActionData> action)
        : ActionData(type), delay(delay), action(std::move(action)) {}

    // The nested record's size field is written from its read size.
    void Serialize(Zavediduver::BinaryStream& stream) const override;
    uint32_t GetReadSize() const override;
    std::unique_ptr<ActionData> Clone() const override;

    // Seconds.
    float delay = 0.0f;
    std::unique_ptr<ActionData> action;
};

// A list of points in file order, duplicates kept: map coordinates for FPoint (a path to
// walk), cells for Point (cells to wait for).
template <typename PointType> class PositionsActionData : public ActionData {
public:
    PositionsActionData() = default;
    PositionsActionData(uint32_t type, std::vector<PointType> positions)
        : ActionData(type), positions(std::move(positions)) {}

    static std::unique_ptr<PositionsActionData> Deserialize(Zavediduver::ByteReader& in);

    void Serialize(Zavediduver::BinaryStream& stream) const override;
    uint32_t GetReadSize() const override;
    std::unique_ptr<ActionData> Clone() const override;

    std::vector<PointType> positions;
};

extern template class PositionsActionData<GeometryLib::Point>;
extern template class PositionsActionData<GeometryLib::FPoint>;

// Carries a flag and a value that nothing at run time reads.
class MultiScheduledTrapActionData : public ActionData {
public:
    MultiScheduledTrapActionData() = default;
    MultiScheduledTrapActionData(uint32_t type, uint8_t flag, uint32_t value)
        : ActionData(type), flag(flag), value(value) {}

    static std::unique_ptr<MultiScheduledTrapActionData> Deserialize(Zavediduver::ByteReader& in);

    void Serialize(Zavediduver::BinaryStream& stream) const override;
    uint32_t GetReadSize() const override { return 9; }
    std::unique_ptr<ActionData> Clone() const override;

    uint8_t flag = 0;
    uint32_t value = 0;
};

// A scripted wait until `requiredCount` players stand on `grids` at once.
class MultiArrivalActionData : public ActionData {
public:
    // All bits set: every player unit of the game.
    static constexpr uint32_t kAllPlayers = 0xFFFFFFFF;

    MultiArrivalActionData() = default;
    MultiArrivalActionData(uint32_t type, uint32_t requiredCount, PointSet grids)
        : ActionData(type), requiredCount(requiredCount), grids(std::move(grids)) {}

    // A repeated cell is held once; its bytes are still stepped over.
    static std::unique_ptr<MultiArrivalActionData> Deserialize(Zavediduver::ByteReader& in);

    void Serialize(Zavediduver::BinaryStream& stream) const override;
    uint32_t GetReadSize() const override;
    std::unique_ptr<ActionData> Clone() const override;

    uint32_t requiredCount = 0;
    PointSet grids;
};

} // namespace Zaro
