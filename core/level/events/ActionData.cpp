#include "core/level/events/ActionData.h"

#include "foundation/utilities/Iterables.h"

namespace Zaro {

std::unique_ptr<ActionData> ActionData::Deserialize(Zavediduver::ByteReader& in) {
    return StartRecord<ActionData>(in);
}

void ActionData::Serialize(Zavediduver::BinaryStream& stream) const {
    stream.WriteValue(type);
}

std::unique_ptr<ActionData> ActionData::Clone() const {
    return std::make_unique<ActionData>(*this);
}

std::unique_ptr<NumberActionData> NumberActionData::Deserialize(Zavediduver::ByteReader& in) {
    auto record = StartRecord<NumberActionData>(in);
    record->number = in.Read<uint32_t>("action number");
    return record;
}

void NumberActionData::Serialize(Zavediduver::BinaryStream& stream) const {
    ActionData::Serialize(stream);
    stream.WriteValue(number);
}

std::unique_ptr<ActionData> NumberActionData::Clone() const {
    return std::make_unique<NumberActionData>(*this);
}

std::unique_ptr<NumbersActionData> NumbersActionData::Deserialize(Zavediduver::ByteReader& in) {
    auto record = StartRecord<NumbersActionData>(in);
    Zavediduver::DeserializeValueIterable(in, record->numbers);
    return record;
}

void NumbersActionData::Serialize(Zavediduver::BinaryStream& stream) const {
    ActionData::Serialize(stream);
    Zavediduver::SerializeTypeIterable(stream, numbers);
}

uint32_t NumbersActionData::GetReadSize() const {
    return 8 + 4 * static_cast<uint32_t>(numbers.size());
}

std::unique_ptr<ActionData> NumbersActionData::Clone() const {
    return std::make_unique<NumbersActionData>(*this);
}

std::unique_ptr<TwoNumbersActionData>
TwoNumbersActionData::Deserialize(Zavediduver::ByteReader& in) {
    auto record = StartRecord<TwoNumbersActionData>(in);
    record->number = in.Read<uint32_t>("action number");
    record->value = in.Read<uint32_t>("action value");
    return record;
}

void TwoNumbersActionData::Serialize(Zavediduver::BinaryStream& stream) const {
    ActionData::Serialize(stream);
    stream.WriteValue(number);
    stream.WriteValue(value);
}

std::unique_ptr<ActionData> TwoNumbersActionData::Clone() const {
    return std::make_unique<TwoNumbersActionData>(*this);
}

std::unique_ptr<MoveSteerableData> MoveSteerableData::Deserialize(Zavediduver::ByteReader& in) {
    auto record = StartRecord<MoveSteerableData>(in);
    record->steerableIndex = in.Read<uint32_t>("steerable index");
    record->position = GeometryLib::Point::Deserialize(in);
    return record;
}

void MoveSteerableData::Serialize(Zavediduver::BinaryStream& stream) const {
    ActionData::Serialize(stream);
    stream.WriteValue(steerableIndex);
    position.Serialize(stream);
}

std::unique_ptr<ActionData> MoveSteerableData::Clone() const {
    return std::make_unique<MoveSteerableData>(*this);
}

std::unique_ptr<FloatActionData> FloatActionData::Deserialize(Zavediduver::ByteReader& in) {
    auto record = StartRecord<FloatActionData>(in);
    record->duration = in.Read<float>("action duration");
    return record;
}

void FloatActionData::Serialize(Zavediduver::BinaryStream& stream) const {
    ActionData::Serialize(stream);
    stream.WriteValue(duration);
}

std::unique_ptr<ActionData> FloatActionData::Clone() const {
    return std::make_unique<FloatActionData>(*this);
}

void TimerActionData::Serialize(Zavediduver::BinaryStream& stream) const {
    ActionData::Serialize(stream);
    stream.WriteValue(delay);
    stream.WriteValue(action ? action->GetReadSize() : uint32_t{0});
    if (action) {
        action->Serialize(stream);
    }
}

uint32_t TimerActionData::GetReadSize() const {
    return 12 + (action ? action->GetReadSize() : 0);
}

std::unique_ptr<ActionData> TimerActionData::Clone() const {
    return std::make_unique<TimerActionData>(type, delay, action ? action->Clone() : nullptr);
}

namespace {

template <typename PointType> constexpr uint32_t kPositionSize = 0;
template <> constexpr uint32_t kPositionSize<GeometryLib::Point> = 4;
template <> constexpr uint32_t kPositionSize<GeometryLib::FPoint> = 8;

} // namespace

template <typename PointType>
std::unique_ptr<PositionsActionData<PointType>>
PositionsActionData<PointType>::Deserialize(Zavediduver::ByteReader& in) {
    auto record = StartRecord<PositionsActionData>(in);
    const uint32_t count = in.ReadCount(kPositionSize<PointType>, "action positions");
    record->positions.reserve(count);
    for (uint32_t i = 0; i < count; ++i) {
        record->positions.push_back(PointType::Deserialize(in));
    }
    return record;
}

template <typename PointType>
void PositionsActionData<PointType>::Serialize(Zavediduver::BinaryStream& stream) const {
    ActionData::Serialize(stream);
    Zavediduver::SerializeSerializableIterable(stream, positions);
}

template <typename PointType> uint32_t PositionsActionData<PointType>::GetReadSize() const {
    return 8 + kPositionSize<PointType> * static_cast<uint32_t>(positions.size());
}

template <typename PointType>
std::unique_ptr<ActionData> PositionsActionData<PointType>::Clone() const {
    return std::make_unique<PositionsActionData>(*this);
}

template class PositionsActionData<GeometryLib::Point>;
template class PositionsActionData<GeometryLib::FPoint>;

std::unique_ptr<MultiScheduledTrapActionData>
MultiScheduledTrapActionData::Deserialize(Zavediduver::ByteReader& in) {
    auto record = StartRecord<MultiScheduledTrapActionData>(in);
    record->flag = in.Read<uint8_t>("action flag");
    record->value = in.Read<uint32_t>("action value");
    return record;
}

void MultiScheduledTrapActionData::Serialize(Zavediduver::BinaryStream& stream) const {
    ActionData::Serialize(stream);
    stream.WriteValue(flag);
    stream.WriteValue(value);
}

std::unique_ptr<ActionData> MultiScheduledTrapActionData::Clone() const {
    return std::make_unique<MultiScheduledTrapActionData>(*this);
}

std::unique_ptr<MultiArrivalActionData>
MultiArrivalActionData::Deserialize(Zavediduver::ByteReader& in) {
    auto record = StartRecord<MultiArrivalActionData>(in);
    record->requiredCount = in.Read<uint32_t>("required arrival count");
    ReadPointImages(in, record->grids);
    return record;
}

void MultiArrivalActionData::Serialize(Zavediduver::BinaryStream& stream) const {
    ActionData::Serialize(stream);
    stream.WriteValue(requiredCount);
    WritePointImages(stream, grids);
}

uint32_t MultiArrivalActionData::GetReadSize() const {
    return 8 + PointImagesSize(grids);
}

std::unique_ptr<ActionData> MultiArrivalActionData::Clone() const {
    return std::make_unique<MultiArrivalActionData>(*this);
}

} // namespace Zaro
