#pragma once

#include "engine/nodes/Node.h"

#include <cstdint>
#include <string>

namespace Scena {
class Label;
} // namespace Scena
namespace Zaro {
class LevelStatus;
} // namespace Zaro

// The records of one floor as the medal bar's popup shows them: each medal picture with its
// record under it, and the title "YOUR RECORDS" with the floor's name. Main thread only.
class ZUIMedalDetails : public Scena::Node {
public:
    // The status must outlive the details; null for a missing status.
    static ZUIMedalDetails* create(uint32_t floor, const Zaro::LevelStatus* status);

    using Scena::Node::init;
    bool init(uint32_t floor, const Zaro::LevelStatus* status);
    const char* getTypeName() const override { return "ZUIMedalDetails"; }

    // The death count alone.
    void InitSingleMedal();
    // Time attack, death count and timer, left to right.
    void InitMultiMedal();
    void AddTitle();
    // A new node with the medal above its text, anchored at its centre.
    Scena::Node* CreateMedalChunk(Scena::Node* medal, const std::string& text);

    Scena::Label* GetTitle() const { return m_title; }

private:
    uint32_t m_floor = 0;
    const Zaro::LevelStatus* m_status = nullptr;
    Scena::Label* m_title = nullptr;
};
