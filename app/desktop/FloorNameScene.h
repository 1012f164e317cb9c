#pragma once

#include "engine/scenes/Scene.h"

#include <filesystem>
#include <string>

// The desktop program's first scene until the menus and the play scenes exist: the chosen
// floor's name over the game's backdrop, with the file it came from under it.
class FloorNameScene : public Scena::Scene {
public:
    static constexpr const char* Font = "fonts/riffic.ttf";

    static FloorNameScene* create(const std::string& floorName, const std::string& fileName);
    using Scena::Scene::init;
    bool init(const std::string& floorName, const std::string& fileName);
    const char* getTypeName() const override { return "FloorNameScene"; }

    // The name a map file's header gives its floor. Throws std::runtime_error with the
    // reason when the file cannot be read or is not a whole map.
    static std::string ReadFloorName(const std::filesystem::path& file);
};
