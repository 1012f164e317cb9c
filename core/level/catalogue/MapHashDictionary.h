#pragma once

#include "core/level/format/MapMetadata.h"

#include <boost/multi_index/hashed_index.hpp>
#include <boost/multi_index/member.hpp>
#include <boost/multi_index/tag.hpp>
#include <boost/multi_index_container.hpp>
#include <cstdint>
#include <exception>
#include <string>

namespace Zaro {

// The kind of a catalogued map; 0 answers for a hash the catalogue does not hold.
enum class MapType : uint32_t {
    None = 0,
    Race = 2,
    Arcade = 3,
    SinglePlayer = 4,
    EasyEndlessArcade = 5,
};

// One catalogue entry.
struct MapHashProperties {
    uint32_t mapHash;
    MapType mapType;
    // Below the assets' "maps/" folder.
    std::string mapPath;
    // Path of the map's music file, or null.
    const char* music;
    MapMetadata metadata;
};

class MapHashNotFoundException : public std::exception {};

struct MapHashIndex {};
struct MapTypeIndex {};
struct MapPathIndex {};

using MapHashContainer = boost::multi_index_container<
    MapHashProperties,
    boost::multi_index::indexed_by<
        boost::multi_index::hashed_unique<
            boost::multi_index::tag<MapHashIndex>,
            boost::multi_index::member<MapHashProperties, uint32_t, &MapHashProperties::mapHash>>,
        boost::multi_index::hashed_non_unique<
            boost::multi_index::tag<MapTypeIndex>,
            boost::multi_index::member<MapHashProperties, MapType, &MapHashProperties::mapType>>,
        boost::multi_index::hashed_unique<
            boost::multi_index::tag<MapPathIndex>,
            boost::multi_index::member<MapHashProperties, std::string,
                                       &MapHashProperties::mapPath>>>>;

// Facade over the process-wide map catalogue: the fixed online and arcade maps under hashes
// 1337 to 1347 and every story floor under its floor number. The catalogue is filled once,
// by the first construction, safely even when two threads construct at once.
class MapHashDictionary {
public:
    MapHashDictionary();

    const std::string& GetMapFileName(unsigned int hash) const;
    unsigned int GetMapHashByMapName(const std::string& path) const;
    bool HasMapName(const std::string& path) const;
    bool HashExists(unsigned int hash) const;
    MapType GetMapTypeFromHash(unsigned int hash) const;
    const MapMetadata& GetMapMetadata(unsigned int hash) const;
    // True for the maps whose players spawn as in arcade play.
    bool GetSpawnType(unsigned int hash) const;
    // A story floor's hash is its floor number.
    unsigned int GetSinglePlayerMapIndex(unsigned int hash) const { return hash; }
    // Empty for a map without music of its own (the story floors choose theirs per floor).
    std::string GetMapMusic(unsigned int hash) const;
    // Uniform among all entries, or among the entries of one type; the catalogue must hold
    // at least one such entry.
    unsigned int GetRandomMapHash() const;
    unsigned int GetRandomMapHash(MapType type) const;

    const MapHashContainer& GetEntries() const { return *m_entries; }

private:
    const MapHashProperties& Find(unsigned int hash) const;

    const MapHashContainer* m_entries;
};

} // namespace Zaro
