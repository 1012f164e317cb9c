#pragma once

#include "core/level/elements/CombinedElement.h"
#include "core/level/events/ActionLists.h"

#include <cstdint>

namespace Zaro {

// A unit that moves by script; the circle's radius is its unit radius, the position its start.
class ScriptedSteerableElement
    : public RecordReader<ScriptedSteerableElement, CircleNumberedElement> {
public:
    void ReadFields(Zavediduver::ByteReader& in, const ActionDataFactory& actions);
    void Serialize(Zavediduver::BinaryStream& stream) const override;
    uint32_t GetReadSize() const override;

    // Non-zero: the script restarts after its last action.
    uint8_t loop = 0;
    ActionList scriptActions;
};

// A scripted unit that runs actions when a player touches it.
class ScriptedSteerableWithEffectElement
    : public RecordReader<ScriptedSteerableWithEffectElement, ScriptedSteerableElement> {
public:
    void ReadFields(Zavediduver::ByteReader& in, const ActionDataFactory& actions);
    void Serialize(Zavediduver::BinaryStream& stream) const override;
    uint32_t GetReadSize() const override;

    ActionList contactActions;
};

} // namespace Zaro
