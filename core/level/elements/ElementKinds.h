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

// Floor tiles that kill: always, or once an action enables them.
inline constexpr uint32_t ExplodingTile = 10031;
inline constexpr uint32_t NumberedExplodingTile = 10032;
inline constexpr uint32_t NumberedFallTile = 10033;

// Musical-note tiles: the controller of a note puzzle and the notes it plays (with no
// controller setting it a puzzle, a note only sounds when stepped on).
inline constexpr uint32_t MusicalNoteController = 10041;
inline constexpr uint32_t MusicalNoteFirst = 10045;
inline constexpr uint32_t MusicalNoteLast = 10048;

// Traps.
inline constexpr uint32_t TrapDoor = 10003;
inline constexpr uint32_t SlowingTrapDoor = 10004;
inline constexpr uint32_t StoppingTrapDoor = 10005;
inline constexpr uint32_t Spikes = 10006;
// Read as delayed traps and drawn as spikes.
inline constexpr uint32_t SpikesSecond = 10007;
inline constexpr uint32_t SpikesThird = 10008;
inline constexpr uint32_t RatTrap = 10009;
// Read as delayed traps and drawn as rat traps.
inline constexpr uint32_t RatTrapSecond = 10010;
inline constexpr uint32_t RatTrapThird = 10011;
inline constexpr uint32_t TrapGroup = 10012;
inline constexpr uint32_t SequentialTrapGroup = 10013;
inline constexpr uint32_t Vortex = 10014;
inline constexpr uint32_t RedGreenLight = 10015;
inline constexpr uint32_t Boss = 10028;
// Traps on a schedule: the trap door and the spikes are drawn; the kinds after them up to the
// last are falls that show nothing.
inline constexpr uint32_t ScheduledTrapDoor = 10016;
inline constexpr uint32_t ScheduledSpikes = 10017;
inline constexpr uint32_t ScheduledTrapLast = 10021;
inline constexpr uint32_t IntervalSpikes = 10022;
inline constexpr uint32_t Bomb = 10023;
inline constexpr uint32_t FollowSpawningTrap = 10024;
inline constexpr uint32_t TrapSpawningTrap = 10025;
inline constexpr uint32_t BombableTrapDoor = 10029;
inline constexpr uint32_t CountdownTrapDoor = 10034;
// The countdown sends its plain record as its state.
inline constexpr uint32_t Countdown = 10038;
inline constexpr uint32_t FourPanelTrapDoor = 10039;
inline constexpr uint32_t MultiScheduledTrapDoor = 10061;
// The bosses after the first, their arms (the first boss's and, for each later boss, an arm
// and its mirror image) and their cannon beams.
inline constexpr uint32_t Boss2 = 10049;
inline constexpr uint32_t Boss3 = 10050;
inline constexpr uint32_t Boss4 = 10051;
inline constexpr uint32_t BossArm = 10027;
inline constexpr uint32_t BossArmFlipped = 10030;
inline constexpr uint32_t BossArm2 = 10052;
inline constexpr uint32_t BossArm3 = 10053;
inline constexpr uint32_t BossArm4 = 10054;
inline constexpr uint32_t BossArm2Flipped = 10055;
inline constexpr uint32_t BossArm3Flipped = 10056;
inline constexpr uint32_t BossArm4Flipped = 10057;
inline constexpr uint32_t CannonBeam = 10026;
inline constexpr uint32_t CannonBeam2 = 10058;
inline constexpr uint32_t CannonBeam3 = 10059;
inline constexpr uint32_t CannonBeam4 = 10060;
// The kinds the traps use, from the first to the last.
inline constexpr uint32_t FirstTrap = TrapDoor;
inline constexpr uint32_t LastTrap = MultiScheduledTrapDoor;

// Tiles that act.
inline constexpr uint32_t ConveyorUp = 20002;
inline constexpr uint32_t ConveyorRight = 20003;
inline constexpr uint32_t ConveyorDown = 20004;
inline constexpr uint32_t ConveyorLeft = 20005;
// A conveyor whose record gives its direction and speed.
inline constexpr uint32_t NumberedConveyor = 20022;
inline constexpr uint32_t Lever = 20006;
inline constexpr uint32_t SelectiveMultiLever = 20007;
inline constexpr uint32_t MultiLever = 20020;
inline constexpr uint32_t TopDoor = 20008;
inline constexpr uint32_t SideDoor = 20009;
// Doors that open as a unit comes near: the big doors of the four phases, then a top door and
// a side door drawn as the plain ones, the last mirrored.
inline constexpr uint32_t AutomaticBigDoorFirst = 20025;
inline constexpr uint32_t AutomaticBigDoorLast = 20028;
inline constexpr uint32_t AutomaticDoorLast = 20031;
inline constexpr uint32_t Checkpoint = 20011;
// Checkpoints and race checkpoints come in four colour schemes each, in the same order.
inline constexpr uint32_t CheckpointLast = 20014;
inline constexpr uint32_t RaceCheckpoint = 20015;
inline constexpr uint32_t RaceCheckpointLast = 20018;
inline constexpr uint32_t IceFloor = 20019;
inline constexpr uint32_t ExitPad = 20021;
// Groups of numbered elements that act as one.
inline constexpr uint32_t ElementGroupFirst = 20023;
inline constexpr uint32_t ElementGroupLast = 20024;

// Pick-ups and props.
inline constexpr uint32_t BeanBag = 30002;
inline constexpr uint32_t BigWindowFirst = 30098;
inline constexpr uint32_t BigWindowLast = 30101;
inline constexpr uint32_t Chute = 30114;
inline constexpr uint32_t ChuteFlipped = 30118;
inline constexpr uint32_t Roomba = 30130;
inline constexpr uint32_t DeliveryDrone = 30131;
inline constexpr uint32_t RoombaLast = 30132;
inline constexpr uint32_t Cat = 30162;
inline constexpr uint32_t CatFlipped = 30166;
// The third phase's lab instruments, which block the way.
inline constexpr uint32_t Scope = 30066;
inline constexpr uint32_t Gauge = 30067;
// The third phase's factory, running by itself behind the play.
inline constexpr uint32_t FactoryMachine = 30042;
inline constexpr uint32_t Coin = 30178;
inline constexpr uint32_t CoinLast = 30185;
inline constexpr uint32_t CoffeeCup = 30186;
inline constexpr uint32_t CoffeeCupFlipped = 30187;
inline constexpr uint32_t PlantFirst = 30188;
inline constexpr uint32_t PlantLast = 30193;
inline constexpr uint32_t Cake = 30203;
// The pick-ups that end the floor: with the money, or with the save.
inline constexpr uint32_t MoneyExitPickUp = 30232;
inline constexpr uint32_t SaveExitPickUp = 30233;
inline constexpr uint32_t Cap = 30234;
inline constexpr uint32_t CapLast = 30274;

// Units that walk a script: people and animals, roombas (the last six kill), Dareva and a cat
// that carries an effect.
inline constexpr uint32_t ScriptedPart = 40002;
inline constexpr uint32_t ScriptedUnitFirst = 40023;
inline constexpr uint32_t Girl = 40039;
inline constexpr uint32_t GirlFlipped = 40040;
inline constexpr uint32_t Grandma = 40043;
inline constexpr uint32_t GrandmaFlipped = 40044;
inline constexpr uint32_t KillingRoombaFirst = 40047;
inline constexpr uint32_t KillingRoombaLast = 40052;
inline constexpr uint32_t Dareva = 40055;
inline constexpr uint32_t DarevaFlipped = 40056;
inline constexpr uint32_t ScriptedCatWithEffect = 40057;

// The last phase's inhabitants. People and animals stand as decor, each kind's next number
// facing the other way; the roombas carry an animal and kill on contact, each with its own top
// speed in map units per second (turtle 300, rabbit 20, chicken 200, monkey 150, fish 100,
// hamsters 75); the cat's roomba wanders at random and kills too.
inline constexpr uint32_t Man = 40035;
inline constexpr uint32_t Woman = 40037;
inline constexpr uint32_t Baby = 40041;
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

// Modes.
inline constexpr uint32_t AscendoMode = 50002;
inline constexpr uint32_t RaceMode = 50003;

// The plaques that show an achievement.
inline constexpr uint32_t AchievementPlaqueFirst = 1000002;
inline constexpr uint32_t AchievementPlaqueLast = 1000010;

} // namespace Zaro::ElementKind
