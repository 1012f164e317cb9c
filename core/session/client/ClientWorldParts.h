#pragma once

namespace Zaro {

class GameInstance;
class InputManager;
class PlayerInfoManager;
class SteerableSimulator;
class SteerableUnitManager;
class ZaroGameNotifier;

// What the client's player commands change when players join and leave: the client's own
// parts, none owned. The notifier and the input manager may be null.
struct ClientWorldParts {
    GameInstance& instance;
    ZaroGameNotifier* notifier;
    SteerableUnitManager& units;
    SteerableSimulator& simulator;
    InputManager* inputs;
    PlayerInfoManager& players;
};

} // namespace Zaro
