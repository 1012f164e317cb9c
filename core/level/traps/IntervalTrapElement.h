#pragma once

#include "core/level/traps/TrapElement.h"

#include <cstdint>

namespace Zaro {

// A trap that cycles between off and on. Durations are seconds.
class IntervalTrapElement : public TrapRecord<IntervalTrapElement, TrapElement> {
public:
    void ReadFields(Zavediduver::ByteReader& in);
    void Serialize(Zavediduver::BinaryStream& stream) const override;
    uint32_t GetReadSize() const override { return TrapElement::GetReadSize() + 12; }

    float startOffset = 0;
    float activeDuration = 0;
    // The rising and falling transitions together: half before the on phase, half after.
    float transitionDuration = 0;
};

class DelayedTrapElement : public TrapRecord<DelayedTrapElement, IntervalTrapElement> {
public:
    void ReadFields(Zavediduver::ByteReader& in);
    void Serialize(Zavediduver::BinaryStream& stream) const override;
    uint32_t GetReadSize() const override { return IntervalTrapElement::GetReadSize() + 4; }

    // Seconds a follow-hit arm holds its aim before it strikes.
    float holdDuration = 0;
};

class LineIntervalTrapElement : public TrapRecord<LineIntervalTrapElement, IntervalTrapElement> {
public:
    void ReadFields(Zavediduver::ByteReader& in);
    void Serialize(Zavediduver::BinaryStream& stream) const override;
    uint32_t GetReadSize() const override { return IntervalTrapElement::GetReadSize() + 4; }

    // Cells of the beam: gridPosition and the cells below it.
    uint32_t length = 0;
};

class RadialTrapElement : public TrapRecord<RadialTrapElement, IntervalTrapElement> {
public:
    void ReadFields(Zavediduver::ByteReader& in);
    void Serialize(Zavediduver::BinaryStream& stream) const override;
    uint32_t GetReadSize() const override { return IntervalTrapElement::GetReadSize() + 12; }

    // Map units; the vortex does not pull beyond it.
    float radius = 0;
    float centerPull = 0;
    float edgePull = 0;
};

class RatTrapElement : public TrapRecord<RatTrapElement, IntervalTrapElement> {
public:
    void ReadFields(Zavediduver::ByteReader& in);
    void Serialize(Zavediduver::BinaryStream& stream) const override;
    uint32_t GetReadSize() const override { return IntervalTrapElement::GetReadSize() + 20; }

    float preActiveDuration = 0;
    float recoverDuration = 0;
    float afterActiveDuration = 0;
    // How long a caught unit is held, and the fraction of its speed it keeps.
    float holdDuration = 0;
    float speedFraction = 0;
};

class FourPanelTrapDoorElement : public TrapRecord<FourPanelTrapDoorElement, IntervalTrapElement> {
public:
    void ReadFields(Zavediduver::ByteReader& in);
    void Serialize(Zavediduver::BinaryStream& stream) const override;
    uint32_t GetReadSize() const override { return IntervalTrapElement::GetReadSize() + 1; }

    // The presentation's panel variant, 0 to 6.
    uint8_t variant = 0;
};

class TrapSpawningTrapElement : public TrapRecord<TrapSpawningTrapElement, IntervalTrapElement> {
public:
    void ReadFields(Zavediduver::ByteReader& in);
    void Serialize(Zavediduver::BinaryStream& stream) const override;
    uint32_t GetReadSize() const override { return IntervalTrapElement::GetReadSize() + 11; }

    // Which kinds a spawn may create (non-zero: yes).
    uint8_t spawnTrapDoors = 0;
    uint8_t spawnVortices = 0;
    uint8_t spawnSpikes = 0;
    // Each spawn creates a random number of traps in this range.
    uint32_t minTraps = 0;
    uint32_t maxTraps = 0;
};

} // namespace Zaro
