/*
 * Makes levers with their doors, single side doors and coins from a position and a number, and
 * hands each finished element over to the builder.
 */
#include "content/floors/FloorKit.h"

#include "content/floors/ElementRecord.h"
#include "content/floors/FloorRecords.h"
#include "content/floors/MapBuilder.h"
#include "core/level/elements/CoinElement.h"
#include "core/level/elements/DoorElement.h"
#include "core/level/elements/SwitchElement.h"
#include "core/level/events/ActionData.h"

namespace Zaro {

void AddLeverAndDoor(MapBuilder& builder, GeometryLib::Point leverPosition, uint32_t leverNumber,
                     GeometryLib::Point doorPosition, uint32_t doorNumber, uint32_t tile) {
    auto lever = Element<SwitchElement>(ElementKind::Lever);
    lever->position = leverPosition;
    lever->elementNumber = leverNumber;
    // The lever knows the door by its number alone, which is why the same doorNumber goes into
    // both actions and to the door added below.
    lever->onActions.push_back(std::make_unique<NumberActionData>(kOpenDoorAction, doorNumber));
    lever->offActions.push_back(std::make_unique<NumberActionData>(kCloseDoorAction, doorNumber));
    builder.AddMapElement(AsElement(std::move(lever)));

    AddSideDoor(builder, doorPosition, doorNumber, tile);
}

void AddSideDoor(MapBuilder& builder, GeometryLib::Point position, uint32_t number, uint32_t tile) {
    auto door = Element<DoorElement>(ElementKind::SideDoor);
    door->position = position;
    door->elementNumber = number;
    door->width = tile;
    // A tile of 64 gives a door 64 wide and 192 high. It starts shut, so something has to open it
    // by its number: the lever above, or an event as in the boss fight.
    door->height = 3 * tile;
    door->closed = 1;
    builder.AddMapElement(AsElement(std::move(door)));
}

void AddCoin(MapBuilder& builder, GeometryLib::Point position, uint32_t number, uint32_t value) {
    auto coin = Element<CoinElement>(ElementKind::Coin);
    coin->position = position;
    coin->elementNumber = number;
    coin->value = value;
    builder.AddMapElement(AsElement(std::move(coin)));
}

} // namespace Zaro
