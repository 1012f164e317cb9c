#pragma once

#include "core/elements/InteractiveMapElement.h"
#include "core/elements/states/IMEStates.h"
#include "core/level/grid/Blockable.h"
#include "core/level/grid/RectBlockable.h"

namespace Zaro {

class BlockableManager;
class DoorElement;

// A rectangle that blocks units while closed. Its grids and normals are those of its
// rectangle whether open or not, so the obstacle index never has to re-file it.
class Door : public UpdatableInteractiveMapElement, public Blockable {
public:
    Door(DoorElement* record, GridMap& grid, BlockableManager& blockables);

    void Enable() override { m_enabled = true; }
    void Disable() override { m_enabled = false; }
    bool IsEnabled() const override { return m_enabled; }
    bool ShouldInteract(const GeometryLib::Point& grid, SteerableUnit* unit) override;
    void Reset() override { Close(); }
    InteractiveMapElementState* GetState() override { return &m_state; }
    // Door state records only.
    void SetState(InteractiveMapElementState* state) override;
    void Update(float seconds) override;

    const std::vector<GeometryLib::Point>& GetBoundingGrids() const override;
    bool IsBlockedAt(const GeometryLib::FPoint& point) override;
    GeometryLib::FPoint GetNormal(const GeometryLib::FPoint& position,
                                  const GeometryLib::FPoint& probe) override;

    void Open() { m_state.state = EDoorState::Opened; }
    void Close() { m_state.state = EDoorState::Closed; }
    bool IsOpened() const { return m_state.state == EDoorState::Opened; }
    DoorState& GetDoorState() { return m_state; }
    DoorElement* GetDoorElement() const { return m_record; }

private:
    DoorElement* m_record;
    DoorState m_state;
    bool m_enabled = true;
    GeometryLib::FRect m_rect;
    RectBlockable m_obstacle;
};

} // namespace Zaro
