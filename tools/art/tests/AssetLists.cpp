/*
 * Reads the two plain-text lists that the asset tests check against: pictures grouped by sheet or
 * folder, and sound paths. Both readers open their file through one helper that throws on failure,
 * and both pass over empty lines and lines starting with '#'. Paths are used as given, so relative
 * ones depend on the working directory.
 */
#include "tools/art/tests/AssetLists.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace Velmora::Assets {

namespace {

std::ifstream Open(const std::string& file) {
    std::ifstream in(file);
    if (!in) {
        throw std::runtime_error("cannot open " + file);
    }
    return in;
}

bool Skipped(const std::string& line) {
    return line.empty() || line[0] == '#';
}

} // namespace

std::vector<PictureGroup> ReadPictureGroups(const std::string& file) {
    std::ifstream in = Open(file);
    std::vector<PictureGroup> groups;
    std::string line;
    // The count goes up for skipped lines too, so the number in the error is the line's place in
    // the file.
    for (int number = 1; std::getline(in, line); ++number) {
        if (Skipped(line)) {
            continue;
        }
        std::istringstream words(line);
        std::string first;
        words >> first;
        if (first == "sheet" || first == "folder") {
            PictureGroup group;
            group.sheet = first == "sheet";
            words >> group.path;
            groups.push_back(group);
            continue;
        }
        PictureEntry entry;
        std::string style;
        // A second stream starts the line over, because the first has already taken its first
        // word. In "160 480 plain door_side.png" that word is the width 160. The style is read
        // only to step past it to the name.
        std::istringstream fields(line);
        // The name is the rest of the line: one frame name holds a space.
        if (groups.empty() || !(fields >> entry.width >> entry.height >> style) ||
            !std::getline(fields >> std::ws, entry.name) || entry.name.empty()) {
            throw std::runtime_error(file + ":" + std::to_string(number) + " does not read");
        }
        groups.back().pictures.push_back(entry);
    }
    return groups;
}

std::vector<std::string> ReadSoundPaths(const std::string& file) {
    std::ifstream in = Open(file);
    std::vector<std::string> paths;
    std::string line;
    while (std::getline(in, line)) {
        if (Skipped(line)) {
            continue;
        }
        std::istringstream words(line);
        std::string style, path;
        words >> style >> path;
        paths.push_back(path);
    }
    return paths;
}

} // namespace Velmora::Assets
