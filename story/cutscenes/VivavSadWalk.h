#pragma once

#include "engine/nodes/Sprite.h"

#include <cstdint>

namespace Scena {
class FiniteTimeAction;
} // namespace Scena

// Vivav walking sadly down the street. At the crash he wraps about the pole: his rear half
// hangs behind it and a front picture in front of it, both the pole's children, until he is
// taken off again. Main thread only.
class VivavSadWalk : public Scena::Sprite {
public:
    static VivavSadWalk* create();
    bool init() override;
    const char* getTypeName() const override { return "VivavSadWalk"; }

    void SetRunningWithFlyer();
    void SetSadWalkWave();
    void AddToPole(Scena::Node* pole);
    // Back under the parent he had before the pole, with his z-order and no front picture.
    void RemoveFromPole();
    // Makes the crash spark on him; the action, for the spark to run, ends with its removal.
    Scena::FiniteTimeAction* GetSparkAnim();

    Scena::Sprite* GetFrontPicture() const { return m_front; }
    Scena::Sprite* GetSpark() const { return m_spark; }

private:
    void ShowPicture(const char* file);
    void DropFrontPicture();

    Scena::Sprite* m_front = nullptr;
    Scena::Sprite* m_spark = nullptr;
    int32_t m_savedZOrder = 0;
    // Not owned.
    Scena::Node* m_savedParent = nullptr;
};
