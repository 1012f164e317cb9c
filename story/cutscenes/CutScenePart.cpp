/*
 * Queues the pictures in init and polls in update until there are as many replies as files, then
 * drops the loading text, builds the nodes and stops polling. An empty list builds on the first
 * update.
 */
#include "story/cutscenes/CutScenePart.h"

#include "engine/assets/TextureCache.h"
#include "engine/nodes/Label.h"

CutScenePart::CutScenePart(std::string folder, const std::vector<std::string>& assets)
    : m_folder(std::move(folder)), m_assets(assets) {}

CutScenePart::~CutScenePart() {
    Scena::TextureCache::getInstance().unbindImageAsync(this);
}

bool CutScenePart::init() {
    if (!Node::init()) {
        return false;
    }
    PreloadSounds();
    Scena::TextureCache& cache = Scena::TextureCache::getInstance();
    for (const std::string& file : m_assets) {
        cache.addImageAsync(
            PathOf(file),
            [this](Scena::Texture2D* texture) { m_arrivedTextures.push_back(texture); }, this);
    }
    m_loadingLabel = Scena::Label::createWithTTF("Loading", "fonts/riffic.ttf", 72);
    if (m_loadingLabel != nullptr) {
        addChild(m_loadingLabel);
    }
    scheduleUpdate();
    return true;
}

void CutScenePart::update(float) {
    if (m_arrivedTextures.size() < m_assets.size()) {
        return;
    }
    if (m_loadingLabel != nullptr) {
        m_loadingLabel->removeFromParentAndCleanup(true);
        m_loadingLabel = nullptr;
    }
    CreateAllAssets();
    unscheduleUpdate();
}

void CutScenePart::CreateAllAssets() {
    // A direct call may come before the pictures are in; update then finds the flag set and builds
    // nothing more.
    if (m_loaded) {
        return;
    }
    BuildAssets();
    // Set after the build, so IsLoaded is still false inside BuildAssets.
    m_loaded = true;
}
