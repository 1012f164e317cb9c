/*
 * Turns the traps section of a map into trap and group objects. ImportFromStream reads the two
 * counts, checks them against the bytes left and calls CreateOne for each record. CreateOne cuts
 * the record out by its size prefix, looks at its kind, and either builds a group or leaves the
 * choice of a trap class to ReadTrap. The results go to the caller's vectors, whose sizes also
 * number the records in error messages.
 */
#include "core/level/format/TrapElementImporter.h"

#include "core/level/elements/BossElement.h"
#include "core/level/elements/ElementKinds.h"
#include "core/level/format/RecordRefusal.h"
#include "core/level/format/SectionReading.h"
#include "core/level/traps/IntervalTrapElement.h"
#include "core/level/traps/ScheduledTrapElement.h"

#include <stdexcept>

namespace Zaro {

namespace {

// The least bytes of one framed record: its size prefix and a trap record with no cells.
constexpr uint64_t kLeastFramedTrap = 4 + 26;

// The kinds read as trap groups; every other kind is a trap.
constexpr uint32_t kGroupKind = ElementKind::TrapGroup;
constexpr uint32_t kSequentialGroupKind = ElementKind::SequentialTrapGroup;

// Decides only how a record is named in errors; the switch in CreateOne decides where it goes. A
// new group kind has to be added to both, or its errors would name the wrong list and index.
bool IsGroupKind(uint32_t kind) {
    return kind == kGroupKind || kind == kSequentialGroupKind;
}

std::unique_ptr<TrapElement> ReadTrap(uint32_t kind, Zavediduver::ByteReader& record) {
    // The kinds above ScheduledSpikes, up to and including ScheduledTrapLast, share one class.
    // This test runs before the switch, so a kind inside the range never reaches a case label.
    if (kind > ElementKind::ScheduledSpikes && kind <= ElementKind::ScheduledTrapLast) {
        return ScheduledTrapElement::Deserialize(record);
    }
    switch (kind) {
    case ElementKind::TrapDoor:
    case ElementKind::SlowingTrapDoor:
    case ElementKind::StoppingTrapDoor:
    case ElementKind::RedGreenLight:
    case ElementKind::IntervalSpikes:
    case ElementKind::FollowSpawningTrap:
    case ElementKind::BombableTrapDoor:
        return IntervalTrapElement::Deserialize(record);
    case ElementKind::Spikes:
    case ElementKind::SpikesSecond:
    case ElementKind::SpikesThird:
    case ElementKind::RatTrapSecond:
    case ElementKind::RatTrapThird:
    case ElementKind::Bomb:
    case ElementKind::BossArm:
    case ElementKind::BossArmFlipped:
    case ElementKind::BossArm2:
    case ElementKind::BossArm3:
    case ElementKind::BossArm4:
    case ElementKind::BossArm2Flipped:
    case ElementKind::BossArm3Flipped:
    case ElementKind::BossArm4Flipped:
        return DelayedTrapElement::Deserialize(record);
    case ElementKind::RatTrap:
        return RatTrapElement::Deserialize(record);
    case ElementKind::Vortex:
        return RadialTrapElement::Deserialize(record);
    case ElementKind::ScheduledTrapDoor:
    case ElementKind::ScheduledSpikes:
        return ScheduledTrapElement::Deserialize(record);
    case ElementKind::TrapSpawningTrap:
        return TrapSpawningTrapElement::Deserialize(record);
    case ElementKind::CannonBeam:
    case ElementKind::CannonBeam2:
    case ElementKind::CannonBeam3:
    case ElementKind::CannonBeam4:
        return LineIntervalTrapElement::Deserialize(record);
    case ElementKind::Boss:
    case ElementKind::Boss2:
    case ElementKind::Boss3:
    case ElementKind::Boss4:
        return BossElement::Deserialize(record);
    case ElementKind::FourPanelTrapDoor:
        return FourPanelTrapDoorElement::Deserialize(record);
    case ElementKind::MultiScheduledTrapDoor:
        return MultiScheduledTrapElement::Deserialize(record);
    default:
        // During an import NamingTheRecord puts the record's name and kind before this text. Group
        // kinds do not get here, because CreateOne takes them first.
        throw std::runtime_error("Not yet Implemented");
    }
}

} // namespace

TrapElementMapHeader TrapElementMapHeader::Deserialize(Zavediduver::ByteReader& in) {
    TrapElementMapHeader header;
    header.trapCount = in.Read<uint32_t>("trap count");
    header.groupCount = in.Read<uint32_t>("trap group count");
    return header;
}

void TrapElementMapHeader::Serialize(Zavediduver::BinaryStream& stream) const {
    stream.WriteValue(trapCount);
    stream.WriteValue(groupCount);
}

// Only references are kept, so both vectors must outlive the importer.
TrapElementImporter::TrapElementImporter(std::vector<std::unique_ptr<TrapElement>>& traps,
                                         std::vector<std::unique_ptr<GroupedTrapElement>>& groups)
    : m_traps(traps), m_groups(groups) {}

void TrapElementImporter::ImportFromStream(Zavediduver::ByteReader& in) {
    // The header is read word by word instead of through Deserialize: a missing first word means
    // that the section is absent, while a missing second word is an error.
    const std::optional<uint32_t> trapCount = ReadSectionWord(in);
    if (!trapCount) {
        return;
    }
    TrapElementMapHeader header;
    header.trapCount = *trapCount;
    header.groupCount = in.Read<uint32_t>("trap group count");
    // The file sets both counts; refuse a sum that the bytes left could never hold before
    // looping over it.
    const uint64_t total = uint64_t{header.trapCount} + header.groupCount;
    // With 300 bytes left at most 300 / 30 = 10 records pass. The sum is 64 bits wide, so two
    // large counts cannot wrap round to a small total.
    if (total > in.Remaining() / kLeastFramedTrap) {
        throw Zavediduver::ReadError("bad count for trap records: " + std::to_string(total) + ", " +
                                     std::to_string(in.Remaining()) + " bytes left");
    }
    // Only the sum of the counts steers the loop; the kind of each record picks its vector.
    for (uint64_t i = 0; i < total; ++i) {
        // Traps and groups come in any order; each is named by its place among its own kind,
        // as it stands in the trap or the group list.
        const std::optional<uint32_t> kind = PeekFramedKind(in);
        // A frame too short to hold a kind is named as a trap without a kind, and CreateOne then
        // fails on reading it.
        const bool group = kind && IsGroupKind(*kind);
        // The record is not appended yet, so the size of its vector is its index: after three
        // traps and one group, the next group is "trap group 1".
        const RecordPlace place{group ? "trap group" : "trap",
                                group ? m_groups.size() : m_traps.size(), kind};
        // A throw ends the import, and the records appended before it stay in the vectors.
        NamingTheRecord(place, [&] { CreateOne(in); });
    }
    m_logger.Log(Zavediduver::Logger::INFO, std::to_string(header.trapCount) + " traps imported");
}

// Can be const although it appends, since the vectors are held by reference and are not part of
// the importer itself.
void TrapElementImporter::CreateOne(Zavediduver::ByteReader& in) const {
    const uint32_t size = in.Read<uint32_t>("trap record size");
    Zavediduver::ByteReader record = in.Frame(size, "trap record");
    // The kind is read from a copy, so the class chosen below still finds it as the first word of
    // its record.
    Zavediduver::ByteReader peek = record;
    const uint32_t kind = peek.Read<uint32_t>("trap kind id");
    switch (kind) {
    case kGroupKind:
        m_groups.push_back(GroupedTrapElement::Deserialize(record));
        break;
    case kSequentialGroupKind:
        m_groups.push_back(SequentialGroupedIntervalTrapElement::Deserialize(record));
        break;
    default:
        m_traps.push_back(ReadTrap(kind, record));
        break;
    }
}

} // namespace Zaro
