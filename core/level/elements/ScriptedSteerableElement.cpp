/*
 * Reads and writes scripted units: the circle record, a loop flag and the script, with a second
 * action batch for units that react to contact. ReadFields takes the action factory because the
 * batches are built through it, while writing needs only the lists themselves.
 */
#include "core/level/elements/ScriptedSteerableElement.h"

namespace Zaro {

void ScriptedSteerableElement::ReadFields(Zavediduver::ByteReader& in,
                                          const ActionDataFactory& actions) {
    CircleNumberedElement::ReadFields(in);
    loop = in.Read<uint8_t>("scripted unit loop flag");
    scriptActions = ReadActionBatch(actions, in);
}

void ScriptedSteerableElement::Serialize(Zavediduver::BinaryStream& stream) const {
    CircleNumberedElement::Serialize(stream);
    stream.WriteValue(loop);
    WriteActionBatch(stream, scriptActions);
}

// The 1 is the loop byte. The batch size depends on its actions, so the total changes whenever the
// script is edited.
uint32_t ScriptedSteerableElement::GetReadSize() const {
    return CircleNumberedElement::GetReadSize() + 1 + ActionBatchSize(scriptActions);
}

void ScriptedSteerableWithEffectElement::ReadFields(Zavediduver::ByteReader& in,
                                                    const ActionDataFactory& actions) {
    // The whole base record, script included, must be consumed first, since the contact batch
    // starts where the script batch ends.
    ScriptedSteerableElement::ReadFields(in, actions);
    contactActions = ReadActionBatch(actions, in);
}

void ScriptedSteerableWithEffectElement::Serialize(Zavediduver::BinaryStream& stream) const {
    ScriptedSteerableElement::Serialize(stream);
    WriteActionBatch(stream, contactActions);
}

uint32_t ScriptedSteerableWithEffectElement::GetReadSize() const {
    return ScriptedSteerableElement::GetReadSize() + ActionBatchSize(contactActions);
}

} // namespace Zaro
