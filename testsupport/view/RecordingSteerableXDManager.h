#pragma once

#include "core/view/units/SteerableXD.h"
#include "core/view/units/SteerableXDManager.h"
#include "testsupport/view/RecordingNode.h"
#include "testsupport/view/RecordingPlayerAnimController.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Zaro::Testing {

// The unit presentations' engine half without sprites: each client's presentation gets a
// recording node and animation controller, kept here after the manager removed it (as the
// engine keeps a sprite until it is released). Adds and removals are written as "add 1",
// "remove 1".
class RecordingSteerableXDManager : public SteerableXDManager {
public:
    struct Sprite {
        RecordingNodeMediator node;
        RecordingPlayerAnimController animations;
        std::unique_ptr<SteerableXD> presentation;
    };

    using SteerableXDManager::SteerableXDManager;

    // Throws std::out_of_range for a client that never had a presentation.
    Sprite& SpriteOf(uint32_t clientId) { return *sprites.at(clientId).back(); }

    std::map<uint32_t, std::vector<std::unique_ptr<Sprite>>> sprites;
    std::vector<std::string> calls;

protected:
    SteerableXD* CreateSteerableXD(uint32_t clientId) override;
    void DoAdd(uint32_t clientId) override { calls.push_back("add " + std::to_string(clientId)); }
    void DoRemove(uint32_t clientId) override {
        calls.push_back("remove " + std::to_string(clientId));
    }
};

} // namespace Zaro::Testing
