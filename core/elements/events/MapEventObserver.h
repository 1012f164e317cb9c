#pragma once

namespace Zaro {

class MapEventData;

// Told when an event is enabled or disabled; the record's enabled byte says which.
class MapEventObserver {
public:
    virtual ~MapEventObserver() = default;
    virtual void Notify(MapEventData* event) = 0;
};

} // namespace Zaro
