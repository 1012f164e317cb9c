#pragma once

#include "core/level/elements/MapElement.h"

#include <cstdint>

namespace Zaro {

// An element placed at a free pixel position.
class FreeMapElement : public RecordReader<FreeMapElement, MapElement> {
public:
    void ReadFields(Zavediduver::ByteReader& in);
    void Serialize(Zavediduver::BinaryStream& stream) const override;
    uint32_t GetReadSize() const override { return MapElement::GetReadSize() + 4; }

    // Map pixels: the corner of the element's node with the smallest coordinates.
    GeometryLib::Point position;
};

class FreeNumberedMapElement : public RecordReader<FreeNumberedMapElement, FreeMapElement> {
public:
    void ReadFields(Zavediduver::ByteReader& in);
    void Serialize(Zavediduver::BinaryStream& stream) const override;
    uint32_t GetReadSize() const override { return FreeMapElement::GetReadSize() + 4; }

    uint32_t elementNumber = 0;
};

class AchievementPlaqueElement
    : public RecordReader<AchievementPlaqueElement, FreeNumberedMapElement> {
public:
    void ReadFields(Zavediduver::ByteReader& in);
    void Serialize(Zavediduver::BinaryStream& stream) const override;
    uint32_t GetReadSize() const override { return FreeNumberedMapElement::GetReadSize() + 4; }

    // The cell on which a player activates the plaque.
    GeometryLib::Point triggerGrid;
};

} // namespace Zaro
