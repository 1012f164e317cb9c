#pragma once

#include "engine/nodes/Node.h"

#include <string>
#include <vector>

namespace Scena {
class Label;
class Texture2D;
} // namespace Scena

// One stretch of a cutscene: a node that asks the texture cache for its list of pictures in
// the background behind its own "Loading" text, and builds its nodes once every reply has
// come. A picture that cannot be read is answered with the cache's placeholder, so it counts
// as arrived too. The part receives its replies under its own address and drops those still
// pending when it goes, so none reaches a part that is gone. Main thread only.
class CutScenePart : public Scena::Node {
public:
    // `folder` goes in front of each file name of `assets`, which outlives the part.
    CutScenePart(std::string folder, const std::vector<std::string>& assets);
    ~CutScenePart() override;

    bool init() override;
    void update(float dt) override;

    // Builds the part's nodes once; the second call builds nothing.
    void CreateAllAssets();
    bool IsLoaded() const { return m_loaded; }
    std::size_t ArrivedCount() const { return m_arrivedTextures.size(); }
    Scena::Label* GetLoadingLabel() const { return m_loadingLabel; }
    // The folder plus the file name.
    std::string PathOf(const std::string& file) const { return m_folder + file; }

protected:
    // Asks the audio engine for every sound the part plays.
    virtual void PreloadSounds() {}
    // Creates the part's nodes for its first arrangement, as children.
    virtual void BuildAssets() = 0;

private:
    std::string m_folder;
    const std::vector<std::string>& m_assets;
    // One entry per reply; only the count is read, the handles are not retained.
    std::vector<Scena::Texture2D*> m_arrivedTextures;
    Scena::Label* m_loadingLabel = nullptr;
    bool m_loaded = false;
};
