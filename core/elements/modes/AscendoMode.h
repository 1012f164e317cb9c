#pragma once

#include "core/elements/InteractiveMapElement.h"
#include "core/elements/states/AscendoModeState.h"
#include "foundation/utilities/Logger.h"

#include <cstdint>

namespace Zaro {

class AscendoModeElement;
class NumberedElementManager;
class SteerableUnitManager;
class TrapManager;

// Turns a map into a climb through levels: each level is a trap (or trap group) and
// optionally an element shown and enabled while it runs. A unit on an exit cell passes the
// level and scores for its client; after the last level, unless the mode is endless, every
// player leaves the map.
class AscendoMode : public UpdatableInteractiveMapElement {
public:
    // The record must hold at least one level (the factory refuses it otherwise). The managers
    // must outlive the mode.
    AscendoMode(TrapManager& traps, NumberedElementManager& elements, SteerableUnitManager& units,
                AscendoModeElement* record);

    void Enable() override { m_enabled = true; }
    void Disable() override { m_enabled = false; }
    bool IsEnabled() const override { return m_enabled; }
    bool ShouldInteract(const GeometryLib::Point& grid, SteerableUnit* unit) override;
    void Reset() override;
    using UpdatableInteractiveMapElement::GetState;
    InteractiveMapElementState* GetState() override { return &m_state; }
    void SetState(InteractiveMapElementState* state) override;
    void Update(float seconds) override;

    AscendoModeState& GetAscendoModeState() { return m_state; }
    uint32_t GetCurrentLevelIndex() const { return m_levelIndex; }

private:
    void ActivateCurrentLevel();
    void DrawRandomLevel();
    // The level element with that number, or null (with a warning) when there is none: a
    // level whose element is missing runs without it.
    InteractiveMapElement* LevelElement(int32_t number) const;
    uint32_t LevelCount() const;

    TrapManager& m_traps;
    NumberedElementManager& m_elements;
    bool m_enabled = true;
    AscendoModeState m_state;
    AscendoModeElement* m_record;
    float m_elapsed = 0;
    InteractiveMapElement* m_levelTrap = nullptr;
    InteractiveMapElement* m_levelElement = nullptr;
    uint32_t m_levelIndex = 0;
    uint32_t m_levelsPassed = 0;
    SteerableUnitManager& m_units;
    Zavediduver::Logger m_logger;
};

} // namespace Zaro
