#pragma once

#include "core/elements/InteractiveMapElement.h"
#include "core/level/elements/MapElement.h"

#include <cstdint>
#include <map>
#include <memory>

namespace Zaro::Testing {

// A numbered element of any kind that only holds a state record, and optionally another per
// client, the way a multi-player checkpoint answers each client. Stands in for the element
// kinds whose runtime is not built, so that map states can carry every kind's record.
class StateHolder : public InteractiveMapElement {
public:
    StateHolder(uint32_t kind, uint32_t number, std::unique_ptr<InteractiveMapElementState> state);
    // An element with the record its kind sends, read from zero bytes.
    StateHolder(uint32_t kind, uint32_t number);
    ~StateHolder() override;

    void Enable() override { m_enabled = true; }
    void Disable() override { m_enabled = false; }
    bool IsEnabled() const override { return m_enabled; }
    bool ShouldInteract(const GeometryLib::Point&, SteerableUnit*) override { return false; }
    void Reset() override {}
    InteractiveMapElementState* GetState() override { return m_state.get(); }
    InteractiveMapElementState* GetState(unsigned int clientId) override;
    // Takes a copy of any record.
    void SetState(InteractiveMapElementState* state) override;

    void SetStateFor(unsigned int clientId, std::unique_ptr<InteractiveMapElementState> state);

private:
    std::unique_ptr<MapElement> m_record;
    std::unique_ptr<InteractiveMapElementState> m_state;
    std::map<unsigned int, std::unique_ptr<InteractiveMapElementState>> m_perClient;
    bool m_enabled = false;
};

} // namespace Zaro::Testing
