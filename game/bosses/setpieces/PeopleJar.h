#pragma once

#include "engine/nodes/Sprite.h"

// A glass jar in which a figure floats gently up and down. Decor; main thread only.
class PeopleJar : public Scena::Sprite {
public:
    // Null when a frame is missing.
    static PeopleJar* create();

    bool init() override;

    // Puts the figure in the jar, in place of the one there, floating with its own period.
    void SetJarContent(Scena::Node* content);
    void RemoveShadow();

    Scena::Node* GetContent() const { return m_content; }
    Scena::Sprite* GetShadow() const { return m_shadow; }
    Scena::Sprite* GetGlass() const { return m_glass; }
    Scena::Sprite* GetTop() const { return m_top; }

private:
    Scena::Sprite* m_top = nullptr;
    Scena::Sprite* m_glass = nullptr;
    Scena::Node* m_content = nullptr;
    Scena::Sprite* m_shadow = nullptr;
};
