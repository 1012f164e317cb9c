/*
 * Keeps frames by name, each map entry owning one reference. Loading a sheet or a manifest first
 * gathers its frames in a local map; only when the last one has been read do they move into the
 * cache, and on failure the local map is released and the cache is left as it was. Property-list
 * sheets also record which picture they use, with its path built from the sheet's own folder.
 */
#include "engine/assets/SpriteFrameCache.h"

#include "engine/assets/FileUtils.h"
#include "engine/assets/PropertyList.h"
#include "engine/assets/SpriteFrame.h"

#include <sstream>
#include <stdexcept>

namespace Scena {

namespace {

using Frames = std::map<std::string, SpriteFrame*>;

// The maps hold raw pointers, so clearing one without this would leak the references it owns.
void releaseAll(Frames& frames) {
    for (auto& [name, frame] : frames) {
        frame->release();
    }
    frames.clear();
}

// Takes over one reference to the frame; a later frame of the same name wins.
void put(Frames& frames, const std::string& name, SpriteFrame* frame) {
    auto [it, added] = frames.emplace(name, frame);
    if (!added) {
        it->second->release();
        it->second = frame;
    }
}

// Keeps the slash so that a file name can be appended directly: "ui/menu.plist" gives "ui/", and
// "menu.plist" gives an empty text.
std::string folderOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

// Null both for a missing key and for a value of another kind, so callers can fall back to a
// second key name. The text belongs to the dictionary and lives only as long as it does.
const std::string* stringAt(const PropertyListValue& dict, std::string_view key) {
    const PropertyListValue* value = dict.find(key);
    return value != nullptr && value->kind == PropertyListValue::Kind::String ? &value->text
                                                                              : nullptr;
}

// Only a real <true/> counts; a string reading "true" does not.
bool flagAt(const PropertyListValue& dict, std::string_view key) {
    const PropertyListValue* value = dict.find(key);
    return value != nullptr && value->kind == PropertyListValue::Kind::Bool && value->flag;
}

// One frame of a sheet, in either of the two layouts sheet tools write ("frame", "offset",
// "sourceSize" or "textureRect", "spriteOffset", "spriteSourceSize").
SpriteFrame* readFrame(const std::string& name, const PropertyListValue& dict,
                       const std::string& texture) {
    const std::string* rectText = stringAt(dict, "frame");
    if (rectText == nullptr) {
        rectText = stringAt(dict, "textureRect");
    }
    if (rectText == nullptr) {
        return nullptr;
    }
    const std::vector<float> rect = parseNumberList(*rectText, 4);
    // The rectangle is the one part a frame cannot do without: fewer than four numbers or a
    // negative side refuses the frame, and with it the whole sheet.
    if (rect.size() != 4 || rect[2] < 0.0f || rect[3] < 0.0f) {
        return nullptr;
    }
    const bool rotated = flagAt(dict, "rotated") || flagAt(dict, "textureRotated");
    Size original(rect[2], rect[3]);
    if (rotated) {
        original = Size(rect[3], rect[2]);
    }
    const std::string* sourceText = stringAt(dict, "sourceSize");
    if (sourceText == nullptr) {
        sourceText = stringAt(dict, "spriteSourceSize");
    }
    if (sourceText != nullptr) {
        const std::vector<float> source = parseNumberList(*sourceText, 2);
        // A source size that does not give two non-negative numbers is ignored, and the size taken
        // from the rectangle stands.
        if (source.size() == 2 && source[0] >= 0.0f && source[1] >= 0.0f) {
            original = Size(source[0], source[1]);
        }
    }
    SpriteFrame* frame =
        SpriteFrame::create(name, texture, Rect(rect[0], rect[1], rect[2], rect[3]), original);
    if (frame == nullptr) {
        return nullptr;
    }
    frame->setRotated(rotated);
    const std::string* offsetText = stringAt(dict, "offset");
    if (offsetText == nullptr) {
        offsetText = stringAt(dict, "spriteOffset");
    }
    if (offsetText != nullptr) {
        const std::vector<float> offset = parseNumberList(*offsetText, 2);
        // Without a readable offset the frame keeps its default one.
        if (offset.size() == 2) {
            frame->setOffset(Vec2(offset[0], offset[1]));
        }
    }
    return frame;
}

} // namespace

SpriteFrameCache& SpriteFrameCache::getInstance() {
    // Never destroyed, like the texture cache: sprites released at exit still find it.
    static SpriteFrameCache* cache = new SpriteFrameCache;
    return *cache;
}

SpriteFrameCache::~SpriteFrameCache() {
    removeSpriteFrames();
}

// Moves the references over rather than copying them: the source map is cleared without a release,
// because the cache now owns what it held. A frame already cached under the same name is released
// by put.
void SpriteFrameCache::addAll(Frames& frames) {
    for (auto& [name, frame] : frames) {
        put(m_frames, name, frame);
    }
    frames.clear();
}

bool SpriteFrameCache::addSpriteFramesWithFile(const std::string& sheet) {
    const std::string contents = FileUtils::getInstance().getStringFromFile(sheet);
    // An empty file is treated like a missing one.
    return !contents.empty() && addSpriteFramesWithContents(contents, sheet);
}

bool SpriteFrameCache::addSpriteFramesWithContents(const std::string& contents,
                                                   const std::string& sheet) {
    const std::unique_ptr<PropertyListValue> root = parsePropertyList(contents);
    const PropertyListValue* frames = root ? root->find("frames") : nullptr;
    // The whole sheet is refused without a "frames" dictionary, but an empty dictionary is
    // accepted and still records the sheet.
    if (frames == nullptr || frames->kind != PropertyListValue::Kind::Dictionary) {
        return false;
    }
    std::string texture;
    if (const PropertyListValue* metadata = root->find("metadata")) {
        const std::string* name = stringAt(*metadata, "textureFileName");
        if (name == nullptr) {
            name = stringAt(*metadata, "realTextureFileName");
        }
        if (name != nullptr) {
            // The picture is named relative to the sheet: "ui/menu.plist" naming "menu.png" gives
            // "ui/menu.png". Without metadata the name stays empty and the frames are still added.
            texture = folderOf(sheet) + *name;
        }
    }
    Frames read;
    for (std::size_t i = 0; i < frames->keys.size(); ++i) {
        const std::string& name = frames->keys[i];
        const PropertyListValue& dict = frames->values[i];
        SpriteFrame* frame = dict.kind == PropertyListValue::Kind::Dictionary
                                 ? readFrame(name, dict, texture)
                                 : nullptr;
        if (frame == nullptr) {
            releaseAll(read);
            return false;
        }
        // put takes over a reference, so one has to be made for it first.
        frame->retain();
        put(read, name, frame);
    }
    // Nothing may fail from here on, as this is where the cache changes.
    addAll(read);
    m_sheetTextures[sheet] = texture;
    return true;
}

std::string SpriteFrameCache::getTextureOfSheet(const std::string& sheet) const {
    auto it = m_sheetTextures.find(sheet);
    return it == m_sheetTextures.end() ? std::string() : it->second;
}

bool SpriteFrameCache::addSpriteFramesWithManifest(const std::string& manifest,
                                                   const std::string& texture) {
    Frames read;
    std::istringstream lines(manifest);
    std::string line;
    while (std::getline(lines, line)) {
        if (line.empty() || line[0] == '#') {
            continue;
        }
        std::istringstream fields(line);
        std::string name;
        float width = -1.0f, height = -1.0f;
        // The sizes start at -1, and a field that is missing or not a number fails the extraction.
        // "hero 64 96" gives a frame at 0,0 of 64 by 96, while "hero 64" refuses the manifest.
        if (!(fields >> name >> width >> height) || width < 0.0f || height < 0.0f) {
            releaseAll(read);
            return false;
        }
        SpriteFrame* frame =
            SpriteFrame::create(name, texture, Rect(0, 0, width, height), Size(width, height));
        frame->retain();
        put(read, name, frame);
    }
    addAll(read);
    return true;
}

void SpriteFrameCache::addSpriteFrame(SpriteFrame* frame, const std::string& name) {
    if (frame == nullptr) {
        return;
    }
    // Retained before put releases the old entry, so adding a frame again under the name it
    // already has does not drop its last reference.
    frame->retain();
    Frames one{{name, frame}};
    addAll(one);
}

// The caller gets a borrowed pointer: the cache keeps its reference, and gives it up when the name
// is replaced or the frames are removed.
SpriteFrame* SpriteFrameCache::getSpriteFrameByName(const std::string& name) const {
    auto it = m_frames.find(name);
    if (it != m_frames.end()) {
        return it->second;
    }
    if (m_strict) {
        throw std::runtime_error("unknown sprite frame: " + name);
    }
    return nullptr;
}

// Does not throw in strict mode, so it can be used to test a name before asking for it.
bool SpriteFrameCache::hasSpriteFrame(const std::string& name) const {
    return m_frames.count(name) != 0;
}

void SpriteFrameCache::removeSpriteFrames() {
    releaseAll(m_frames);
    m_sheetTextures.clear();
}

} // namespace Scena
