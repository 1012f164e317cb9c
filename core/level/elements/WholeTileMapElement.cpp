#include "core/level/elements/WholeTileMapElement.h"

namespace Zaro {

void WholeTileMapElement::ReadFields(Zavediduver::ByteReader& in) {
    MapElement::ReadFields(in);
    reserved = in.Read<uint8_t>("tile reserved byte");
    gridPosition = GeometryLib::Point::Deserialize(in);
}

void WholeTileMapElement::Serialize(Zavediduver::BinaryStream& stream) const {
    MapElement::Serialize(stream);
    stream.WriteValue(reserved);
    gridPosition.Serialize(stream);
}

void TileNumberedMapElement::ReadFields(Zavediduver::ByteReader& in) {
    WholeTileMapElement::ReadFields(in);
    elementNumber = in.Read<uint32_t>("tile element number");
}

void TileNumberedMapElement::Serialize(Zavediduver::BinaryStream& stream) const {
    WholeTileMapElement::Serialize(stream);
    stream.WriteValue(elementNumber);
}

void ConveyorElement::ReadFields(Zavediduver::ByteReader& in) {
    TileNumberedMapElement::ReadFields(in);
    direction = in.Read<uint8_t>("conveyor direction");
    speed = in.Read<float>("conveyor speed");
}

void ConveyorElement::Serialize(Zavediduver::BinaryStream& stream) const {
    TileNumberedMapElement::Serialize(stream);
    stream.WriteValue(direction);
    stream.WriteValue(speed);
}

void ElevatorPadElement::ReadFields(Zavediduver::ByteReader& in) {
    TileNumberedMapElement::ReadFields(in);
    landed = in.Read<uint8_t>("elevator pad landed flag");
    reservedFlag = in.Read<uint8_t>("elevator pad reserved flag");
    enabled = in.Read<uint8_t>("elevator pad enabled flag");
    reservedValue = in.Read<float>("elevator pad reserved value");
}

void ElevatorPadElement::Serialize(Zavediduver::BinaryStream& stream) const {
    TileNumberedMapElement::Serialize(stream);
    stream.WriteValue(landed);
    stream.WriteValue(reservedFlag);
    stream.WriteValue(enabled);
    stream.WriteValue(reservedValue);
}

void MusicalNoteElement::ReadFields(Zavediduver::ByteReader& in) {
    TileNumberedMapElement::ReadFields(in);
    pitch = in.Read<uint8_t>("musical note pitch");
}

void MusicalNoteElement::Serialize(Zavediduver::BinaryStream& stream) const {
    TileNumberedMapElement::Serialize(stream);
    stream.WriteValue(pitch);
}

} // namespace Zaro
