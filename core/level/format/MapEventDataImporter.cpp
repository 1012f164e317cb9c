#include "core/level/format/MapEventDataImporter.h"

#include "core/level/format/RecordRefusal.h"
#include "core/level/format/SectionCount.h"

#include <string>

namespace Zaro {

namespace {

// The least bytes of one event: a framed 8-byte trigger, an action count, number and flag.
constexpr std::size_t kLeastEvent = 4 + 8 + 4 + 5;

} // namespace

MapEventDataImporter::MapEventDataImporter(std::vector<std::unique_ptr<MapEventData>>& events)
    : m_events(events) {}

void MapEventDataImporter::ImportFromStream(Zavediduver::ByteReader& in) {
    const std::optional<uint32_t> count = ReadSectionCount(in, kLeastEvent, "map events");
    if (!count) {
        return;
    }
    for (uint32_t i = 0; i < *count; ++i) {
        // An event opens with its framed trigger record, whose kind is the event's.
        const RecordPlace place{"event", i, PeekFramedKind(in), "trigger kind"};
        NamingTheRecord(place, [&] { CreateOne(in); });
    }
    m_logger.Log(Zavediduver::Logger::INFO, std::to_string(*count) + " map events imported");
}

void MapEventDataImporter::CreateOne(Zavediduver::ByteReader& in) {
    m_events.push_back(MapEventData::Deserialize(in, m_triggerFactory, m_actionFactory));
}

} // namespace Zaro
