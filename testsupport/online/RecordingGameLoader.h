/*
 * Copies the arguments of each loader call into one list per kind of call, so order is kept within
 * a kind but not between kinds.
 */
#pragma once

#include "core/session/records/GameInstance.h"
#include "online/ClientGameLoader.h"

#include <cstdint>
#include <string>
#include <vector>

namespace ZaroLobby::Testing {

// A game loader that only remembers what the lobby handed it, in order.
class RecordingGameLoader : public ClientGameLoader {
public:
    struct Load {
        Zaro::GameInstance instance;
        uint32_t clientId;
    };

    void Load(const Zaro::GameInstance& instance, uint32_t clientId) override {
        loads.push_back({instance, clientId});
    }
    void StartGame(const Zaro::GameInstance& instance) override { started.push_back(instance); }
    void CreateInGameScene(const std::string& mapName) override { scenes.push_back(mapName); }

    // The `struct` keyword is needed because the method Load hides the type of the same name.
    std::vector<struct Load> loads;
    std::vector<Zaro::GameInstance> started;
    std::vector<std::string> scenes;
};

} // namespace ZaroLobby::Testing
