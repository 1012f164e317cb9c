#pragma once

#include "engine/nodes/Node.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Scena {
class Sprite;
}

class P4AnimatedSprite;

// A small or big cage (floor, bars, ledge, roof) with a group of animated animals inside,
// scattered in depth and drawn back to front. Its origin is the floor's lower-left corner.
// Decor; main thread only.
class P4Cage : public Scena::Node {
public:
    enum Type : int32_t { Small = 0, Big = 1 };

    // Null for a type that is neither, or when a frame is missing.
    static P4Cage* create(Type type);

    using Scena::Node::init;
    bool init(Type type);

    void InitFrameNames();
    // Places animals that are not in the scene yet and starts their loops.
    void SetAnimals(const std::vector<P4AnimatedSprite*>& animals);

    Scena::Sprite* GetBottom() const { return m_bottom; }
    Type GetType() const { return m_type; }
    int GetBarCount() const { return m_barCount; }

private:
    Scena::Sprite* m_bottom = nullptr;
    Type m_type = Small;
    std::string m_topFrame;
    std::string m_bottomFrame;
    std::string m_ledgeFrame;
    std::string m_barFrame;
    int m_barCount = 4;
};
