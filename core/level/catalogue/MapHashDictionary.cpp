/*
 * Builds one shared catalogue of maps and answers lookups by hash, path or type from it. Every
 * dictionary object holds just a pointer to that catalogue, so constructing or copying one is
 * cheap after the first. Lookups go through the container's three indexes. Those that need an
 * entry throw when there is none, while the existence checks and the type query report the absence
 * in their result.
 */
#include "core/level/catalogue/MapHashDictionary.h"

#include "core/level/catalogue/BestScoreEntry.h"
#include "foundation/utilities/EasyRandom.h"

#include <iterator>

namespace Zaro {

namespace {

constexpr uint32_t kMetadataA = 117;
constexpr uint32_t kMetadataB = 128;
constexpr const char* kRaceMusic = "sound/music/race.mp3";

// The entry stores the music pointer, not the text, so the argument must live as long as the
// catalogue, as string literals do.
void Add(MapHashContainer& entries, uint32_t hash, MapType type, std::string path,
         const char* music) {
    // A hash or path already present keeps its first entry.
    entries.insert(MapHashProperties{hash, type, std::move(path), music,
                                     MapMetadata(hash, kMetadataA, kMetadataB)});
}

MapHashContainer BuildCatalogue() {
    MapHashContainer entries;
    Add(entries, 1337, MapType::Race, "multi/seven_long_race.map", kRaceMusic);
    Add(entries, 1338, MapType::Race, "multi/simple_rg_race.map", kRaceMusic);
    Add(entries, 1339, MapType::Arcade, "arcade/ascendo_easy.map", kRaceMusic);
    Add(entries, 1340, MapType::Arcade, "arcade/ascendo_intermediate.map", kRaceMusic);
    Add(entries, 1341, MapType::Arcade, "arcade/ascendo_hard.map", kRaceMusic);
    Add(entries, 1342, MapType::Arcade, "arcade/ascendo_full.map", kRaceMusic);
    Add(entries, 1343, MapType::EasyEndlessArcade, "arcade/ascendo_easy_endless.map", kRaceMusic);
    Add(entries, 1344, MapType::Arcade, "arcade/ascendo_intermediate_endless.map", kRaceMusic);
    Add(entries, 1345, MapType::Arcade, "arcade/ascendo_hard_endless.map", kRaceMusic);
    Add(entries, 1346, MapType::Arcade, "arcade/ascendo_full_endless.map", kRaceMusic);
    Add(entries, 1347, MapType::Arcade, "multi/vintage_0.map", "sound/music/phase1.mp3");

    // Calls the function instead of reading g_bestScoreEntries, since a dictionary built by a
    // static initialiser may get here before that reference is set.
    const std::vector<BestScoreEntry>& floors = BestScoreEntries();
    for (uint32_t floor = 0; floor < floors.size(); ++floor) {
        // The table's paths lack the extension, so it is added here for path lookups to match. The
        // null music makes GetMapMusic return an empty string for story floors.
        Add(entries, floor, MapType::SinglePlayer, floors[floor].mapPath + ".map", nullptr);
    }
    return entries;
}

const MapHashContainer& Catalogue() {
    static const MapHashContainer entries = BuildCatalogue();
    return entries;
}

} // namespace

MapHashDictionary::MapHashDictionary() : m_entries(&Catalogue()) {}

// The returned reference points into the static catalogue, so it stays valid after the dictionary
// object is gone.
const MapHashProperties& MapHashDictionary::Find(unsigned int hash) const {
    const auto& byHash = m_entries->get<MapHashIndex>();
    const auto found = byHash.find(hash);
    if (found == byHash.end()) {
        throw MapHashNotFoundException();
    }
    return *found;
}

const std::string& MapHashDictionary::GetMapFileName(unsigned int hash) const {
    return Find(hash).mapPath;
}

unsigned int MapHashDictionary::GetMapHashByMapName(const std::string& path) const {
    const auto& byPath = m_entries->get<MapPathIndex>();
    const auto found = byPath.find(path);
    if (found == byPath.end()) {
        throw MapHashNotFoundException();
    }
    return found->mapHash;
}

bool MapHashDictionary::HasMapName(const std::string& path) const {
    return m_entries->get<MapPathIndex>().count(path) != 0;
}

bool MapHashDictionary::HashExists(unsigned int hash) const {
    return m_entries->get<MapHashIndex>().count(hash) != 0;
}

// Unlike Find, an unknown hash does not throw here, so GetSpawnType answers false for it.
MapType MapHashDictionary::GetMapTypeFromHash(unsigned int hash) const {
    const auto& byHash = m_entries->get<MapHashIndex>();
    const auto found = byHash.find(hash);
    return found == byHash.end() ? MapType::None : found->mapType;
}

const MapMetadata& MapHashDictionary::GetMapMetadata(unsigned int hash) const {
    return Find(hash).metadata;
}

// Matches Arcade alone: 1344 gives true, but 1343, typed EasyEndlessArcade, gives false.
bool MapHashDictionary::GetSpawnType(unsigned int hash) const {
    return GetMapTypeFromHash(hash) == MapType::Arcade;
}

std::string MapHashDictionary::GetMapMusic(unsigned int hash) const {
    // An unknown hash throws in Find; a known map without music yields null, which must not reach
    // the std::string constructor.
    const char* music = Find(hash).music;
    return music == nullptr ? std::string() : std::string(music);
}

unsigned int MapHashDictionary::GetRandomMapHash() const {
    const auto& byHash = m_entries->get<MapHashIndex>();
    // The bound is size - 1 because a step of size would land on end(), which cannot be
    // dereferenced. The hashed index has no random access, so next walks there entry by entry.
    const int k = Zavediduver::EasyRandom::RandInt(0, static_cast<int>(byHash.size()) - 1);
    return std::next(byHash.begin(), k)->mapHash;
}

unsigned int MapHashDictionary::GetRandomMapHash(MapType type) const {
    // Entries of equal type are adjacent in this index, so the range covers the whole type. Race
    // holds 1337 and 1338: count is 2 and k is drawn from 0 to 1.
    const auto [first, last] = m_entries->get<MapTypeIndex>().equal_range(type);
    const auto count = std::distance(first, last);
    if (count == 0) {
        // Asking for a type in no entry is a caller's fault; never index past the run.
        throw MapHashNotFoundException();
    }
    const int k = Zavediduver::EasyRandom::RandInt(0, static_cast<int>(count) - 1);
    return std::next(first, k)->mapHash;
}

} // namespace Zaro
