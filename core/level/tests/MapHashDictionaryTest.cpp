/*
 * Checks the map catalogue through the MapHashDictionary facade: lookups by hash, path and type,
 * then the 12-byte metadata record and the seeded random pick. The tests construct a facade
 * wherever they need one and pass it nothing, because the instances share one container of
 * entries. Lookups that must hand back an entry throw MapHashNotFoundException for an unknown key,
 * while the yes-or-no and type queries answer false or None.
 */
#include "core/level/catalogue/MapHashDictionary.h"

#include "core/level/catalogue/BestScoreEntry.h"
#include "foundation/utilities/BinaryStream.h"
#include "foundation/utilities/EasyRandom.h"

#include <gtest/gtest.h>
#include <set>

namespace Zaro {
namespace {

TEST(MapHashDictionaryTest, LooksUpFixedMapsByHashAndPath) {
    const MapHashDictionary dictionary;
    EXPECT_EQ(dictionary.GetMapFileName(1347), "multi/vintage_0.map");
    EXPECT_EQ(dictionary.GetMapHashByMapName("multi/vintage_0.map"), 1347u);
    EXPECT_EQ(dictionary.GetMapFileName(1337), "multi/seven_long_race.map");
    EXPECT_EQ(dictionary.GetMapMusic(1347), "sound/music/phase1.mp3");
    EXPECT_EQ(dictionary.GetMapMusic(1340), "sound/music/race.mp3");
    EXPECT_TRUE(dictionary.HasMapName("arcade/ascendo_full_endless.map"));
    // The path is matched whole, so the same name without its ".map" extension is not found.
    EXPECT_FALSE(dictionary.HasMapName("multi/vintage_0"));
    EXPECT_TRUE(dictionary.HashExists(1346));
}

TEST(MapHashDictionaryTest, EntersEveryStoryFloorUnderItsNumber) {
    const MapHashDictionary dictionary;
    // Hash 0 is a real entry, the lobby, so 0 cannot double as a "not found" answer; an unknown
    // path throws instead.
    EXPECT_EQ(dictionary.GetMapHashByMapName("p1/p1_Lobby.map"), 0u);
    EXPECT_EQ(dictionary.GetSinglePlayerMapIndex(0), 0u);
    EXPECT_EQ(dictionary.GetMapFileName(100), "p4/p4_TheEnd.map");
    EXPECT_EQ(dictionary.GetMapTypeFromHash(42), MapType::SinglePlayer);
    EXPECT_EQ(dictionary.GetMapMetadata(42), MapMetadata(42, 117, 128));
    EXPECT_EQ(dictionary.GetMapMusic(7), "");
    // The threaded test expects 112 entries in all, so besides the 11 fixed maps the score table
    // supplies 101, which fits floors 0 to 100.
    EXPECT_EQ(dictionary.GetEntries().size(), 11 + g_bestScoreEntries.size());
}

TEST(MapHashDictionaryTest, TypesAndSpawnTypes) {
    struct Row {
        const char* name;
        unsigned int hash;
        MapType type;
        bool spawnType;
    };
    // Hash 1343 has a type of its own, while 1344 counts as plain Arcade; the spawn type is true
    // in just the Arcade rows. Hash 9999 shows both queries answering where GetMapFileName would
    // throw.
    const Row rows[] = {
        {"race", 1338, MapType::Race, false},
        {"arcade", 1339, MapType::Arcade, true},
        {"easy endless arcade", 1343, MapType::EasyEndlessArcade, false},
        {"intermediate endless arcade", 1344, MapType::Arcade, true},
        {"vintage", 1347, MapType::Arcade, true},
        {"story floor", 0, MapType::SinglePlayer, false},
        {"unknown", 9999, MapType::None, false},
    };
    const MapHashDictionary dictionary;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(dictionary.GetMapTypeFromHash(row.hash), row.type);
        EXPECT_EQ(dictionary.GetSpawnType(row.hash), row.spawnType);
    }
    // Two races, eight arcade maps and the one easy endless map add up to the 11 fixed entries.
    EXPECT_EQ(dictionary.GetEntries().get<MapTypeIndex>().count(MapType::Race), 2u);
    EXPECT_EQ(dictionary.GetEntries().get<MapTypeIndex>().count(MapType::Arcade), 8u);
}

TEST(MapHashDictionaryTest, UnknownKeysThrowOrAnswerFalse) {
    const MapHashDictionary dictionary;
    EXPECT_THROW(dictionary.GetMapFileName(9999), MapHashNotFoundException);
    EXPECT_THROW(dictionary.GetMapMetadata(9999), MapHashNotFoundException);
    EXPECT_THROW(dictionary.GetMapMusic(9999), MapHashNotFoundException);
    EXPECT_THROW(dictionary.GetMapHashByMapName("p1/p1_Lobby"), MapHashNotFoundException);
    EXPECT_FALSE(dictionary.HashExists(9999));
    EXPECT_FALSE(dictionary.HasMapName(""));
}

TEST(MapHashDictionaryTest, SecondConstructionChangesNothing) {
    const MapHashDictionary first;
    const std::size_t size = first.GetEntries().size();
    // Keeps the address rather than a copy, so a second construction that rebuilt the entries
    // would show up even if the text stayed equal.
    const std::string* path = &first.GetMapFileName(1338);
    const MapHashDictionary second;
    EXPECT_EQ(&second.GetEntries(), &first.GetEntries());
    EXPECT_EQ(second.GetEntries().size(), size);
    EXPECT_EQ(&second.GetMapFileName(1338), path);
}

TEST(MapHashDictionaryTest, MetadataIsTwelveBytes) {
    const MapHashDictionary dictionary;
    const MapMetadata& metadata = dictionary.GetMapMetadata(1338);
    EXPECT_EQ(metadata, MapMetadata(1338, 117, 128));

    Zavediduver::BinaryStream stream;
    metadata.Serialize(stream);
    // Low byte first: 1338 is 0x053A and gives 3A 05, 117 is 0x75 and 128 is 0x80.
    const Zavediduver::Buffer expected{0x3A, 0x05, 0, 0, 0x75, 0, 0, 0, 0x80, 0, 0, 0};
    EXPECT_EQ(stream.GetBuffer(), expected);
    EXPECT_EQ(metadata.GetReadSize(), expected.size());

    Zavediduver::ByteReader in(stream.GetBuffer().data(), stream.GetBuffer().size());
    EXPECT_EQ(MapMetadata::Deserialize(in), metadata);
    EXPECT_TRUE(in.AtEnd());
    // With 11 of the 12 bytes, the last value has three of its four bytes and the read must throw.
    Zavediduver::ByteReader shortRecord(expected.data(), 11);
    EXPECT_THROW(MapMetadata::Deserialize(shortRecord), Zavediduver::ReadError);
}

TEST(MapHashDictionaryTest, RandomHashesStayWithinTheirType) {
    const MapHashDictionary dictionary;
    // The seed makes the draws repeatable; 200 draws between two races are plenty for both to land
    // in the set.
    Zavediduver::EasyRandom::Seed(7);
    std::set<unsigned int> races;
    for (int i = 0; i < 200; ++i) {
        const unsigned int race = dictionary.GetRandomMapHash(MapType::Race);
        EXPECT_EQ(dictionary.GetMapTypeFromHash(race), MapType::Race);
        races.insert(race);
        EXPECT_TRUE(dictionary.HashExists(dictionary.GetRandomMapHash()));
    }
    EXPECT_EQ(races, (std::set<unsigned int>{1337, 1338}));
    EXPECT_EQ(dictionary.GetRandomMapHash(MapType::EasyEndlessArcade), 1343u);
    EXPECT_THROW(dictionary.GetRandomMapHash(MapType::None), MapHashNotFoundException);
}

} // namespace
} // namespace Zaro
