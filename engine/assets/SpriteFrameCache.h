#pragma once

#include <map>
#include <string>

namespace Scena {

class SpriteFrame;

// Sprite frames by name, filled from sprite sheets. A sheet is a picture and a frame list:
// an XML property list ("frames" with each frame's rectangle, offset, rotation and source
// size, and "metadata" naming the picture), or, for tests, a manifest of lines
// "name width height". Unknown names give null, or, in strict mode, throw. Main thread only.
class SpriteFrameCache {
public:
    static SpriteFrameCache& getInstance();

    SpriteFrameCache(const SpriteFrameCache&) = delete;
    SpriteFrameCache& operator=(const SpriteFrameCache&) = delete;

    // Reads a property-list sheet through FileUtils; false when it is missing or malformed
    // (nothing of it is added then).
    bool addSpriteFramesWithFile(const std::string& sheet);
    bool addSpriteFramesWithContents(const std::string& contents, const std::string& sheet);
    // The picture a loaded sheet's frames are cut from; empty for a sheet not loaded.
    std::string getTextureOfSheet(const std::string& sheet) const;
    // Lines "name width height"; blank lines and lines starting with '#' are skipped. False
    // on a malformed line (nothing is added then).
    bool addSpriteFramesWithManifest(const std::string& manifest, const std::string& texture);
    void addSpriteFrame(SpriteFrame* frame, const std::string& name);
    SpriteFrame* getSpriteFrameByName(const std::string& name) const;
    bool hasSpriteFrame(const std::string& name) const;
    std::size_t size() const { return m_frames.size(); }
    void removeSpriteFrames();

    // Strict: asking for an unknown name throws std::runtime_error naming it.
    void setStrict(bool strict) { m_strict = strict; }

private:
    SpriteFrameCache() = default;
    ~SpriteFrameCache();

    void addAll(std::map<std::string, SpriteFrame*>& frames);

    std::map<std::string, SpriteFrame*> m_frames;
    std::map<std::string, std::string> m_sheetTextures;
    bool m_strict = false;
};

} // namespace Scena
