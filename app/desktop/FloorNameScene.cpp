/*
 * Shows a floor's name and file name as two centred labels, and separately reads that name out of
 * a map file. The reading needs no scene: it imports the whole map to get one header field, so it
 * also serves as a check that the file is a usable map.
 */
#include "app/desktop/FloorNameScene.h"

#include "core/level/format/MapComponentsImporter.h"
#include "core/session/local/MapStream.h"
#include "engine/nodes/Label.h"

#include <fstream>
#include <stdexcept>

namespace {

const Scena::Color4B kBackdrop{24, 28, 44, 255};
const Scena::Color4B kTitle{255, 236, 200, 255};
const Scena::Color4B kOutline{140, 60, 20, 255};
const Scena::Color4B kFileText{150, 160, 185, 255};

Scena::Label* AddLabel(Scena::Scene& scene, const std::string& text, float size,
                       const Scena::Color4B& colour, float height) {
    Scena::Label* label = Scena::Label::createWithTTF(text, FloorNameScene::Font, size);
    label->setTextColor(colour);
    label->setPosition(scene.getContentSize().width / 2.0f, height);
    scene.addChild(label, 1);
    return label;
}

} // namespace

FloorNameScene* FloorNameScene::create(const std::string& floorName, const std::string& fileName) {
    return Scena::createObject<FloorNameScene>(floorName, fileName);
}

bool FloorNameScene::init(const std::string& floorName, const std::string& fileName) {
    if (!Scena::Scene::init()) {
        return false;
    }
    // The backdrop lies at order 0 and AddLabel puts its labels at 1, so the text is drawn over
    // it.
    addChild(Scena::LayerColor::create(kBackdrop), 0);
    const float height = getContentSize().height;
    // Heights are fractions of the scene's own: in a scene 576 high the title sits at 316.8 and
    // the file name at 201.6.
    Scena::Label* title = AddLabel(*this, floorName, 64.0f, kTitle, height * 0.55f);
    title->enableOutline(kOutline, 4);
    AddLabel(*this, fileName, 24.0f, kFileText, height * 0.35f);
    return true;
}

std::string FloorNameScene::ReadFloorName(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        throw std::runtime_error("could not open map file");
    }
    const Zavediduver::Buffer bytes = Zaro::ReadMapStream(in);
    Zaro::MapComponents map;
    Zaro::MapComponentsImporter importer(map);
    Zavediduver::ByteReader reader(bytes);
    try {
        importer.ImportFromStream(reader);
    } catch (const Zaro::NotAMapFile&) {
        throw;
    } catch (const std::exception& error) {
        throw std::runtime_error(std::string("bad map file: ") + error.what());
    }
    return map.header.mapName;
}
