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
// The boss fight's own traps: the bomb dropper that follows a player, the trap spawner and the
// trap doors a bomb blows open, the cannon beams and the arms, and the bosses of the later phases
// with their own cannons and arms.
inline constexpr uint32_t BombDropper = 10024;
inline constexpr uint32_t TrapSpawner = 10025;
inline constexpr uint32_t CannonBeam = 10026;
inline constexpr uint32_t BossArm = 10027;
inline constexpr uint32_t BombableTrapDoor = 10029;
inline constexpr uint32_t BossArmFlipped = 10030;
inline constexpr uint32_t BossSecondPhase = 10049;
inline constexpr uint32_t BossThirdPhase = 10050;
inline constexpr uint32_t BossFourthPhase = 10051;
inline constexpr uint32_t BossArmFourthPhase = 10054;
inline constexpr uint32_t BossArmFourthPhaseFlipped = 10057;
inline constexpr uint32_t CannonBeamSecondPhase = 10058;
inline constexpr uint32_t CannonBeamThirdPhase = 10059;
inline constexpr uint32_t CannonBeamFourthPhase = 10060;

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

// Modes.
inline constexpr uint32_t AscendoMode = 50002;
inline constexpr uint32_t RaceMode = 50003;

} // namespace Zaro::ElementKind
