#pragma once

namespace Scena {
class Node;
}

// One item the factory machine moves: its sprite, its speed (100 on the lower belt, -100 on
// the upper one, 0 while an arm holds it) and the pixels it has travelled.
struct BeltItem {
    Scena::Node* node = nullptr;
    float speed = 100.0f;
    float distance = 0.0f;
};
