#pragma once

#include "engine/nodes/Label.h"

#include <string>

// The status line of the lobby screens. Lobby code and screens push their texts onto the lobby
// message queue; each frame the label on screen takes every queued text, one line each, oldest
// on top, and keeps showing them until a later frame finds new ones. Main thread only.
class ZUILobbyMessageLabel : public Scena::Label {
public:
    static ZUILobbyMessageLabel* create(const std::string& text, const std::string& fontFile,
                                        float fontSize);
    ZUILobbyMessageLabel() = default;
    ~ZUILobbyMessageLabel() override = default;
    const char* getTypeName() const override { return "ZUILobbyMessageLabel"; }
    using Scena::Label::init;
    bool init(const std::string& text, const std::string& fontFile, float fontSize);
    void update(float dt) override;
};
