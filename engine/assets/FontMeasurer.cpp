/*
 * Hands out one shared measurer per font, loading it on the first request and answering later ones
 * from a process-wide map. A font that is missing or unreadable gets the fixed metrics, so the
 * caller never receives null. That substitute is stored like a loaded font, so the file is not
 * tried again until the cache is cleared.
 */
#include "engine/assets/FontMeasurer.h"

#include "engine/assets/FileUtils.h"
#include "engine/assets/FreeTypeFontMeasurer.h"
#include "engine/base/EngineLog.h"

#include <map>

namespace Scena {

namespace {

std::map<std::string, std::shared_ptr<const FontMeasurer>>& loadedFonts() {
    static std::map<std::string, std::shared_ptr<const FontMeasurer>> fonts;
    return fonts;
}

} // namespace

std::shared_ptr<const FontMeasurer> FontMeasurer::forFont(const std::string& fontFile) {
    const FileUtils& files = FileUtils::getInstance();
    // A refused name has no path; it is kept under its own name so it is reported once too.
    const std::string fullPath = files.fullPathForFilename(fontFile);
    const std::string path = fullPath.empty() ? fontFile : fullPath;
    auto& fonts = loadedFonts();
    auto known = fonts.find(path);
    if (known != fonts.end()) {
        return known->second;
    }
    std::shared_ptr<const FontMeasurer> measurer;
    if (files.isFileExist(fontFile)) {
        measurer = FreeTypeFontMeasurer::fromBytes(files.getDataFromFile(fontFile));
        if (!measurer) {
            logMessage(LogLevel::Warning,
                       "font file " + fontFile + " cannot be read; using fixed metrics");
        }
    } else {
        logMessage(LogLevel::Warning, "font file " + fontFile + " not found; using fixed metrics");
    }
    if (!measurer) {
        measurer = std::make_shared<FixedFontMeasurer>();
    }
    fonts.emplace(path, measurer);
    return measurer;
}

// Measurers already handed out stay valid, since their holders share ownership; only later
// requests load anew.
void FontMeasurer::clearCache() {
    loadedFonts().clear();
}

} // namespace Scena
