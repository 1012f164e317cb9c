#pragma once

#include "core/units/Effect.h"
#include "foundation/geometry/Point.h"

#include <memory>

namespace Zaro {

class IMEInterpolator;
class InteractiveMapElementState;
class MapElement;
struct SteerableUnit;

// The runtime of one trap or interactive element, built from a map record. The server asks it
// whether a unit on one of its cells interacts with it and applies its effect; the clients only
// receive its state. Each kind holds its own state record and enabled flag.
class InteractiveMapElement {
public:
    // The element owns the effect; the record stays with the map components.
    InteractiveMapElement(MapElement* record, std::unique_ptr<Effect> effect);
    // An element with nothing to apply gets a null effect.
    explicit InteractiveMapElement(MapElement* record);
    virtual ~InteractiveMapElement();

    InteractiveMapElement(const InteractiveMapElement&) = delete;
    InteractiveMapElement& operator=(const InteractiveMapElement&) = delete;

    // Enabled is server logic; hidden (Show, Hide) is what the clients show. They are
    // independent.
    virtual void Enable() = 0;
    virtual void Disable() = 0;
    virtual bool IsEnabled() const = 0;
    // Whether the unit standing on the cell interacts now; an element may change its own state
    // here (a lever flips, a pick-up is taken).
    virtual bool ShouldInteract(const GeometryLib::Point& grid, SteerableUnit* unit) = 0;
    // True: offered only on the step on which a unit arrives on the cell.
    virtual bool ShouldInteractOnceOnArrive() const { return false; }
    // Back to the kind's resting state, which need not be the state the record gave at load.
    virtual void Reset() = 0;
    // The element keeps ownership of its state record.
    virtual InteractiveMapElementState* GetState() = 0;
    // The state as one client is to see it.
    virtual InteractiveMapElementState* GetState(unsigned int clientId);
    // Client side: copies a received state; kinds ignore null and records of another type.
    virtual void SetState(InteractiveMapElementState* state) = 0;
    // Client side, every frame, with the seconds of the frame (0 when snapping to a snapshot).
    virtual void InterpolateState(IMEInterpolator* interpolator, InteractiveMapElementState* state,
                                  float seconds);
    virtual void Show();
    virtual void Hide();

    MapElement* GetMapElement() const { return m_mapElement; }
    Effect* GetEffect() const { return m_effect.get(); }

private:
    MapElement* m_mapElement;
    std::unique_ptr<Effect> m_effect;
};

// An element that the server advances every step.
class UpdatableInteractiveMapElement : public InteractiveMapElement {
public:
    using InteractiveMapElement::InteractiveMapElement;

    // Once per server step, with the step time in seconds.
    virtual void Update(float seconds) = 0;
};

} // namespace Zaro
