#pragma once

#include "core/level/events/MapEventData.h"
#include "core/level/format/StreamImporter.h"
#include "foundation/utilities/Logger.h"

#include <memory>
#include <vector>

namespace Zaro {

// Reads the map-events section: a u32 event count, then the events.
class MapEventDataImporter : public Zavediduver::StreamImporter {
public:
    explicit MapEventDataImporter(std::vector<std::unique_ptr<MapEventData>>& events);

    void ImportFromStream(Zavediduver::ByteReader& in) override;
    // Reads one event and appends it.
    void CreateOne(Zavediduver::ByteReader& in);

private:
    std::vector<std::unique_ptr<MapEventData>>& m_events;
    TriggerDataFactory m_triggerFactory;
    ActionDataFactory m_actionFactory;
    Zavediduver::Logger m_logger;
};

} // namespace Zaro
