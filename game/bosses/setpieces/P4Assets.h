#pragma once

#include <cstdint>

class P4AnimatedSprite;

enum class P4People : uint8_t { Teen = 0, Girl = 1, Man = 2, Woman = 3, Grandma = 4, Baby = 5 };
enum class P4Animals : uint8_t { Fish = 0, Chicken = 1, Hamsters = 2, Turtle = 3, Monkey = 4, Rabbit = 5 };

// Builds the six people and six animals of the fourth chapter (and the small monkey) with their
// pictures and loop animations, not yet playing. Main thread only.
class P4Assets {
public:
    P4Assets() = delete;

    static void Init() { m_init = true; }
    // Throws std::runtime_error "no such person" for a kind above 5; null when a frame is
    // missing.
    static P4AnimatedSprite* GetPerson(P4People kind);
    // Throws std::runtime_error "no such animal" for a kind above 5; `small` chooses the small
    // monkey.
    static P4AnimatedSprite* GetAnimal(P4Animals kind, bool small);

private:
    static bool m_init;
};
