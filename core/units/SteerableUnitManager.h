#pragma once

#include "core/units/SteerableUnit.h"
#include "foundation/geometry/FPoint.h"
#include "foundation/utilities/Logger.h"
#include "foundation/utilities/MultiClientCreator.h"

#include <functional>
#include <map>
#include <unordered_map>
#include <vector>

namespace Zaro {

class UnitRemovalListener;

// Owns the player units of one world, keyed by client id. Units are kept in ascending
// client id: that is the manager's one order, for indexes and for ForAllUnitsDo.
class SteerableUnitManager : public Zavediduver::MultiClientCreator {
public:
    using Units = std::map<unsigned int, SteerableUnit>;

    SteerableUnitManager();
    ~SteerableUnitManager() override;

    // An existing id is left alone.
    void Create(unsigned int id) override;
    // An unknown id is ignored.
    void Remove(unsigned int id) override;

    bool HasClient(unsigned int id) const { return m_units.count(id) != 0; }
    bool HasSteerable(SteerableUnit* unit) const { return m_ids.count(unit) != 0; }
    bool HasIndex(unsigned int index) const { return index < m_units.size(); }
    // Throws Zavediduver::ClientIDNotFoundException for an id without a unit.
    SteerableUnit& GetUnit(unsigned int id);
    SteerableUnit& GetByIndex(unsigned int index);
    unsigned int GetClientID(SteerableUnit* unit) const;
    const Units& GetRaw() const { return m_units; }
    void ForAllUnitsDo(const std::function<void(unsigned int, SteerableUnit&)>& function);
    bool AreAllClientsExiting() const;
    // The argument is a map position in pixels; existing units are moved there at once.
    void SetDefaultSteerablePosition(const GeometryLib::Point& position);

    // Told before each removal; the listener must stay alive while the manager removes units.
    void AddRemovalListener(UnitRemovalListener* listener);
    // A listener that goes before the manager takes itself off; an unknown one changes nothing.
    void RemoveRemovalListener(UnitRemovalListener* listener);

private:
    Units m_units;
    std::unordered_map<SteerableUnit*, unsigned int> m_ids;
    Zavediduver::Logger m_logger;
    GeometryLib::FPoint m_defaultPosition{32.0f, 32.0f};
    std::vector<UnitRemovalListener*> m_removalListeners;
};

} // namespace Zaro
