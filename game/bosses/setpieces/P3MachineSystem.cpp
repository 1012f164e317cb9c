/*
 * Builds a factory from a layout list and then runs it frame by frame. Creation sorts the parts
 * into lists of belts, dispensers and arms; Run starts the belts and arms and schedules update.
 * Each update sends new items, moves the items on the belts and then lets the arms act, all with
 * the same frame time. The list of items within reach links the last two steps: the belt step
 * fills it, and idle arms choose their targets from it.
 */
#include "game/bosses/setpieces/P3MachineSystem.h"

#include "engine/actions/CompositeActions.h"
#include "engine/actions/EaseActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "foundation/utilities/EasyRandom.h"
#include "game/bosses/setpieces/ConveyorDispenser.h"
#include "game/bosses/setpieces/HydrolicArm.h"
#include "game/bosses/setpieces/P3Conveyor.h"
#include "game/bosses/setpieces/P3ConveyorCreator.h"

#include <algorithm>
#include <stdexcept>

namespace {

// An idle arm waits this long before it looks for an item; the shorter time below is spent in each
// of the other two states.
constexpr float kArmSearchSeconds = 1.5f;
constexpr float kArmHoldSeconds = 0.6f;
// Items come out of the dispenser this far before the machine (and its arms) takes them.
constexpr float kOutOfDispenser = 130.0f;
// Belt ends are counted in whole 160-pixel cells whatever the tile size.
constexpr float kBeltCell = 160.0f;
// An item at speed 100 moves this far ahead during an arm's turn.
const Scena::Vec2 kLeadAhead(100.0f, 0.0f);

} // namespace

// Doubles as the starting timer of the next arm, which staggers the arms: the first waits the full
// 1.5 s, the second starts at 1 and waits 0.5 s, and later ones may search on their first update.
// It counts across machines and is not reset here.
float P3MachineSystem::s_createdArms = 0.0f;

P3MachineSystem* P3MachineSystem::create(float tileSize, const GeometryLib::Point& gridSize,
                                         const std::vector<P3ConveyorTypePos>& layout) {
    return Scena::createObject<P3MachineSystem>(tileSize, gridSize, layout);
}

bool P3MachineSystem::init(float tileSize, const GeometryLib::Point& gridSize,
                           const std::vector<P3ConveyorTypePos>& layout) {
    // Stored before the parts are built, since CreateComponents and CellCentre read these members.
    m_layout = layout;
    m_tileSize = tileSize;
    m_gridSize = gridSize;
    if (!Sprite::init()) {
        return false;
    }
    setContentSize({tileSize * gridSize.x, tileSize * gridSize.y});
    return CreateComponents();
}

bool P3MachineSystem::CreateComponents() {
    for (const P3ConveyorTypePos& piece : m_layout) {
        // The type and cell travel to the creating methods through these two members, so they must
        // be set before each CreateComponent call.
        m_currentType = piece.type;
        m_currentCell = piece.position;
        Scena::Node* component = CreateComponent();
        if (component == nullptr) {
            return false;
        }
        addChild(component, component->getLocalZOrder());
    }
    return true;
}

Scena::Vec2 P3MachineSystem::CellCentre() const {
    // With 160-pixel tiles, cell (2, 1) has its centre at (80 + 320, 80 + 160) = (400, 240).
    return {m_tileSize * 0.5f + m_currentCell.x * m_tileSize,
            m_tileSize * 0.5f + m_currentCell.y * m_tileSize};
}

Scena::Node* P3MachineSystem::CreateComponent() {
    switch (static_cast<ConveyorComponent>(m_currentType)) {
    case ConveyorComponent::Dispenser:
        return CreateDispenser();
    case ConveyorComponent::ClawArm:
        return CreateClampArm("arm_tip_claw.png");
    case ConveyorComponent::TorchArm:
        return CreateClampArm("arm_tip_torch.png");
    case ConveyorComponent::WeldingArm:
        return CreateClampArm("arm_tip_weld.png");
    default:
        break;
    }
    // Numbers 12 to 15 have returned above, so only belt numbers 0 to 11 get past this check.
    if (m_currentType > uint8_t(ConveyorComponent::WeldingArm)) {
        throw std::runtime_error("no such component");
    }
    P3Conveyor* piece = P3ConveyorCreator::Create(m_currentType);
    if (piece == nullptr) {
        return nullptr;
    }
    piece->setPosition(CellCentre());
    m_conveyors.push_back(piece);
    return piece;
}

Scena::Node* P3MachineSystem::CreateDispenser() {
    ConveyorDispenser* dispenser = ConveyorDispenser::create();
    if (dispenser == nullptr) {
        return nullptr;
    }
    dispenser->setLocalZOrder(1);
    dispenser->setPosition(CellCentre() + Scena::Vec2(-15.0f, 45.0f));
    // The timer starts at zero, so the first item comes after a full dispensing interval.
    m_dispensers.push_back({dispenser, 0.0f});
    return dispenser;
}

Scena::Node* P3MachineSystem::CreateClampArm(const std::string& tipFrame) {
    HydrolicArm* arm = HydrolicArm::create();
    Scena::Sprite* tip = Scena::Sprite::createWithSpriteFrameName(tipFrame);
    if (arm == nullptr || tip == nullptr) {
        return nullptr;
    }
    tip->setAnchorPoint({0.95f, 0.5f});
    arm->SetAttachment(tip);
    arm->setLocalZOrder(2);
    // The type is kept because ProcessArms treats a claw differently from the other tips.
    m_arms.push_back({arm, m_currentType, s_createdArms, kArmIdle});
    s_createdArms += 1.0f;
    arm->setPosition(CellCentre());
    return arm;
}

void P3MachineSystem::Run() {
    for (P3Conveyor* piece : m_conveyors) {
        piece->Play();
    }
    for (ClampArmStatus& status : m_arms) {
        // Arms take their targets in world space. The position is converted at this moment, so the
        // machine should already be in its place when Run is called.
        status.arm->PlayMoveTo(convertToWorldSpace(status.arm->getPosition()) +
                               Scena::Vec2(50.0f, 50.0f));
    }
    scheduleUpdate();
}

void P3MachineSystem::update(float dt) {
    // Must come first, as all three steps read it. An item sent in the first step is already moved
    // by the second in the same frame.
    m_frameDelta = dt;
    ProcessDispensers();
    ProcessBeltItems();
    ProcessArms();
}

void P3MachineSystem::ProcessDispensers() {
    for (DispenserTimer& timer : m_dispensers) {
        timer.elapsed += m_frameDelta;
        if (timer.elapsed >= kDispenseSeconds) {
            SendItem(timer);
        }
    }
}

void P3MachineSystem::SendItem(DispenserTimer& timer) {
    // A sprite that already has a record is not given a second one, which would move it twice per
    // frame.
    Scena::Sprite* item = timer.dispenser->SendItem();
    if (FindBeltItem(item) == nullptr) {
        m_beltItems.push_back(std::make_unique<BeltItem>(BeltItem{item, 100.0f, 0.0f}));
    }
    // Time beyond the interval is dropped rather than carried over, so a long frame yields one
    // item per dispenser, not several.
    timer.elapsed = 0.0f;
}

BeltItem* P3MachineSystem::FindBeltItem(Scena::Node* node) const {
    for (const auto& item : m_beltItems) {
        if (item->node == node) {
            return item.get();
        }
    }
    return nullptr;
}

void P3MachineSystem::LeaveReach(Scena::Node* node) {
    // Does nothing when the node is not listed, so callers need not check first.
    m_itemsWithinReach.erase(
        std::remove(m_itemsWithinReach.begin(), m_itemsWithinReach.end(), node),
        m_itemsWithinReach.end());
}

void P3MachineSystem::FallOff(Scena::Node* node) {
    // Falls and turns by a random angle within 0.1 s, lies there for 10 s, then removes itself.
    // The item's record is already gone by then, so this sequence is what takes the node away.
    node->runAction(Scena::Sequence::create(
        {Scena::EaseOut::create(
             Scena::Spawn::create(
                 {Scena::MoveBy::create(0.1f, Scena::Vec2(-20.0f, -20.0f)),
                  Scena::RotateBy::create(0.1f, Zavediduver::EasyRandom::RandFloat(-90.0f, 90.0f))}),
             3.0f),
         Scena::DelayTime::create(10.0f), Scena::RemoveSelf::create()}));
}

void P3MachineSystem::ProcessBeltItems() {
    // A grid 10 cells wide gives 1600 - 160 = 1440; items leave the arms' reach 200 pixels
    // earlier, at 1240.
    const float beltEnd = float(m_gridSize.x) * kBeltCell - kBeltCell;
    for (auto it = m_beltItems.begin(); it != m_beltItems.end();) {
        BeltItem& item = **it;
        Scena::Node* node = item.node;
        // Speed is in pixels per 0.4 s, like the belt lines: speed 100 over 0.02 s gives 5 pixels.
        // A negative speed moves the item left and lowers its distance.
        const float step = item.speed * m_frameDelta / 0.4f;
        item.distance += step;
        const bool offUpperEnd = item.speed < 0.0f && node->getPositionX() < 80.0f;
        if (item.distance > beltEnd - 200.0f || offUpperEnd) {
            LeaveReach(node);
        }
        if (item.distance > beltEnd || offUpperEnd) {
            // Erasing destroys the record behind `item`, so from here only the copied node pointer
            // may be used. The iterator already points to the next record, hence the `continue`
            // past the increment.
            it = m_beltItems.erase(it);
            FallOff(node);
            continue;
        }
        // Until this distance the item moves inside its first parent; then the machine adopts it
        // and arms may target it. The step of the adopting frame counts towards the distance but
        // does not move the node.
        if (item.distance > kOutOfDispenser && node->getParent() != this) {
            ReparentKeepingWorldPosition(node, this);
            node->setLocalZOrder(1);
            m_itemsWithinReach.push_back(node);
        } else {
            node->setPosition(node->getPosition() + Scena::Vec2(step, 0.0f));
        }
        ++it;
    }
}

void P3MachineSystem::ProcessArms() {
    for (ClampArmStatus& status : m_arms) {
        status.timer += m_frameDelta;
        // When nothing is in range the timer keeps running, so the arm searches again every frame
        // until something is.
        if (status.timer >= kArmSearchSeconds && status.state == kArmIdle) {
            for (Scena::Node* node : m_itemsWithinReach) {
                // Aims 100 pixels ahead, which an item at speed 100 covers in 0.4 s.
                const Scena::Vec2 target = convertToWorldSpace(node->getPosition() + kLeadAhead);
                if (!status.arm->IsInRange(target)) {
                    continue;
                }
                status.timer = 0.0f;
                if (status.type == uint8_t(ConveyorComponent::ClawArm)) {
                    status.state = kArmCarrying;
                    // Taken off the list so that no other arm goes for the same item. This changes
                    // the vector being looped over, so the `break` below must follow without
                    // another iteration.
                    LeaveReach(node);
                    status.arm->PlayPickUp(target, FindBeltItem(node));
                } else {
                    // Torch and welding arms carry nothing, so they skip the carrying state and
                    // the drop.
                    status.state = kArmReturning;
                    status.arm->PlayMoveTo(target);
                }
                break;
            }
        } else if (status.timer >= kArmHoldSeconds && status.state == kArmCarrying) {
            status.state = kArmReturning;
            status.timer = 0.0f;
            // The drop point is 160 pixels right of and above the arm, added in the machine's own
            // space before the conversion to world space.
            status.arm->PlayDrop(
                convertToWorldSpace(status.arm->getPosition() + Scena::Vec2(160.0f, 160.0f)), this);
        } else if (status.timer >= kArmHoldSeconds && status.state == kArmReturning) {
            // The timer restarts here, so a claw needs at least 0.6 + 0.6 + 1.5 = 2.7 s from one
            // pick-up to the next, the other arms 2.1 s.
            status.state = kArmIdle;
            status.timer = 0.0f;
            status.arm->PlayMoveTo(convertToWorldSpace(status.arm->getPosition()) +
                                   Scena::Vec2(20.0f, 20.0f));
        }
    }
}
