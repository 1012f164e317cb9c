/*
 * Turns framed trigger records into objects of the class their kind calls for, and writes them
 * back. The factory cuts the frame, picks the class from the first word, and that class fills its
 * fields through ReadFields. A record opens with 8 bytes, id and count, so each derived ReadFields
 * and Serialize runs the TriggerData one first and then handles its own fields. GetReadSize must
 * equal what Serialize writes, because MapEventData writes it as the frame size ahead of the
 * record.
 */
#include "core/level/events/TriggerData.h"

#include <stdexcept>

namespace Zaro {

std::unique_ptr<TriggerData> TriggerData::Deserialize(Zavediduver::ByteReader& in) {
    return ReadRecord<TriggerData>(in);
}

void TriggerData::ReadFields(Zavediduver::ByteReader& in) {
    triggerID = in.Read<uint32_t>("trigger id");
    triggerCount = in.Read<uint32_t>("trigger count");
}

void TriggerData::Serialize(Zavediduver::BinaryStream& stream) const {
    stream.WriteValue(triggerID);
    stream.WriteValue(triggerCount);
}

// Copies the TriggerData part only; derived records override this through TriggerRecord, without
// which a clone would lose their extra fields.
std::unique_ptr<TriggerData> TriggerData::Clone() const {
    return std::make_unique<TriggerData>(*this);
}

void NumberTriggerData::ReadFields(Zavediduver::ByteReader& in) {
    TriggerData::ReadFields(in);
    number = in.Read<uint32_t>("trigger number");
}

void NumberTriggerData::Serialize(Zavediduver::BinaryStream& stream) const {
    TriggerData::Serialize(stream);
    stream.WriteValue(number);
}

void PositionTriggerData::ReadFields(Zavediduver::ByteReader& in) {
    TriggerData::ReadFields(in);
    gridPosition = GeometryLib::Point::Deserialize(in);
}

void PositionTriggerData::Serialize(Zavediduver::BinaryStream& stream) const {
    TriggerData::Serialize(stream);
    gridPosition.Serialize(stream);
}

void TimerTriggerData::ReadFields(Zavediduver::ByteReader& in) {
    TriggerData::ReadFields(in);
    delay = in.Read<float>("trigger delay");
}

void TimerTriggerData::Serialize(Zavediduver::BinaryStream& stream) const {
    TriggerData::Serialize(stream);
    stream.WriteValue(delay);
}

void AreaTriggerData::ReadFields(Zavediduver::ByteReader& in) {
    TriggerData::ReadFields(in);
    ReadPoints(in, grids);
}

void AreaTriggerData::Serialize(Zavediduver::BinaryStream& stream) const {
    TriggerData::Serialize(stream);
    WritePoints(stream, grids);
}

uint32_t AreaTriggerData::GetReadSize() const {
    return TriggerData::GetReadSize() + ListSize(grids, 4);
}

void MultiArrivalPositionTrigger::ReadFields(Zavediduver::ByteReader& in) {
    TriggerData::ReadFields(in);
    requiredCount = in.Read<uint32_t>("trigger required count");
    gridPosition = GeometryLib::Point::Deserialize(in);
}

void MultiArrivalPositionTrigger::Serialize(Zavediduver::BinaryStream& stream) const {
    TriggerData::Serialize(stream);
    stream.WriteValue(requiredCount);
    gridPosition.Serialize(stream);
}

void MultiArrivalAreaTrigger::ReadFields(Zavediduver::ByteReader& in) {
    TriggerData::ReadFields(in);
    requiredCount = in.Read<uint32_t>("trigger required count");
    ReadPointImages(in, grids);
}

void MultiArrivalAreaTrigger::Serialize(Zavediduver::BinaryStream& stream) const {
    TriggerData::Serialize(stream);
    stream.WriteValue(requiredCount);
    WritePointImages(stream, grids);
}

uint32_t MultiArrivalAreaTrigger::GetReadSize() const {
    // The set holds a repeated cell once, so after reading duplicates this is the size Serialize
    // will write, smaller than that of the record read.
    return TriggerData::GetReadSize() + 4 + PointImagesSize(grids);
}

std::unique_ptr<TriggerData> TriggerDataFactory::Create(Zavediduver::ByteReader& in) const {
    const uint32_t size = in.Read<uint32_t>("trigger record size");
    Zavediduver::ByteReader record = in.Frame(size, "trigger record");
    // The record class reads inside the frame, so bytes it leaves there are ignored.
    return CreateFromRecord(record);
}

std::unique_ptr<TriggerData> TriggerDataFactory::CreateFromRecord(Zavediduver::ByteReader& record) {
    // The kind is read from a copy of the reader, so record still stands at its start and the
    // chosen class reads the id again as its first field.
    Zavediduver::ByteReader peek = record;
    const auto kind = peek.Read<TriggerID>("trigger id");
    // Both ends belong to the range: 6 and 18 are number triggers, 19 goes on to the switch.
    if (kind >= 6 && kind <= 18) {
        return NumberTriggerData::Deserialize(record);
    }
    switch (kind) {
    case 1:
        return TriggerData::Deserialize(record);
    case 5:
        return PositionTriggerData::Deserialize(record);
    case 19:
        return TimerTriggerData::Deserialize(record);
    case 20:
        return AreaTriggerData::Deserialize(record);
    case 21:
        return MultiArrivalPositionTrigger::Deserialize(record);
    case 22:
        return MultiArrivalAreaTrigger::Deserialize(record);
    // Kinds 0, 2 to 4 and 23 upwards land here.
    default:
        throw std::runtime_error("invalid triggerID");
    }
}

} // namespace Zaro
