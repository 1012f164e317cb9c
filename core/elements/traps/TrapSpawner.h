#pragma once

namespace Zaro {

class Trap;
class TrapElement;

// What spawning traps create and remove their traps through during play.
class TrapSpawner {
public:
    virtual ~TrapSpawner() = default;
    // The record must outlive the trap. Null when the trap was refused.
    virtual Trap* Spawn(TrapElement* record) = 0;
    virtual void RemoveSpawned(unsigned int trapNumber) = 0;
};

} // namespace Zaro
