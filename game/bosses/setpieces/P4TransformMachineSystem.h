#pragma once

#include "engine/nodes/Node.h"
#include "game/bosses/setpieces/P4Assets.h"

#include <cstdint>
#include <vector>

namespace Scena {
class DrawNode;
class Sprite;
} // namespace Scena

class P3Conveyor;
class P4AnimatedSprite;

// A glass tube over a belt of `segments` 160-pixel pieces, with a pole every three segments
// from four on.
class P4MachineGlass : public Scena::Node {
public:
    static P4MachineGlass* create(int segments);

    using Scena::Node::init;
    bool init(int segments);

    int GetSegments() const { return m_segments; }
    Scena::DrawNode* GetGlass() const { return m_glass; }

private:
    int m_segments = 0;
    Scena::DrawNode* m_glass = nullptr;
};

// The fourth chapter's machine that turns people into animals: a clamp lowers a random person
// onto the right belt, the belt carries it into the booth, the booth flashes and zaps, and a
// random animal comes out on the left belt and drops off its end. Decor only: it reads no game
// state. From `Run` on it steps every frame on the main thread.
class P4TransformMachineSystem : public Scena::Node {
public:
    // Seconds the machine stands still while it turns one person.
    static constexpr float kTransformSeconds = 1.0f;

    // Falling in, held (in the booth, or an animal just made), moving with the belt.
    enum CharState : uint32_t { kFalling = 0, kHeld = 1, kMoving = 2 };

    struct SpawnCharStatus {
        P4AnimatedSprite* sprite = nullptr;
        uint32_t state = kFalling;
    };

    static P4TransformMachineSystem* create();

    bool init() override;
    void update(float dt) override;

    void PreloadAudio();
    void CreateBooth();
    // Nothing for fewer than one segment.
    void SetLeftGlass(int segments);
    void SetRightGlass(int segments);
    void SetSpawnRate(float seconds) { m_spawnInterval = seconds; }
    void SetSpeed(float speed);
    // Both belts must be built by then.
    void Run();
    void StartConveyors();
    void StopConveyors();

    void CreateRandomPerson();
    void CreateRandomAnimal();
    void SpawnChar(SpawnCharStatus& status);
    void TransformFirstPlayer();
    void DropFrontAnimal();

    // Kinds left in the bags that every machine draws from.
    static std::size_t PeopleInBag();
    static std::size_t AnimalsInBag();

    const std::vector<SpawnCharStatus>& GetPeople() const { return m_people; }
    const std::vector<SpawnCharStatus>& GetAnimals() const { return m_animals; }
    const std::vector<P3Conveyor*>& GetLeftConveyors() const { return m_leftConveyors; }
    const std::vector<P3Conveyor*>& GetRightConveyors() const { return m_rightConveyors; }
    Scena::Sprite* GetFront() const { return m_front; }
    Scena::Sprite* GetBack() const { return m_back; }
    Scena::Sprite* GetBulb() const { return m_bulb; }
    bool IsRunning() const { return m_running; }
    P4People GetLastPerson() const { return m_lastPerson; }
    P4Animals GetLastAnimal() const { return m_lastAnimal; }

private:
    void MoveWithBelt(std::vector<SpawnCharStatus>& characters, float dt);
    SpawnCharStatus* Find(std::vector<SpawnCharStatus>& characters, const P4AnimatedSprite* sprite);
    void RunLoops(P4AnimatedSprite* sprite);

    Scena::Sprite* m_front = nullptr;
    Scena::Sprite* m_back = nullptr;
    Scena::Sprite* m_bulb = nullptr;
    bool m_running = false;
    float m_spawnTimer = 0.0f;
    float m_spawnInterval = 2.0f;
    P4People m_lastPerson = P4People::Baby;
    P4Animals m_lastAnimal = P4Animals::Rabbit;
    std::vector<P3Conveyor*> m_leftConveyors;
    std::vector<P3Conveyor*> m_rightConveyors;
    std::vector<SpawnCharStatus> m_people;
    std::vector<SpawnCharStatus> m_animals;
    float m_speed = 50.0f;
};
