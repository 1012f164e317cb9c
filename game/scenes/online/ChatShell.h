#pragma once

#include "engine/nodes/Node.h"

namespace Scena {
class Label;
}

// The join, leave and drop notices of an online game as a stack of lines at the shell's
// origin, newest lowest. It drains the in-game message queue each frame; a batch stays 3 s
// after its newest line, then fades out in 1 s and is cleared. A notice arriving during the
// fade brings the stack back and goes below it.
class ChatShell : public Scena::Node {
public:
    // Through `create`.
    ChatShell(int width, int height) : m_width(width), m_height(height) {}
    // Lines wrap at `width`; `height` is kept, the stack does not use it.
    static ChatShell* create(int width, int height);

    bool init() override;
    void update(float dt) override;

    // Null while the stack is empty.
    Scena::Label* GetLastLine() const { return m_lastLine; }

private:
    void AddLine(const std::string& text);
    void ClearLines();

    int m_width;
    int m_height;
    Scena::Label* m_lastLine = nullptr;
};
