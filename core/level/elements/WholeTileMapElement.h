#pragma once

#include "core/level/elements/MapElement.h"

#include <cstdint>

namespace Zaro {

// An element that fills one grid cell.
class WholeTileMapElement : public RecordReader<WholeTileMapElement, MapElement> {
public:
    void ReadFields(Zavediduver::ByteReader& in);
    void Serialize(Zavediduver::BinaryStream& stream) const override;
    uint32_t GetReadSize() const override { return MapElement::GetReadSize() + 5; }

    // Carried unchanged; nothing reads it.
    uint8_t reserved = 0;
    // Tile units.
    GeometryLib::Point gridPosition;
};

// A tile that actions and other elements address by its number.
class TileNumberedMapElement : public RecordReader<TileNumberedMapElement, WholeTileMapElement> {
public:
    void ReadFields(Zavediduver::ByteReader& in);
    void Serialize(Zavediduver::BinaryStream& stream) const override;
    uint32_t GetReadSize() const override { return WholeTileMapElement::GetReadSize() + 4; }

    uint32_t elementNumber = 0;
};

class ConveyorElement : public RecordReader<ConveyorElement, TileNumberedMapElement> {
public:
    void ReadFields(Zavediduver::ByteReader& in);
    void Serialize(Zavediduver::BinaryStream& stream) const override;
    uint32_t GetReadSize() const override { return TileNumberedMapElement::GetReadSize() + 5; }

    // 0: +y, 1: -y, 2: -x, 3: +x; any other value pushes nowhere.
    uint8_t direction = 0;
    // Map units per second.
    float speed = 0;
};

class ElevatorPadElement : public RecordReader<ElevatorPadElement, TileNumberedMapElement> {
public:
    void ReadFields(Zavediduver::ByteReader& in);
    void Serialize(Zavediduver::BinaryStream& stream) const override;
    uint32_t GetReadSize() const override { return TileNumberedMapElement::GetReadSize() + 7; }

    // Non-zero: the pad starts with the elevator landed.
    uint8_t landed = 0;
    // Carried unchanged; nothing reads it.
    uint8_t reservedFlag = 0;
    // The pad's enabled flag at creation and after every reset.
    uint8_t enabled = 0;
    // Carried unchanged; nothing reads it.
    float reservedValue = 0;
};

class MusicalNoteElement : public RecordReader<MusicalNoteElement, TileNumberedMapElement> {
public:
    void ReadFields(Zavediduver::ByteReader& in);
    void Serialize(Zavediduver::BinaryStream& stream) const override;
    uint32_t GetReadSize() const override { return TileNumberedMapElement::GetReadSize() + 1; }

    // 0 to 24; selects the note's sound.
    uint8_t pitch = 0;
};

} // namespace Zaro
