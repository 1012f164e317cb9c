#pragma once

#include "core/elements/triggers/LastTriggeredSteerablePosition.h"
#include "core/elements/triggers/PositionTrigger.h"
#include "core/level/format/RecordFields.h"

#include <cstdint>
#include <map>
#include <utility>
#include <vector>

namespace Zaro {

class EffectEventTrigger;
class InteractiveMapElement;

// The traps and interactive elements by the cells they act on. A unit on a cell is offered
// to every element there, in order of registration; an element that interacts applies its
// effect, and the result is reported to the effect trigger.
class PositionIMETrigger : public PositionTrigger, public UnitRemovalListener {
public:
    using Cells = PointSet;

    explicit PositionIMETrigger(EffectEventTrigger& effectTrigger);

    void Add(InteractiveMapElement* element, const Cells& cells);
    void Add(InteractiveMapElement* element, const GeometryLib::Point& cell);
    // Spawned elements come and go during play; their entries are in effect as soon as the
    // call returns.
    void AddSpawned(InteractiveMapElement* element, const Cells& cells);
    void AppendSpawned();
    void RemoveSpawned(InteractiveMapElement* element, const Cells& cells);
    void RemoveToBeRemovedSpawned();

    // Units in a death state are offered nothing. Elements that act only on arrival are
    // skipped while the unit stays on the cell it last triggered on.
    void Update(const GeometryLib::Point& cell, unsigned int clientId,
                SteerableUnit* unit) override;
    bool Empty() const override { return m_elements.empty(); }

    void OnUnitRemoved(SteerableUnit* unit) override { m_lastTriggered.OnUnitRemoved(unit); }

    // The elements registered on a cell, in order of registration.
    std::vector<InteractiveMapElement*> GetElements(const GeometryLib::Point& cell) const;

private:
    using Pending = std::vector<std::pair<InteractiveMapElement*, Cells>>;
    // Each registration gets its own serial, so the walk over a cell can tell an entry that
    // is still there from a new one whose element took the freed one's address.
    struct Entry {
        InteractiveMapElement* element;
        uint64_t serial;
    };
    using Entries = std::vector<Entry>;

    bool IsStillOn(const GeometryLib::Point& cell, uint64_t serial) const;

    std::map<GeometryLib::Point, Entries> m_elements;
    uint64_t m_nextSerial = 0;
    Pending m_pendingAdditions;
    Pending m_pendingRemovals;
    LastTriggeredSteerablePosition m_lastTriggered;
    EffectEventTrigger& m_effectTrigger;
};

} // namespace Zaro
