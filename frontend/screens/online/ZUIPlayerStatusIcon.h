#pragma once

#include "engine/nodes/Node.h"

#include <string>

namespace Scena {
class Label;
class Sprite;
} // namespace Scena

// One member of a game room: the character on a tinted plate, the member's name under it and
// a green ready mark on its top edge. Anchored at its centre. Main thread only.
class ZUIPlayerStatusIcon : public Scena::Node {
public:
    static ZUIPlayerStatusIcon* create();
    ZUIPlayerStatusIcon() = default;
    ~ZUIPlayerStatusIcon() override = default;
    using Scena::Node::init;
    bool init() override;
    const char* getTypeName() const override { return "ZUIPlayerStatusIcon"; }

    void SetPlayerName(const std::string& name) const;
    void SetReady() const;
    void SetNotReady() const;

    Scena::Label* GetNameLabel() const { return m_nameLabel; }
    Scena::Sprite* GetReadyMark() const { return m_readyMark; }

private:
    void CreatePlayer();

    Scena::Sprite* m_background = nullptr;
    Scena::Sprite* m_character = nullptr;
    Scena::Sprite* m_readyMark = nullptr;
    Scena::Label* m_nameLabel = nullptr;
};
