#pragma once

#include <string>
#include <vector>

namespace Velmora::Assets {

// One picture of the names file: a frame of a sheet or a single picture of a folder.
struct PictureEntry {
    std::string name;
    int width = 0;
    int height = 0;
};

// A "sheet" or "folder" group of the names file with its pictures, in file order.
struct PictureGroup {
    bool sheet = false;
    std::string path;
    std::vector<PictureEntry> pictures;
};

// The names file of the art generator (tools/art/frames.txt); throws std::runtime_error
// naming the line that does not read.
std::vector<PictureGroup> ReadPictureGroups(const std::string& file);

// The sound paths of tools/art/sounds.txt.
std::vector<std::string> ReadSoundPaths(const std::string& file);

} // namespace Velmora::Assets
