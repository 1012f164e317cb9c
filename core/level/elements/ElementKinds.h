#pragma once

#include <cstdint>

// The kind numbers of map records (their `mapElementID`) that more than one part of the game
// names: the map importer and the trap factories that build them, the presentation factories
// that draw them and the floor builder that places them. A kind is a number of the map format,
// so these never change.
namespace Zaro::ElementKind {

// Whole-tile sprites.
inline constexpr uint32_t Floor = 2;
inline constexpr uint32_t WallSingle = 15;
inline constexpr uint32_t WallVerticalMiddle = 16;
inline constexpr uint32_t EntranceFloor = 45;
inline constexpr uint32_t ExitFloor = 46;

// A hole in the floor: a fall, always open.
inline constexpr uint32_t Hole = 10002;

// Traps.
inline constexpr uint32_t TrapDoor = 10003;
inline constexpr uint32_t Spikes = 10006;
inline constexpr uint32_t TrapGroup = 10012;
inline constexpr uint32_t SequentialTrapGroup = 10013;
inline constexpr uint32_t Vortex = 10014;
inline constexpr uint32_t RedGreenLight = 10015;
inline constexpr uint32_t Boss = 10028;

// Tiles that act.
inline constexpr uint32_t ConveyorUp = 20002;
inline constexpr uint32_t ConveyorRight = 20003;
inline constexpr uint32_t ConveyorDown = 20004;
inline constexpr uint32_t ConveyorLeft = 20005;
inline constexpr uint32_t Lever = 20006;
inline constexpr uint32_t SideDoor = 20009;
inline constexpr uint32_t Checkpoint = 20011;
inline constexpr uint32_t RaceCheckpoint = 20015;
inline constexpr uint32_t ExitPad = 20021;

// Pick-ups and props.
inline constexpr uint32_t BeanBag = 30002;
inline constexpr uint32_t Coin = 30178;
inline constexpr uint32_t Cake = 30203;
inline constexpr uint32_t Cap = 30234;

// The last phase's inhabitants. People and animals stand as decor, each kind's next number
// facing the other way; the roombas carry an animal and kill on contact, each with its own top
// speed in map units per second (turtle 300, rabbit 20, chicken 200, monkey 150, fish 100,
// hamsters 75); the cat's roomba wanders at random and kills too.
inline constexpr uint32_t Man = 40035;
inline constexpr uint32_t Woman = 40037;
inline constexpr uint32_t Girl = 40039;
inline constexpr uint32_t Baby = 40041;
inline constexpr uint32_t Grandma = 40043;
inline constexpr uint32_t Teen = 40045;
inline constexpr uint32_t Turtle = 40023;
inline constexpr uint32_t Rabbit = 40025;
inline constexpr uint32_t Chicken = 40027;
inline constexpr uint32_t Monkey = 40029;
inline constexpr uint32_t Fish = 40031;
inline constexpr uint32_t Hamsters = 40033;
inline constexpr uint32_t TurtleRoomba = 40047;
inline constexpr uint32_t RabbitRoomba = 40048;
inline constexpr uint32_t ChickenRoomba = 40049;
inline constexpr uint32_t MonkeyRoomba = 40050;
inline constexpr uint32_t FishRoomba = 40051;
inline constexpr uint32_t HamstersRoomba = 40052;
inline constexpr uint32_t CatRoomba = 30130;
// The last phase's set pieces and decor.
inline constexpr uint32_t TransformMachine = 30043;
inline constexpr uint32_t BigCage = 30163;
inline constexpr uint32_t SmallCage = 30164;
inline constexpr uint32_t SnakePortrait = 30225;
inline constexpr uint32_t ShouldersPortrait = 30226;
inline constexpr uint32_t PeopleJar = 30231;
// A note tile; with no controller setting it a puzzle it only sounds when stepped on.
inline constexpr uint32_t Note = 10045;

// Modes.
inline constexpr uint32_t AscendoMode = 50002;
inline constexpr uint32_t RaceMode = 50003;

} // namespace Zaro::ElementKind
