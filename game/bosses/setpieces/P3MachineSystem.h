#pragma once

#include "engine/nodes/Sprite.h"
#include "foundation/geometry/Point.h"
#include "game/bosses/setpieces/BeltItem.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class ConveyorDispenser;
class HydrolicArm;
class P3Conveyor;

// One piece of a machine's layout: a part number (ConveyorComponent) on a grid cell, x to the
// right and y upwards from the bottom-left cell.
struct P3ConveyorTypePos {
    uint8_t type = 0;
    GeometryLib::Point position;
};

// The self-running factory of the third chapter's floors: dispensers drop junk on the lower belt,
// torch and welding arms poke at it, claw arms lift it onto the upper belt, and items that
// reach a belt's end tumble off and go. Decor only: it reads no game state. From `Run` on it
// steps every frame on the main thread.
class P3MachineSystem : public Scena::Sprite {
public:
    // Seconds between two items of one dispenser.
    static constexpr float kDispenseSeconds = 0.85f;

    struct DispenserTimer {
        ConveyorDispenser* dispenser = nullptr;
        float elapsed = 0.0f;
    };

    // Arm states: idle, carrying an item, returning to rest.
    enum ArmState : uint32_t { kArmIdle = 0, kArmCarrying = 1, kArmReturning = 3 };

    struct ClampArmStatus {
        HydrolicArm* arm = nullptr;
        uint8_t type = 0;
        float timer = 0.0f;
        uint32_t state = kArmIdle;
    };

    // Throws std::runtime_error "no such component" for a part number above 15; null when a
    // piece cannot be built (a missing frame).
    static P3MachineSystem* create(float tileSize, const GeometryLib::Point& gridSize,
                                   const std::vector<P3ConveyorTypePos>& layout);

    using Scena::Sprite::init;
    bool init(float tileSize, const GeometryLib::Point& gridSize,
              const std::vector<P3ConveyorTypePos>& layout);
    void update(float dt) override;

    void Run();
    void ProcessDispensers();
    void ProcessBeltItems();
    void ProcessArms();

    const std::vector<DispenserTimer>& GetDispensers() const { return m_dispensers; }
    const std::vector<ClampArmStatus>& GetArms() const { return m_arms; }
    const std::vector<P3Conveyor*>& GetConveyors() const { return m_conveyors; }
    // In the order they were dispensed.
    const std::vector<std::unique_ptr<BeltItem>>& GetBeltItems() const { return m_beltItems; }
    const std::vector<Scena::Node*>& GetItemsWithinReach() const { return m_itemsWithinReach; }
    // Arms made by every machine of the process so far; a new arm's timer starts there.
    static float CreatedArms() { return s_createdArms; }

private:
    bool CreateComponents();
    Scena::Node* CreateComponent();
    Scena::Node* CreateDispenser();
    Scena::Node* CreateClampArm(const std::string& tipFrame);
    Scena::Vec2 CellCentre() const;
    void SendItem(DispenserTimer& timer);
    BeltItem* FindBeltItem(Scena::Node* node) const;
    void LeaveReach(Scena::Node* node);
    void FallOff(Scena::Node* node);

    static float s_createdArms;

    std::vector<DispenserTimer> m_dispensers;
    std::vector<ClampArmStatus> m_arms;
    // Arrival order keeps a seeded run the same run: the falls draw their turns in this order.
    std::vector<std::unique_ptr<BeltItem>> m_beltItems;
    std::vector<P3Conveyor*> m_conveyors;
    std::vector<P3ConveyorTypePos> m_layout;
    float m_tileSize = 160.0f;
    GeometryLib::Point m_gridSize;
    uint8_t m_currentType = 0;
    GeometryLib::Point m_currentCell;
    float m_frameDelta = 0.0f;
    std::vector<Scena::Node*> m_itemsWithinReach;
};
