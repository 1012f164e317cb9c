#pragma once

namespace Scena {
class Node;
}

// The throws of a body part when a character explodes: a random spin, a throw away from
// where it lay, and a hop and fall while it fades. The draws come from the C library's
// generator, which the game never seeds. Only the flat throw without bounce is used; the
// other three complete the set.
class ExplodeHelper {
public:
    ExplodeHelper() = delete;

    static void RunExplodeNoBounce2D(Scena::Node* node);
    static void RunExplodeWithBounce2D(Scena::Node* node);
    static void RunExplodeNoBounce3D(Scena::Node* node);
    static void RunExplodeWithBounce3D(Scena::Node* node);
};
